/*
 * Carries passengers for a group as a state machine: None, GoPickup, PickingUp, PostPickup,
 * Transporting, Disembarking, PostDeliver and back to None. The update method drives it, arrival
 * at a target can move it on, and SetCurrentState does the entry work of each state. Passengers
 * already aboard the leader come first; otherwise stations in the home sector and then in
 * discovered sectors are scored. The passengers can vanish at any moment, so passengerGroup is
 * checked again and again. SetPassengerGroup and SetCurrentState call each other, which ends only
 * because both return on an unchanged value.
 */
#include "game/ai/objectives/economy/AIActiveAutonomousTransportPassengersObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/Helper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveAutonomousTransportPassengersObjective);

using State = AIActiveAutonomousTransportPassengersObjective::TransportObjectiveState;

namespace {

bool isLegal(const Unit& unit) {
    // A unit without a class counts as legal.
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return !unitClass || unitClass->Legal;
}

} // namespace

Ref<AutonomousTransportPassengersObjective>
AIActiveAutonomousTransportPassengersObjective::GetAutonomousTransportPassengersObjective() const {
    return GetObjectiveData().As<AutonomousTransportPassengersObjective>();
}

// ---- State ----

void AIActiveAutonomousTransportPassengersObjective::SetPassengerGroup(PassengerGroup* value) {
    // Ends the mutual recursion: the entry into None calls back here with null.
    if (passengerGroup == value)
        return;
    passengerGroup = value;
    // Losing the passengers resets the state at once. For new ones the caller has to set the state
    // itself, as FindPassengerGroup does.
    if (!passengerGroup)
        SetCurrentState(State::None);
}

void AIActiveAutonomousTransportPassengersObjective::SetCurrentState(TransportObjectiveState value) {
    // Setting the same state again does nothing at all. In particular, None set while in None
    // destroys no passengers.
    if (currentState == value)
        return;
    lastStateChangeTime = engine ? engine->ScenarioElapsedTime : 0.0;
    // Stored before the entry work, so that nested calls already see the new state.
    currentState = value;
    switch (value) {
    case State::None:
        // Entering None is a clean-up: the assignment is dropped and all passengers on the group's
        // ships are destroyed. Reached from Transporting, it ends their journey without a fare,
        // since only the hand-over pays one.
        SetPassengerGroup(nullptr);
        DestroyAllGroupPassengerGroups();
        break;
    case State::GoPickup:
        // Only logged here; a pickup or a trip that fails validation is ended by the next update.
        if (!passengerGroup)
            Log::Error("Expected objective to have PassengerGroup");
        else if (!passengerGroup->GetCurrentUnit())
            Log::Error("AI is attempting to buy but doesn't have a Current Unit");
        break;
    case State::PickingUp:
    case State::Disembarking:
        // These two states act on the station right away, so entering them with missing passengers
        // or an unusable station leads to None at once.
        if (!passengerGroup) {
            Log::Error("Expected objective to have PassengerGroup");
            SetCurrentState(State::None);
        } else if (!ValidatePassengerGroup()) {
            SetCurrentState(State::None);
        }
        break;
    case State::Transporting:
        if (!passengerGroup)
            Log::Error("Expected objective to have PassengerGroup");
        else if (!passengerGroup->GetDestination())
            Log::Error("AI is attempting to sell but doesn't have a Destination");
        break;
    case State::PostDeliver:
    case State::PostPickup:
        // Both waits share this one end time, which update compares with the scenario clock.
        endBuySellTime = GetTradeCompletionTime();
        break;
    }
    // After a nested change to None the outer call still comes through here, by then with None as
    // the current state. The target is asked for last because resetTargetPosition picks the
    // station by state and passengers.
    SetIsIdle(false);
    ResetTargetPosition();
}

void AIActiveAutonomousTransportPassengersObjective::RestoreState(PassengerGroup* group,
                                                                  TransportObjectiveState savedState,
                                                                  double savedEndBuySellTime,
                                                                  double savedLastStateChangeTime) {
    // Assigned directly, since SetPassengerGroup could set the state to None, with its clean-up,
    // before the saved state is known.
    passengerGroup = group;
    // Without passengers only PostDeliver can be resumed, as its passengers are gone by then. The
    // entry work runs as usual, so a saved PickingUp whose station is no longer usable ends in
    // None.
    SetCurrentState(passengerGroup || savedState == State::PostDeliver ? savedState : State::None);
    // The entry action starts the wait afresh; a loaded wait keeps the time it had.
    endBuySellTime = savedEndBuySellTime;
    // SetCurrentState has just stamped the present time, so the saved one must go in after it.
    lastStateChangeTime = savedLastStateChangeTime;
}

void AIActiveAutonomousTransportPassengersObjective::goIdle() {
    SetIsIdle(true);
}

void AIActiveAutonomousTransportPassengersObjective::onNoFare() {
    // Waiting for a fare that may never come would hold the group where it is for good, often in a station's bays
    // that others need: idle, the definition's time-out ends the objective and the faction finds the group other
    // work. A fare found in the meantime changes the state, which lowers the flag again.
    goIdle();
}

void AIActiveAutonomousTransportPassengersObjective::dropVanishedGroup() {
    // The hand-over destroys the passengers, and so does anyone else who removes them; only the wait after a
    // delivery runs on without them.
    if (!passengerGroup && currentState != State::None && currentState != State::PostDeliver)
        SetCurrentState(State::None);
}

// ---- Tick ----

void AIActiveAutonomousTransportPassengersObjective::update(float /*elapsedTime*/) {
    const double now = engine ? engine->ScenarioElapsedTime : 0.0;
    if (!passengerGroup) {
        // The wait after a delivery is served here once the passengers are destroyed, and in the
        // switch below as long as they still exist.
        if (currentState == State::PostDeliver) {
            if (endBuySellTime < now)
                SetCurrentState(State::None);
            return;
        }
        // A stale state is reset before the search, so that new passengers start from None.
        dropVanishedGroup();
        SearchTradeRoutePeriodically();
        if (!passengerGroup)
            onNoFare();
        return;
    }
    // Checked before the switch on each update, because a station can be destroyed or turn hostile
    // during the trip.
    if (!ValidatePassengerGroup()) {
        SetCurrentState(State::None);
        return;
    }
    AIGroup& group = *GetGroup();
    switch (currentState) {
    // Passengers without a state to serve them are let go, and the next update may search again.
    // The state is None already, so the clean-up that destroys passengers does not run.
    case State::None:
        SetPassengerGroup(nullptr);
        passengerGroup = nullptr;
        goIdle();
        break;
    case State::GoPickup: {
        const Ref<Unit> pickup = passengerGroup->GetCurrentUnit();
        // Arrival is noticed here as well as in onGroupReachedTarget, so a group that is already
        // docked at the station moves on without a trip.
        if (pickup && group.AllUnitsAtDock(*pickup))
            SetCurrentState(State::PickingUp);
        break;
    }
    case State::PickingUp: {
        // The state stays as it is until all ships are docked, and the next update asks again.
        if (!CanTrade())
            break;
        // The current unit can be dereferenced here because CanTrade is true only when the station
        // exists.
        const Ref<UnitComponentHolder> ship = CanPickup(*passengerGroup->GetCurrentUnit());
        if (ship) {
            // Boarding makes a ship the passengers' current unit, which the pickup check rejects.
            // PostPickup must follow at once, as from there on only the destination is validated.
            PickupPassengers(*ship);
            SetCurrentState(State::PostPickup);
        } else {
            // No docked ship can take the whole party. The group idles in this state and tries
            // again on the next update, in case room becomes free.
            goIdle();
        }
        break;
    }
    case State::Transporting: {
        const Ref<Unit> destination = passengerGroup->GetDestination();
        if (destination && group.AllUnitsAtDock(*destination))
            SetCurrentState(State::Disembarking);
        break;
    }
    case State::Disembarking:
        if (!CanTrade())
            break;
        DisembarkPassengersIfAble();
        // The change comes after the hand-over, which may have destroyed the passengers:
        // PostDeliver is the one state besides None that can do without them.
        SetCurrentState(State::PostDeliver);
        break;
    case State::PostDeliver:
        if (endBuySellTime < now)
            SetCurrentState(State::None);
        break;
    case State::PostPickup:
        if (endBuySellTime < now)
            SetCurrentState(State::Transporting);
        break;
    }
}

void AIActiveAutonomousTransportPassengersObjective::SearchTradeRoutePeriodically() {
    const float now = static_cast<float>(Time::Now());
    if (!(now > nextSearchTradeRoutes))
        return;
    // Set before the search, so a fruitless one also costs a full pause. This timer runs on
    // Time::Now, while the waits at the dock run on the scenario clock.
    nextSearchTradeRoutes = now + timeBeforeSearchTradeRoutes;
    FindPassengerGroup();
}

// ---- Choosing passengers ----

void AIActiveAutonomousTransportPassengersObjective::FindPassengerGroup() {
    if (passengerGroup)
        return;
    // Passengers already aboard the leader skip the pickup and go straight to their destination. A
    // new search would otherwise leave them without an assignment.
    const Ref<PassengerGroup> aboard = GetExistingGroup();
    if (aboard) {
        // The passengers go in before the state, whose entry work expects them.
        SetPassengerGroup(aboard.Get());
        SetCurrentState(State::Transporting);
        return;
    }
    int freeSpace = 0;
    // A party boards one ship as a whole, so the search uses the roomiest single ship: with 6 and
    // 4 free places it looks for parties of up to 6, not 10.
    if (GetUnitWithMostPassengerSpace(freeSpace))
        SetPassengerGroup(SearchForBestPassengerGroup(freeSpace).Get());
    if (passengerGroup)
        SetCurrentState(State::GoPickup);
}

Ref<PassengerGroup> AIActiveAutonomousTransportPassengersObjective::SearchForBestPassengerGroup(int freespace) const {
    const Ref<AIGroup> group = GetGroup();
    if (freespace < 1 || !group || !group->GetSector() || !engine)
        return nullptr;
    const Ref<Faction> faction = group->GetFaction();
    const Ref<Sector> home = group->GetHomeSceneOrCurrent();
    if (!faction || !home)
        return nullptr;
    const Vec3 position = group->GetHomePositionOrCurrent();
    Ref<PassengerGroup> best;
    float bestScore = 0;
    OrderedSet<int>& excluded = faction->GetAutopilotExcludedSectors();
    // The home sector comes first, and a find there wins outright even if a farther sector would
    // score higher. If the faction excludes the home sector, this first pass is skipped.
    if (!excluded.Contains(home->UniqueId))
        FindBestPassengerGroupInScene(freespace, *home, position, best, bestScore, 0);
    if (best)
        return best;
    // The best find and its score carry over from sector to sector, so the result is the best of
    // all those visited.
    forEachDiscoveredSectorInReach(*faction, *home, GetActualMaxJumpDist(), [&](const Sector& sector, int jumps) {
        FindBestPassengerGroupInScene(freespace, sector, position, best, bestScore, jumps);
    });
    return best;
}

// Improves on bestTarget and bestScore in place, so the caller can chain sectors. Without
// passengers that fit, both stay as they were.
void AIActiveAutonomousTransportPassengersObjective::FindBestPassengerGroupInScene(
    int passengerCapacity, const Sector& scene, const Vec3& currentPosition, Ref<PassengerGroup>& bestTarget,
    float& bestScore, int jumpDist) const {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Faction> faction = group ? group->GetFaction() : Ref<Faction>();
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : Ref<FactionDiscovery>();
    const std::vector<Ref<Unit>>* stations = scene.GetUnitsByType(UnitType::Station);
    if (!discovery || !stations || !engine)
        return;
    const float minOpinion = engine->GetGameSettings().AIMinTradeOpinion;
    const WorldBase* world = engine->world.Get();
    // In-sector distances are counted in gate distances. The fallback also keeps a world value of
    // 0 out of the division below.
    const float gateDistance = world && world->GateDistance > 0 ? world->GateDistance : 3000.0f;
    for (const Ref<Unit>& station : *stations) {
        if (!station || !discovery->IsUnitDiscovered(*station))
            continue;
        const Ref<UnitComponentHolder> holder = station->GetComponents();
        if (!holder || holder->GetPassengerGroups().empty())
            continue;
        if (!isLegal(*station) && !faction->TradeIllegalGoods)
            continue;
        const Ref<Faction> stationFaction = station->GetFaction();
        // The opinion must be above the minimum; one that just equals it is refused, and so is a
        // station without a faction.
        if (!stationFaction || LocationIsInvalid(station.Get()) || !(stationFaction->GetOpinion(*faction) > minOpinion))
            continue;
        // Other sectors cost by the jump alone. The distance within a sector counts only at 0
        // jumps, since positions in different sectors cannot be compared.
        float stationScore = -searchJumpDistanceScore * static_cast<float>(jumpDist);
        if (jumpDist == 0)
            stationScore = static_cast<float>(
                stationScore - (searchDistanceScore *
                                (Distance(currentPosition, station->GetTransform().GetPosition()) / gateDistance)));
        // Drawn once for each station, so the parties waiting at one station differ in score only
        // by their size.
        const float random = searchScoreRandomness * Random::Shared().Value();
        // Bays taken now may be free on arrival, so only the basic fit is asked.
        if (!group->CanDockAllAtUnitIgnoreOccupancy(*station))
            continue;
        for (const Ref<PassengerGroup>& candidate : holder->GetPassengerGroups()) {
            if (!candidate || !candidate->IsValid() || !candidate->IsWaitingForPickup())
                continue;
            const Ref<Unit> destination = candidate->GetDestination();
            // LocationIsInvalid rejects null, which the dereference after it relies on. The
            // destination must meet the same legality rule as the pickup, but no opinion is asked
            // of its faction.
            if (LocationIsInvalid(destination.Get()) || (!isLegal(*destination) && !faction->TradeIllegalGoods))
                continue;
            // A party as large as the capacity still fits. Parties that another group of the
            // faction is after are left out, so that two groups do not travel for one fare.
            if (candidate->GetPassengerCount() > passengerCapacity ||
                IsPassengerGroupTargettedByOtherGroups(*candidate))
                continue;
            if (!group->CanDockAllAtUnitIgnoreOccupancy(*destination) || !destination->GetSector() ||
                !IsJumpDistanceToSceneValid(*destination->GetSector()))
                continue;
            // With 10 points lost per jump and 2 gained per passenger, 12 passengers three jumps
            // away score -30 + 24 = -6 and 4 passengers one jump away score -10 + 8 = -2, so the
            // nearer party wins before the random share is added.
            const float score =
                stationScore + random + searchPerPassengerScore * static_cast<float>(candidate->GetPassengerCount());
            // The first candidate is taken whatever its score, because scores are often below the
            // initial 0.
            if (bestTarget && !(score > bestScore))
                continue;
            bestTarget = candidate;
            bestScore = score;
        }
    }
}

Ref<PassengerGroup> AIActiveAutonomousTransportPassengersObjective::GetExistingGroup() const {
    const Ref<Unit> leader = GetGroup() ? GetGroup()->GetLeaderUnit() : Ref<Unit>();
    const Ref<UnitComponentHolder> holder = leader ? leader->GetComponents() : Ref<UnitComponentHolder>();
    if (!holder)
        return nullptr;
    // The first valid party is enough, as the objective serves one at a time.
    for (const Ref<PassengerGroup>& group : holder->GetPassengerGroups())
        if (group && group->IsValid())
            return group;
    return nullptr;
}

Ref<UnitComponentHolder>
AIActiveAutonomousTransportPassengersObjective::GetUnitWithMostPassengerSpace(const AIGroup& group, int& freeSpace) {
    freeSpace = 0;
    Ref<UnitComponentHolder> best;
    for (const Ref<UnitComponentHolder>& holder : group.GetControlledUnitComponents()) {
        if (!holder)
            continue;
        const int space = holder->GetFreePassengerSpace();
        // Starting from 0 with a strict comparison, a full ship is never chosen and the first of
        // equal ships stays. Null comes back exactly when freeSpace is 0.
        if (space > freeSpace) {
            best = holder;
            freeSpace = space;
        }
    }
    return best;
}

Ref<UnitComponentHolder>
AIActiveAutonomousTransportPassengersObjective::GetUnitWithMostPassengerSpace(int& freeSpace) const {
    freeSpace = 0;
    return GetGroup() ? GetUnitWithMostPassengerSpace(*GetGroup(), freeSpace) : Ref<UnitComponentHolder>();
}

bool AIActiveAutonomousTransportPassengersObjective::IsPassengerGroupTargettedByOtherGroups(
    const PassengerGroup& group) const {
    const Ref<AIGroup> ours = GetGroup();
    const Ref<Faction> faction = ours ? ours->GetFaction() : Ref<Faction>();
    if (!faction)
        return false;
    for (const Ref<AIGroup>& other : faction->GetGroups()) {
        if (!other || other == ours)
            continue;
        // Only groups of the own faction that run this same kind of objective can hold a claim;
        // parties sought by other factions are not noticed.
        const Ref<AIActiveAutonomousTransportPassengersObjective> objective =
            other->GetActiveObjective().As<AIActiveAutonomousTransportPassengersObjective>();
        if (objective && objective->GetPassengerGroup() == &group)
            return true;
    }
    return false;
}

// ---- Validity ----

bool AIActiveAutonomousTransportPassengersObjective::LocationIsInvalid(const Unit* unit) const {
    if (!unit || !unit->IsValidAndNotDestroyed() || !unit->IsDockable())
        return true;
    const Faction* ours = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    const Faction* theirs = unit->GetFaction().Get();
    // Hostility on either side is enough; it need not be mutual.
    return (ours && ours->IsHostileTo(theirs)) || (theirs && theirs->IsHostileTo(ours));
}

bool AIActiveAutonomousTransportPassengersObjective::PickupLocationIsInvalid() const {
    const Ref<Unit> pickup = passengerGroup ? passengerGroup->GetCurrentUnit() : Ref<Unit>();
    // A ship is no place to collect passengers from. Once they have boarded, their current unit is
    // a ship, so this check must not be used in the later states.
    return LocationIsInvalid(pickup.Get()) || pickup->GetUnitType() == UnitType::Ship;
}

bool AIActiveAutonomousTransportPassengersObjective::DropoffLocationIsInvalid() const {
    return !passengerGroup || LocationIsInvalid(passengerGroup->GetDestination().Get());
}

bool AIActiveAutonomousTransportPassengersObjective::ValidatePassengerGroup() const {
    // No passengers counts as valid here; dropVanishedGroup deals with that case.
    if (!passengerGroup)
        return true;
    switch (currentState) {
    // Passengers boarding are already bound for their destination: one lost meanwhile leaves them nowhere to go.
    case State::PostPickup:
    case State::Transporting:
    case State::Disembarking:
        return !DropoffLocationIsInvalid();
    case State::GoPickup:
    case State::PickingUp:
        // Before boarding both ends must hold: there is no point in collecting passengers who
        // cannot be delivered.
        return !PickupLocationIsInvalid() && !DropoffLocationIsInvalid();
    default:
        // None and PostDeliver need no station any more.
        return true;
    }
}

void AIActiveAutonomousTransportPassengersObjective::ValidatePassengerGroupAndClearIfInvalid() {
    // Needed first, because the validation below lets missing passengers pass. None passes both
    // checks, so a call in that state changes nothing.
    dropVanishedGroup();
    if (!ValidatePassengerGroup())
        SetCurrentState(State::None);
}

bool AIActiveAutonomousTransportPassengersObjective::LocationHasPassengerGroup(const Unit* unit,
                                                                               const PassengerGroup& group) {
    return unit && group.GetCurrentUnit() == unit;
}

bool AIActiveAutonomousTransportPassengersObjective::CanTrade() const {
    const Ref<AIGroup> group = GetGroup();
    if (!group || !group->GetLeader() || !passengerGroup)
        return false;
    // Only PickingUp and Disembarking name a station; in any other state it stays null and the
    // answer is false.
    Ref<Unit> station;
    if (currentState == State::PickingUp)
        station = passengerGroup->GetCurrentUnit();
    else if (currentState == State::Disembarking)
        station = passengerGroup->GetDestination();
    // All ships of the group must be docked, not just the leader or the one that carries the
    // passengers.
    return station && group->AllUnitsAtDock(*station);
}

// ---- Boarding and hand-over ----

Ref<UnitComponentHolder> AIActiveAutonomousTransportPassengersObjective::CanPickup(const Unit& dockUnit) const {
    if (!passengerGroup || !GetGroup())
        return nullptr;
    for (const Ref<UnitComponentHolder>& holder : GetGroup()->GetControlledUnitComponents()) {
        // Ships docked elsewhere do not count. Among those docked here the first with enough room
        // is taken, and 8 free places are enough for 8 passengers.
        if (!holder || holder->GetDockUnit() != &dockUnit)
            continue;
        if (holder->GetFreePassengerSpace() >= passengerGroup->GetPassengerCount())
            return holder;
    }
    return nullptr;
}

void AIActiveAutonomousTransportPassengersObjective::PickupPassengers(UnitComponentHolder& unitComponents) {
    // Boarding is no more than a change of the passengers' current unit; from now on
    // GetCurrentUnit gives the ship and no longer the station.
    if (passengerGroup)
        passengerGroup->SetCurrentUnit(unitComponents.GetUnit().Get());
}

bool AIActiveAutonomousTransportPassengersObjective::DisembarkPassengersIfAble() {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Unit> leader = group ? group->GetLeaderUnit() : Ref<Unit>();
    const Ref<UnitComponentHolder> holder = leader ? leader->GetComponents() : Ref<UnitComponentHolder>();
    // With no passengers left there is nothing to hand over, which counts as done.
    if (!passengerGroup || !group)
        return true;
    // The payer is the unit the leader is docked at. In the normal course this is the destination,
    // since update waits until all ships are docked there.
    const Ref<Unit> dock = holder ? holder->GetDockUnit() : Ref<Unit>();
    DisembarkPassengersOnUnit(group->GetFaction().Get(), passengerGroup->GetCurrentUnit().Get(), *passengerGroup,
                              dock.Get());
    return true;
}

void AIActiveAutonomousTransportPassengersObjective::DisembarkPassengers(Faction* ourFaction, Unit* /*localUnit*/,
                                                                         PassengerGroup& group, Unit* dockUnit) {
    if (!dockUnit) {
        Log::Error("No dockUnit");
        return;
    }
    // Read and booked before the passengers are destroyed, as the amount comes from them. Without
    // a fare or a faction nothing is booked, but the passengers still leave.
    const std::optional<int> fare = group.GetCachedRevenueOrCalculate();
    if (fare && ourFaction)
        ourFaction->RegisterTaxedTradeWithFaction(dockUnit, dockUnit->GetFaction().Get(), static_cast<float>(*fare),
                                                  FactionTransactionType::PassengerFare, nullptr, nullptr);
    // This takes away the object that the objective refers to, so callers must not use the
    // passengers after the hand-over.
    Destroy(Ref<GameObject>(&group.GetGameObject()));
}

void AIActiveAutonomousTransportPassengersObjective::DisembarkPassengersOnUnit(Faction* ourFaction, Unit* localUnit,
                                                                               PassengerGroup& group, Unit* dockUnit) {
    DisembarkPassengers(ourFaction, localUnit, group, dockUnit);
}

bool AIActiveAutonomousTransportPassengersObjective::CanDisembarkPassengers(const Faction* /*ourFaction*/,
                                                                            const PassengerGroup& /*group*/,
                                                                            const Unit* /*dockUnit*/) {
    return true;
}

void AIActiveAutonomousTransportPassengersObjective::DestroyAllGroupPassengerGroups() {
    const Ref<AIGroup> group = GetGroup();
    if (!group)
        return;
    // Covers each controlled ship, not just the one that boarded the current party, so no
    // passengers stay behind on another.
    for (const Ref<UnitComponentHolder>& holder : group->GetControlledUnitComponents()) {
        if (!holder)
            continue;
        // A copy: destroying a group takes it off the holder's list.
        const std::vector<Ref<PassengerGroup>> aboard = holder->GetPassengerGroups();
        for (const Ref<PassengerGroup>& passengers : aboard)
            if (passengers)
                Destroy(Ref<GameObject>(&passengers->GetGameObject()));
    }
}

// ---- Timing and navigation ----

double AIActiveAutonomousTransportPassengersObjective::GetTradeCompletionDelay(const AIGroup& group,
                                                                               const EngineWQD& engine) {
    const GameSettings& settings = engine.GetGameSettings();
    const Faction* faction = group.GetFaction().Get();
    // The player's groups have a setting of their own for the time they stay docked; groups
    // without a faction use the general one.
    if (faction && faction->IsPlayerFaction())
        return settings.AIDockPlayerOwnedPreferredCoolDownTime;
    return settings.AIDockPreferredCoolDownTime;
}

double AIActiveAutonomousTransportPassengersObjective::GetTradeCompletionTime(const AIGroup& group,
                                                                              const EngineWQD& engine) {
    return engine.ScenarioElapsedTime + GetTradeCompletionDelay(group, engine);
}

double AIActiveAutonomousTransportPassengersObjective::GetTradeCompletionTime() const {
    // Without a group there is no delay to look up, so the wait ends at the present time and is
    // over as soon as the clock moves on.
    if (!GetGroup() || !engine)
        return engine ? engine->ScenarioElapsedTime : 0.0;
    return GetTradeCompletionTime(*GetGroup(), *engine);
}

void AIActiveAutonomousTransportPassengersObjective::SetTargetToPickupLocation() {
    const Ref<Unit> pickup = passengerGroup ? passengerGroup->GetCurrentUnit() : Ref<Unit>();
    // If the station or the group is missing, the group's target stays unchanged.
    if (pickup && GetGroup())
        GetGroup()->SetTargetToDock(this, *pickup);
}

void AIActiveAutonomousTransportPassengersObjective::SetTargetToDropoffLocation() {
    const Ref<Unit> destination = passengerGroup ? passengerGroup->GetDestination() : Ref<Unit>();
    if (destination && GetGroup())
        GetGroup()->SetTargetToDock(this, *destination);
}

void AIActiveAutonomousTransportPassengersObjective::resetTargetPosition() {
    // Must come before the switch: it may set the state to None, and then no dock is targeted.
    ValidatePassengerGroupAndClearIfInvalid();
    switch (currentState) {
    case State::GoPickup:
    case State::PickingUp:
        SetTargetToPickupLocation();
        break;
    case State::Transporting:
    case State::Disembarking:
        SetTargetToDropoffLocation();
        break;
    // None and the two waits set no target of their own.
    default:
        break;
    }
}

void AIActiveAutonomousTransportPassengersObjective::onGroupReachedTarget() {
    // If the passengers or their stations are no longer good, the state is None after this and
    // neither branch below applies.
    ValidatePassengerGroupAndClearIfInvalid();
    if (currentState == State::Transporting)
        SetCurrentState(State::Disembarking);
    else if (currentState == State::GoPickup)
        SetCurrentState(State::PickingUp);
}

void AIActiveAutonomousTransportPassengersObjective::onFinalizeObjective() {
    // Unless the state is None already, this also destroys the passengers still aboard.
    SetCurrentState(State::None);
    // Still needed when the state was None before, because the call above then returns without
    // dropping the passengers.
    passengerGroup = nullptr;
}

void AIActiveAutonomousTransportPassengersObjective::onInit() {
    // Looks for passengers at once and leaves the search timer alone; if none are found, update
    // tries again periodically.
    FindPassengerGroup();
}

std::string AIActiveAutonomousTransportPassengersObjective::GetStatusText() const {
    // Fills a pattern with count, noun, station and sector, such as "Picking up 3 passengers from
    // [Alpha] in Beta". The text is empty if the station is gone.
    const auto describe = [this](std::string_view pattern, const Ref<Unit>& station) -> std::string {
        if (!passengerGroup || !station)
            return {};
        const int count = passengerGroup->GetPassengerCount();
        return Format(pattern, count, Helper::Pluralise("passenger", count),
                      UnitExtensions::GetFriendlyName(*station, false),
                      UnitExtensions::CurrentSceneNameOrUnknown(*station));
    };
    // Passengers gone anywhere but in the wait after their delivery leave the objective looking for more.
    if (!passengerGroup && currentState != State::PostDeliver)
        return "Finding passengers";
    switch (currentState) {
    case State::None:
        return "Finding passengers";
    case State::GoPickup:
    case State::PickingUp:
        return passengerGroup ? describe("Picking up {0} {1} from [{2}] in {3}", passengerGroup->GetCurrentUnit())
                              : std::string();
    case State::Transporting:
    case State::Disembarking:
        return passengerGroup ? describe("Dropping off {0} {1} at [{2}] in {3}", passengerGroup->GetDestination())
                              : std::string();
    case State::PostDeliver:
        return "Disembarking";
    case State::PostPickup:
        return "Embarking";
    }
    return {};
}

} // namespace gatewake
