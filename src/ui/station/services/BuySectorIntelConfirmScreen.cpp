/*
 * Shows the units of one purchase and keeps the waypoint control aimed at the selected one.
 * SetUnits stores the units and refreshes, which hands them to the list; after that, each change
 * of selection retargets the control. The screen only displays: the units were paid for and marked
 * as discovered before it opens.
 */
#include "ui/station/services/BuySectorIntelConfirmScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/ToggleWaypointButtonController.h"
#include "ui/station/services/BuySectorIntelConfirmItemList.h"

namespace gatewake {

GATEWAKE_COMPONENT(BuySectorIntelConfirmScreen);

void BuySectorIntelConfirmScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("BuySectorIntelConfirmItemList", ItemList);
    fields("ToggleWaypointController", ToggleWaypointController, Optional);
}

void BuySectorIntelConfirmScreen::awake() {
    EngineScreenUI::awake();
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<Unit>>&, Ref<Unit>, Ref<Unit>) { RefreshWaypointToggleEnabled(); });
}

void BuySectorIntelConfirmScreen::refresh() {
    if (ItemList)
        ItemList->SetItems(units);
    // New items can leave the old target out of the list, so the target is read again after
    // SetItems, not before.
    RefreshWaypointToggleEnabled();
}

void BuySectorIntelConfirmScreen::SetUnits(std::vector<Ref<Unit>> value) {
    units = std::move(value);
    refresh();
}

void BuySectorIntelConfirmScreen::RefreshWaypointToggleEnabled() {
    // With no list or no selection the target becomes null, which drops the previous one.
    if (ToggleWaypointController)
        ToggleWaypointController->CurrentTarget = ItemList ? ItemList->GetSelectedItem() : nullptr;
}

void ScreenNavigatorExtensions::ShowBuySectorIntelConfirmScreen(UIScreenNavigator& uiController,
                                                                std::vector<Ref<Unit>> units) {
    // A reused screen shows only this purchase.
    uiController.Open<SectorIntelReportScreen>(
        [purchased = std::move(units)](SectorIntelReportScreen& screen) { screen.SetUnits(purchased); });
}

} // namespace gatewake
