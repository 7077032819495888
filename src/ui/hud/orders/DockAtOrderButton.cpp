/*
 * Offers the player a list of units to dock at or be repaired at, and turns the pick into an
 * order. `findTargets` gathers candidates for both buttons, `openPicker` shows them by distance,
 * and a callback brings the choice to the confirming method. The dock button caches its list and
 * rebuilds it when the counts it was made from change, filtering it again at each use. The repair
 * button keeps no cache and searches each time.
 */
#include "ui/hud/orders/DockAtOrderButton.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/UnitPickerItem.h"
#include "ui/station/UnitPickerScreen.h"

#include <algorithm>
#include <functional>

namespace gatewake {

GATEWAKE_COMPONENT(DockAtOrderButton);
GATEWAKE_COMPONENT(RepairAtOrderButton);

namespace {

/// A unit the ordered ship could still be sent to: live, and not the ship itself.
bool isOtherLiveUnit(const Unit* unit, const Unit& orderedUnit) {
    return unit && unit != &orderedUnit && unit->IsValidAndNotDestroyed();
}

/// The ordered ship's group, or the ship alone, fits in the unit's hangar, occupancy ignored.
bool fitsInDock(const Unit& orderedUnit, const Unit& dock) {
    // A group is judged as a whole: a ship that would fit alone is still refused when its group
    // does not fit.
    if (const Ref<AIGroup> group = UnitExtensions::FindAIGroupFromAnyCrewMember(orderedUnit))
        return group->CanDockAllAtUnitIgnoreOccupancy(dock);
    return UnitExtensions::CanFitInDockIgnoreOccupancy(orderedUnit, dock);
}

/// The discovered units that pass the filter, then the local faction's own ships not yet listed that the ship or
/// its group fits in. Never the ordered ship itself, nor a destroyed unit.
std::vector<Ref<Unit>> findTargets(const Unit& orderedUnit, const std::function<bool(const Unit&)>& discoveredFilter) {
    std::vector<Ref<Unit>> targets;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    if (!faction)
        return targets;
    // Discovered units come first, so an own ship that is also discovered is already in the list
    // when the second pass looks for it.
    if (const Ref<FactionDiscovery> discovery = faction->GetDiscovery())
        for (const Ref<Unit>& unit : discovery->GetDiscoveredUnits())
            if (isOtherLiveUnit(unit.Get(), orderedUnit) && discoveredFilter(*unit))
                targets.push_back(unit);
    // This pass does not apply `discoveredFilter`, only the fit. For repairs, an own ship is
    // therefore listed even when its class has no repair facilities. The search through `targets`
    // keeps a ship from appearing twice, and the fit is tested last, only for ships that pass the
    // other tests.
    if (const std::vector<Ref<Unit>>* ships = faction->GetUnitsByType(UnitType::Ship))
        for (const Ref<Unit>& ship : *ships)
            if (isOtherLiveUnit(ship.Get(), orderedUnit) &&
                std::find(targets.begin(), targets.end(), ship) == targets.end() && fitsInDock(orderedUnit, *ship))
                targets.push_back(ship);
    return targets;
}

void openPicker(const Unit& orderedUnit, const std::vector<Ref<Unit>>& targets, std::string_view title,
                ScreenNavigatorExtensions::UnitPickedCallback callback) {
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!navigator)
        return;
    ScreenNavigatorExtensions::ShowUnitPicker(*navigator, UnitExtensions::OrderByDistanceFromUnit(targets, orderedUnit),
                                              orderedUnit.GetSector().Get(), false, std::move(callback),
                                              std::string(title));
}

} // namespace

// ---- Dock at ----

bool DockAtOrderButton::ShouldBeInteractable() const {
    // The base test has to stay first, since the ordered unit is dereferenced right after it.
    if (!OrderButton::ShouldBeInteractable() || !GetOrderedUnit()->CanDock() || !MayOrderedUnitDock())
        return false;
    return !GetLiveDockAtTargets().empty();
}

void DockAtOrderButton::OnOrderUnitChanged(Unit* /*oldOrderedUnit*/, Unit* newOrderedUnit) {
    // When the ship is taken away the old list stays in place, but `GetLiveDockAtTargets` returns
    // nothing without an ordered ship.
    if (newOrderedUnit)
        FindDockAtTargets();
}

void DockAtOrderButton::FindDockAtTargets() {
    dockAtTargets = GetDockAtTargets();
    // Recorded together with the list, so that `refreshWhenStale` does not rebuild it until the
    // counts move.
    basis = currentBasis();
}

// Only counts are compared, which is much cheaper than repeating the search with its fit tests.
// With 12 discovered units and 3 own ships, one more discovery turns {12, 3} into {13, 3} and the
// list is rebuilt. Without a local faction both counts are zero.
DockAtOrderButton::Basis DockAtOrderButton::currentBasis() const {
    Basis now;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    if (!faction)
        return now;
    if (const Ref<FactionDiscovery> discovery = faction->GetDiscovery())
        now.discoveredUnits = discovery->GetDiscoveredUnitIds().size();
    if (const std::vector<Ref<Unit>>* ships = faction->GetUnitsByType(UnitType::Ship))
        now.ownShips = ships->size();
    return now;
}

// Const because the interactable test, itself const, reaches it; the list and its basis are
// mutable for that reason.
void DockAtOrderButton::refreshWhenStale() const {
    if (!GetOrderedUnit() || basis == currentBasis())
        return;
    dockAtTargets = GetDockAtTargets();
    basis = currentBasis();
}

std::vector<Ref<Unit>> DockAtOrderButton::GetDockAtTargets() const {
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!ordered)
        return {};
    return findTargets(*ordered, [this](const Unit& unit) { return CanDockAtUnit(unit); });
}

std::vector<Ref<Unit>> DockAtOrderButton::GetLiveDockAtTargets() const {
    const Ref<Unit> ordered = GetOrderedUnit();
    std::vector<Ref<Unit>> live;
    if (!ordered)
        return live;
    // Has to run before the loop, as it may replace the list being walked. The loop's own tests
    // are still needed on every call, because a unit can become dockable without changing either
    // count.
    refreshWhenStale();
    // Units destroyed since the list was made are left out, and so is a station still being built, whose dock order
    // would end before it began; it is offered once it is finished.
    for (const Ref<Unit>& unit : dockAtTargets)
        if (isOtherLiveUnit(unit.Get(), *ordered) && unit->IsDockable())
            live.push_back(unit);
    return live;
}

bool DockAtOrderButton::CanDockAtUnit(const Unit& unit) const {
    const Ref<Unit> ordered = GetOrderedUnit();
    return ordered && fitsInDock(*ordered, unit);
}

void DockAtOrderButton::StartOrder() {
    const Ref<Unit> ordered = GetOrderedUnit();
    // An empty list opens no picker.
    std::vector<Ref<Unit>> targets = GetLiveDockAtTargets();
    if (!ordered || targets.empty())
        return;
    // Held by the callback, which may run after this method has returned and tests the reference
    // before use.
    const Ref<DockAtOrderButton> self = this;
    openPicker(*ordered, targets, PickerTitle,
               [self](UnitPickerScreen& sender, bool result, const std::shared_ptr<UnitPickerItem>& item) {
                   if (self)
                       self->DockAtConfirmed(sender, result, item);
               });
}

void DockAtOrderButton::DockAtConfirmed(UnitPickerScreen& sender, bool result,
                                        const std::shared_ptr<UnitPickerItem>& item) {
    if (!result)
        return;
    // The ordered ship is read again, so the order goes to the ship set on the button at
    // confirmation.
    const Ref<Unit> ordered = GetOrderedUnit();
    const Ref<Unit> dock = item ? item->Unit : nullptr;
    // The picker kept the game still, but the dock or the ship may have gone before it opened.
    if (ordered && dock && OrdersHelper::CanOrderDockAtTarget(ordered.Get(), dock.Get()))
        OrdersHelper::OrderDockAtTarget(*ordered, *dock);
    // Reached on every confirmed result, even when no order could be given, so the picker does not
    // stay open.
    sender.NavigateBack();
}

// ---- Repair at ----

bool RepairAtOrderButton::ShouldBeInteractable() const {
    // Unlike the dock button, this one does not ask `MayOrderedUnitDock`.
    if (!OrderButton::ShouldBeInteractable() || !GetOrderedUnit()->CanDock())
        return false;
    return !GetRepairAtTargets().empty();
}

std::vector<Ref<Unit>> RepairAtOrderButton::GetRepairAtTargets() const {
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!ordered)
        return {};
    return findTargets(*ordered, [this](const Unit& unit) {
        const Ref<UnitClass> unitClass = unit.GetUnitClass();
        // The class is checked first, so the fit is worked out only for units that have repair
        // facilities.
        return unitClass && unitClass->HasRepairFacilities && CanDockAtUnit(unit);
    });
}

bool RepairAtOrderButton::CanDockAtUnit(const Unit& unit) const {
    const Ref<Unit> ordered = GetOrderedUnit();
    return ordered && fitsInDock(*ordered, unit);
}

void RepairAtOrderButton::StartOrder() {
    const Ref<Unit> ordered = GetOrderedUnit();
    std::vector<Ref<Unit>> targets = GetRepairAtTargets();
    if (!ordered || targets.empty())
        return;
    const Ref<RepairAtOrderButton> self = this;
    openPicker(*ordered, targets, PickerTitle,
               [self](UnitPickerScreen& sender, bool result, const std::shared_ptr<UnitPickerItem>& item) {
                   if (self)
                       self->RepairAtConfirmed(sender, result, item);
               });
}

void RepairAtOrderButton::RepairAtConfirmed(UnitPickerScreen& sender, bool result,
                                            const std::shared_ptr<UnitPickerItem>& item) {
    if (!result)
        return;
    const Ref<Unit> ordered = GetOrderedUnit();
    const Ref<Unit> dock = item ? item->Unit : nullptr;
    // The dock is checked again, as it may have been destroyed since the list was made.
    if (ordered && dock && dock->IsValidAndNotDestroyed()) {
        const Ref<ManualRepairGroupObjective> objective = VarnObjectHelper::NewGameObject<ManualRepairGroupObjective>();
        // Ties the repair to the picked unit. The objective goes to the ship's group, which is
        // created if there is none.
        objective->SpecificRepairLocation = dock;
        objective->AllowTimeout = false;
        OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(*ordered, true), *objective);
    }
    sender.NavigateBack();
}

} // namespace gatewake
