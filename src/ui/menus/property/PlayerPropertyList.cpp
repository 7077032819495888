/*
 * Fills one row of the property list from the unit it holds and indents the row by how deeply that
 * unit is docked inside carriers of its own faction. Refresh does the work from the current Item
 * and calls refreshDockLevel last, so a row can be handed another unit and refreshed again. What a
 * row shows comes from the live unit at that moment, and the marks for dock levels are the objects
 * that stay with the row between refreshes.
 */
#include "ui/menus/property/PlayerPropertyList.h"

#include "game/ai/OrdersHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/ShipListHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"
#include "ui/station/trade/CargoUsageSlider.h"

namespace gatewake {

GATEWAKE_COMPONENT(PlayerPropertyList);
GATEWAKE_COMPONENT(PlayerPropertyListItem);

// Widgets are declared Optional, so a row layout may leave some of them out; Refresh tests a
// widget before it writes to it.
void PlayerPropertyListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel, Optional);
    fields("LocationLabel", LocationLabel, Optional);
    fields("OrderLabel", OrderLabel, Optional);
    fields("CurrentShipGraphic", CurrentShipGraphic, Optional);
    fields("UnitConditionController", UnitConditionController, Optional);
    fields("CargoUsageSlider", CargoUsageSlider, Optional);
    fields("DockLevelIndicatorRoot", DockLevelIndicatorRoot, Optional);
    fields("DockLevelIndicatorTemplate", DockLevelIndicatorTemplate, Optional);
    fields("OffsetPerDockLevel", OffsetPerDockLevel, NotNegative);
    fields("DockOffsetLayout", DockOffsetLayout, Optional);
}

void PlayerPropertyListItem::Refresh() {
    // An empty row returns here and leaves its widgets as they were.
    if (!Item)
        return;
    const Unit& unit = *Item;
    if (UnitConditionController)
        UnitConditionController->SetLocalUnit(Item.Get());
    // A reused row takes the new unit's bay, or none, so that it never shows another unit's load.
    if (CargoUsageSlider) {
        CargoUsageSlider->CargoBay = unit.GetCargoBayComponent();
        CargoUsageSlider->Refresh();
    }
    if (NameLabel) {
        NameLabel->Text = ShipListHelper::GetShipNameClassAndFleet(unit);
        // Without a running engine the name is still written and the label keeps the colour it
        // had.
        if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
            NameLabel->color = engine->OwnedColor;
    }
    if (LocationLabel)
        LocationLabel->Text = UnitExtensions::GetSectorAndLocationTextOrDockName(unit);
    if (OrderLabel) {
        // Only ships have order text. For other types the label is hidden and its old text stays
        // in place unseen, so the visibility must be set on each refresh, or a row reused for a
        // ship would stay hidden.
        const bool isShip = unit.GetUnitType() == UnitType::Ship;
        VarnObjectHelper::SetShown(OrderLabel, isShip);
        if (isShip)
            OrderLabel->Text = OrdersHelper::GetCurrentOrderText(unit);
    }
    VarnObjectHelper::SetShown(CurrentShipGraphic, unit.IsPlayerCurrentUnit());
    refreshDockLevel(unit);
}

void PlayerPropertyListItem::refreshDockLevel(const Unit& unit) {
    const int level = UnitExtensions::GetDockLevelOwnFaction(unit);
    if (DockLevelIndicatorRoot && DockLevelIndicatorTemplate) {
        // The marks are kept and shown as needed, so that a refresh every half second makes no objects.
        while (DockLevelIndicatorRoot->GetChildCount() < level) {
            // The mark goes under the root, which raises the child count and ends the loop.
            Instantiate(DockLevelIndicatorTemplate, DockLevelIndicatorRoot);
        }
        // Children past the level are switched off, not destroyed. With three marks and a level of
        // 2, marks 0 and 1 are active and mark 2 is hidden until a deeper unit needs it.
        for (int i = 0; i < DockLevelIndicatorRoot->GetChildCount(); ++i)
            DockLevelIndicatorRoot->GetChild(i)->SetActive(i < level);
    }
    // Level 2 with the default 16 per level gives a preferred width of 32, and level 0 gives no
    // indent.
    if (DockOffsetLayout)
        DockOffsetLayout->Preferred.x = level * OffsetPerDockLevel;
}

} // namespace gatewake
