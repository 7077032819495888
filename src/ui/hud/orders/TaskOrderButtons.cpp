/*
 * Decides for each task button whether the ordered unit can carry the task out, and turns a click
 * into objectives for the unit's group. The checks start from OrderButton's own test and add what
 * the task needs, such as docking, equipment or a home base. Most orders build one objective with
 * newOrder and hand it over with give; mining queues two objectives that alternate, and stopping
 * goes straight to OrdersHelper. StartOrder fetches the ordered unit again and does nothing
 * without one.
 */
#include "ui/hud/orders/TaskOrderButtons.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousTradeOrderButton);
GATEWAKE_COMPONENT(MineAsteroidsOrderButton);
GATEWAKE_COMPONENT(RepairAtNearestOrderButton);
GATEWAKE_COMPONENT(ReturnToBaseOrderButton);
GATEWAKE_COMPONENT(StopOrderButton);
GATEWAKE_COMPONENT(TransportPassengersOrderButton);
GATEWAKE_COMPONENT(UndockOrderButton);

namespace {

/// Every order replaces the group's queue and runs at once; orders from the screen never time out.
template <class Objective>
Ref<Objective> newOrder() {
    // The objective belongs to no group yet: the caller fills in its details first, then passes it
    // to give or enqueues it.
    const Ref<Objective> objective = VarnObjectHelper::NewGameObject<Objective>();
    objective->AllowTimeout = false;
    return objective;
}

// Creates a group when the unit has none, so a ship without one can take orders too.
void give(Unit& orderedUnit, AIObjective& objective) {
    OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(orderedUnit, true), objective);
}

} // namespace

// ---- Trade ----

bool AutonomousTradeOrderButton::ShouldBeInteractable() const {
    // The base test must stay first, since the last term uses the ordered unit without a null
    // check of its own.
    return OrderButton::ShouldBeInteractable() && GetOrderedUnitIsMobile() && GetOrderedUnit()->CanDock();
}

void AutonomousTradeOrderButton::StartOrder() {
    if (const Ref<Unit> ordered = GetOrderedUnit())
        give(*ordered, *newOrder<AutonomousTradeObjective>());
}

// ---- Mining ----

bool MineAsteroidsOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && GetOrderedUnitIsMobile() && AnyOrderedUnitHasMiningEquipment();
}

bool MineAsteroidsOrderButton::AnyOrderedUnitHasMiningEquipment() const {
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!ordered)
        return false;
    // One equipped ship in the group is enough, even if the ordered ship itself cannot mine.
    if (const Ref<AIGroup> group = UnitExtensions::FindAIGroupFromAnyCrewMember(*ordered))
        for (const Ref<UnitComponentHolder>& holder : group->GetControlledUnitComponents())
            if (UnitComponentsHasMiningEquipment(holder.Get()))
                return true;
    // Reached when there is no group or none of its ships is equipped.
    return UnitComponentsHasMiningEquipment(ordered->GetComponents().Get());
}

bool MineAsteroidsOrderButton::UnitComponentsHasMiningEquipment(const UnitComponentHolder* holder) {
    const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
    // Both devices must be on the same ship: a laser on one and a tractor beam on another do not
    // add up to a miner.
    return unit && UnitExtensions::HasTractorBeam(*unit) && UnitExtensions::HasMiningLaser(*unit);
}

void MineAsteroidsOrderButton::StartOrder() {
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!ordered)
        return;
    // Mine until the hold is full, sell, and start over: both requeue themselves.
    const Ref<MineObjective> mine = newOrder<MineObjective>();
    mine->OresOnly = true;
    mine->MaxCargoDistance = MineMaxCargoDistance;
    mine->SetCompletionMode(ObjectiveCompleteMode::Requeue);
    const Ref<SellCargoObjective> sell = newOrder<SellCargoObjective>();
    // An empty hold ends the sale and lets mining resume. A missing buyer does not, so the ship
    // won't go back to mining with its cargo unsold.
    sell->CompleteWhenNoCargoToSell = true;
    sell->CompleteWhenNoBuyerFound = false;
    // With a best price of 100, offers down to 5 are accepted.
    sell->MinBuyPriceMultiplier = SellMinBuyPriceMultiplier;
    sell->SetCompletionMode(ObjectiveCompleteMode::Requeue);
    const Ref<AIGroup> group = OrdersHelper::FindOrCreateGroup(*ordered, true);
    // Built by hand because give takes a single objective. The old queue is emptied first, then
    // mining goes in ahead of selling, and only with both in place is the next objective assigned,
    // so the loop begins with mining.
    group->RemoveAllObjectives();
    group->EnqueueObjective(*mine);
    group->EnqueueObjective(*sell);
    group->AssignNextObjective();
}

// ---- Repair at the nearest station ----

bool RepairAtNearestOrderButton::ShouldBeInteractable() const {
    // Asks only for the ability to dock; unlike trade and mining it does not test for mobility.
    return OrderButton::ShouldBeInteractable() && GetOrderedUnit()->CanDock();
}

void RepairAtNearestOrderButton::StartOrder() {
    if (const Ref<Unit> ordered = GetOrderedUnit())
        give(*ordered, *newOrder<RepairAtNearestStationObjective>());
}

// ---- Return to base ----

bool ReturnToBaseOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*GetOrderedUnit());
    // A group alone is not enough: its home base must be set and still exist, so the button goes
    // dark once the base is destroyed.
    return group && group->HomeBaseUnit && group->HomeBaseUnit->IsValidAndNotDestroyed();
}

void ReturnToBaseOrderButton::StartOrder() {
    if (const Ref<Unit> ordered = GetOrderedUnit())
        give(*ordered, *newOrder<ReturnToBaseObjective>());
}

// ---- Stop ----

bool StopOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && OrdersHelper::IsAutoPilotEnabled(GetOrderedUnit().Get());
}

void StopOrderButton::StartOrder() {
    // No objective is created here, unlike in the other orders.
    if (const Ref<Unit> ordered = GetOrderedUnit())
        OrdersHelper::OrderStop(*ordered);
}

// ---- Passengers ----

bool TransportPassengersOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<Unit> ordered = GetOrderedUnit();
    // Searches the whole group first, as one ship with room for passengers qualifies it. Holders
    // or units that are missing are skipped.
    if (const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*ordered))
        for (const Ref<UnitComponentHolder>& holder : group->GetControlledUnitComponents())
            if (const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr; unit && UnitHasPassengerCapacity(*unit))
                return true;
    return UnitHasPassengerCapacity(*ordered);
}

bool TransportPassengersOrderButton::UnitHasPassengerCapacity(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    // Only the capacity counts; passengers already on board are not considered.
    return holder && holder->GetPassengerCapacity() > 0;
}

void TransportPassengersOrderButton::StartOrder() {
    if (const Ref<Unit> ordered = GetOrderedUnit())
        give(*ordered, *newOrder<AutonomousTransportPassengersObjective>());
}

// ---- Undock ----

bool UndockOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<UnitComponentHolder> holder = GetOrderedUnit()->GetComponents();
    return holder && holder->CanUndock();
}

void UndockOrderButton::StartOrder() {
    const Ref<Unit> ordered = GetOrderedUnit();
    // A unit that is not docked has no dock unit, and the click then does nothing.
    const Ref<Unit> dock = ordered ? UnitExtensions::GetDockUnit(*ordered) : nullptr;
    if (!dock)
        return;
    // Undocking is an ordinary move order to a point worked out from the dock and the ship, in the
    // ship's own sector.
    const Ref<MoveToObjective> objective = newOrder<MoveToObjective>();
    objective->Target = std::make_shared<SceneTarget>();
    objective->Target->sector = ordered->GetSector();
    objective->Target->Position = UnitExtensions::GetUndockPosition(*dock, *ordered, 1);
    // Ends the order on arrival, so the ship is not held at the undock point.
    objective->CompleteOnReachTarget = true;
    give(*ordered, *objective);
}

} // namespace gatewake
