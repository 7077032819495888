/*
 * Fills the list of units docked in a hangar and draws the rows for them. OnRefreshing reads the
 * hangar's docked units, sorts them through OrderDockedUnits, gives the result to the base list,
 * hands its LocalFaction to the DockedShipItemUI rows and then has the active rows refresh. A
 * row's Refresh reads name, faction and ownership anew from the holder in Item. DockUI tells both
 * the sort and the rows which unit the player is in.
 */
#include "ui/station/dock/DockedShipItemList.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/ShipListHelper.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(DockedShipItemList);
GATEWAKE_COMPONENT(DockedShipItemUI);
GATEWAKE_COMPONENT(DockedUnitList);
GATEWAKE_COMPONENT(DockedUnitListItem);

namespace {

/// The player's current unit first, then the player's own, then the rest.
int groupOf(const UnitComponentHolder& holder, const Unit* currentUnit) {
    const Ref<Unit> unit = holder.GetUnit();
    // The current unit is tested before ownership, so it lands in group 0 even when the player
    // owns it too. A null currentUnit matches nothing here, as unit is known to be set, and a
    // holder without a unit falls to group 2.
    if (unit && unit.Get() == currentUnit)
        return 0;
    return unit && unit->IsOwnedByPlayer() ? 1 : 2;
}

} // namespace

std::vector<Ref<UnitComponentHolder>>
DockedShipItemList::OrderDockedUnits(std::span<const Ref<UnitComponentHolder>> units, const Unit* currentUnit) {
    std::vector<Ref<UnitComponentHolder>> ordered;
    for (const Ref<UnitComponentHolder>& holder : units)
        if (holder)
            ordered.push_back(holder);
    // Null holders were dropped above because the comparison dereferences both sides. With Zephyr
    // as the current unit, own ships Beta and Alpha, and a foreign Aaron, the result is Zephyr,
    // Alpha, Beta, Aaron: the name counts only inside a group.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [currentUnit](const Ref<UnitComponentHolder>& a, const Ref<UnitComponentHolder>& b) {
                         const int groupA = groupOf(*a, currentUnit);
                         const int groupB = groupOf(*b, currentUnit);
                         if (groupA != groupB)
                             return groupA < groupB;
                         return a->GetShipName() < b->GetShipName();
                     });
    return ordered;
}

void DockedShipItemList::OnRefreshing() {
    std::vector<Ref<UnitComponentHolder>> shown;
    if (Hangar) {
        const Ref<DockUI> dock = DockUI::GetInstance();
        const Ref<Unit> current = dock ? dock->GetPlayerCurrentUnit() : nullptr;
        const std::vector<Ref<UnitComponentHolder>> docked = Hangar->GetDockedUnits();
        shown = OrderDockedUnits(docked, current.Get());
    }
    SetItems(shown);
    // The rows get the faction after SetItems has given the list its new items and before
    // RefreshActiveItems, since a row's Refresh colours FactionLabel by it.
    for (const Ref<ItemListItemU<Ref<UnitComponentHolder>>>& row : GetUIItems())
        if (const Ref<DockedShipItemUI> item = row.As<DockedShipItemUI>())
            item->LocalFaction = LocalFaction;
    RefreshActiveItems();
}

void DockedShipItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("UnitConditionController", UnitConditionController, Optional);
    fields("NameLabel", NameLabel, Optional);
    fields("FactionLabel", FactionLabel, Optional);
    fields("OwnedShipLabel", OwnedShipLabel, Optional);
    fields("CurrentShipLabel", CurrentShipLabel, Optional);
}

void DockedShipItemUI::Refresh() {
    if (!Item) {
        if (UnitConditionController)
            UnitConditionController->SetLocalUnit(nullptr);
        return;
    }
    const Ref<Unit> unit = Item->GetUnit();
    if (!unit)
        return;
    if (UnitConditionController)
        UnitConditionController->SetLocalUnit(unit.Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> faction = unit->GetFaction();
    if (NameLabel) {
        NameLabel->Text = ShipListHelper::GetShipNameClassAndFleet(*unit);
        if (engine)
            NameLabel->color = engine->GetFactionHostilityColor(faction.Get(), engine->GetLocalFaction().Get());
    }
    if (OwnedShipLabel)
        OwnedShipLabel->SetActive(unit->IsOwnedByPlayer());
    if (CurrentShipLabel) {
        const Ref<DockUI> dock = DockUI::GetInstance();
        CurrentShipLabel->SetActive(dock && dock->GetPlayerCurrentUnit() == unit);
    }
    if (FactionLabel) {
        // A unit without a faction shows a dash. The colour is relative to the LocalFaction that
        // the list gave this row; without an engine the old colour stays.
        FactionLabel->Text = faction ? faction->ShortName : std::string("-");
        if (engine)
            FactionLabel->color = engine->GetFactionHostilityColor(faction.Get(), LocalFaction.Get());
    }
}

} // namespace gatewake
