/*
 * Takes a damaged group to a repair station and pays for each ship's repair once the whole group
 * is docked. Each tick first checks the station again, then advances at most one step from None
 * through moving to repairing, where attempts are spaced by a timer until no ship is left waiting.
 * The base class never picks a station: one subclass takes it from its definition and ends as
 * invalid when it is lost, the other searches sector by sector and can search again after losing
 * one.
 */
#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/services/RepairHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/SectorFinder.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveRepairGroupObjective);
GATEWAKE_COMPONENT(AIActiveManualRepairGroupObjective);
GATEWAKE_COMPONENT(AIActiveRepairAtNearestStation);

using RepairState = AIActiveRepairGroupObjective::AIActiveRepairGroupState;

Ref<RepairGroupObjective> AIActiveRepairGroupObjective::GetRepairGroupObjective() const {
    return GetObjectiveData().As<RepairGroupObjective>();
}

// ---- State ----

void AIActiveRepairGroupObjective::SetCurrentRepairLocation(Unit* value) {
    if (currentRepairLocation == value)
        return;
    currentRepairLocation = value;
    // Each new destination gets a full time allowance; clearing the station leaves the running
    // time-out as it is.
    if (currentRepairLocation)
        ResetTimeoutTime();
}

void AIActiveRepairGroupObjective::SetRepairState(AIActiveRepairGroupState value) {
    if (state == value)
        return;
    state = value;
    // Only travelling counts as active. Waiting at the dock is idle, as is having no station.
    if (value == RepairState::MoveToRepairStation)
        SetIsIdle(false);
    else
        OnIdle();
    repairHasInsufficientCredits = false;
}

// ---- Checks ----

bool AIActiveRepairGroupObjective::IsRepairLocationValid(const Unit* unit) const {
    // A unit without a faction is refused here because relations and payment both need an owner.
    if (!unit || !unit->IsValidAndNotDestroyed() || !unit->GetFaction())
        return false;
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    return unitClass && unitClass->HasRepairFacilities && HasGoodRelationsWithRepairLocation(*unit);
}

bool AIActiveRepairGroupObjective::HasGoodRelationsWithRepairLocation(const Unit& unit) const {
    const Faction* ours = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    const Faction* theirs = unit.GetFaction().Get();
    if (!ours || !theirs)
        return false;
    // Own stations are accepted before the opinion test, so no opinion of one's own faction is
    // needed.
    if (theirs == ours)
        return true;
    // Hostility is tested both ways, since one side may be hostile while the other is not. Past
    // that, the station's opinion of the group must lie strictly above the minimum.
    if (unit.IsHostileTo(ours) || ours->IsHostileTo(unit))
        return false;
    return theirs->GetOpinion(*ours) > MinRepairOpinion;
}

bool AIActiveRepairGroupObjective::UnitRequiresRepair(const Unit& unit) {
    return UnitExtensions::RequiresRepair(unit, true, true, 1);
}

int AIActiveRepairGroupObjective::GetCostToRepairUnit(Unit& unit, Unit& repairingUnit) const {
    const Faction* groupFaction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    // The station's faction comes first and the group's second, as in PerformRepairs; the ship and
    // the station, however, stand in the opposite order there.
    return RepairHelper::GetCostToRepairAllDamage(repairingUnit.GetFaction().Get(), groupFaction, &repairingUnit, unit);
}

bool AIActiveRepairGroupObjective::HasEnoughCreditsToRepairUnit(Unit& unit, Unit& repairingUnit) const {
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    // Having exactly the cost is enough. The balance is read on each call, so a payment for one
    // ship counts when the next is tested.
    return faction && faction->GetCredits() >= GetCostToRepairUnit(unit, repairingUnit);
}

void AIActiveRepairGroupObjective::PerformRepairs(Unit& unit) {
    if (!currentRepairLocation || !GetGroup())
        return;
    RepairHelper::RepairAll(currentRepairLocation->GetFaction().Get(), GetGroup()->GetFaction().Get(), unit,
                            currentRepairLocation.Get());
}

// ---- Tick ----

void AIActiveRepairGroupObjective::update(float /*elapsedTime*/) {
    // Runs every tick, so a station that is destroyed or turns hostile is dropped even on the way
    // or at the dock. Passing also proves that the group exists, since the relations test fails
    // without one, which is why the cases below use GetGroup() unchecked.
    if (!IsRepairLocationValid(currentRepairLocation.Get())) {
        OnRepairLocationNullOrInvalid();
        return;
    }
    switch (state) {
    case RepairState::None:
        state = RepairState::MoveToRepairStation;
        SetIsIdle(false);
        repairHasInsufficientCredits = false;
        break;
    case RepairState::MoveToRepairStation:
        if (GetGroup()->AllUnitsAtDock(*currentRepairLocation)) {
            state = RepairState::Repairing;
            OnIdle();
            repairHasInsufficientCredits = false;
        }
        break;
    case RepairState::Repairing:
        if (static_cast<float>(Time::Now()) > nextAttemptRepairsTime)
            attemptRepairs();
        break;
    }
}

void AIActiveRepairGroupObjective::attemptRepairs() {
    const Ref<AIGroup> group = GetGroup();
    // Set before any early return, so a group that is not fully docked also waits out the interval
    // instead of being tested every tick.
    nextAttemptRepairsTime = static_cast<float>(Time::Now()) + RepairAttemptInterval;
    if (!group->AllUnitsAtDock(*currentRepairLocation))
        return;
    const Ref<RepairGroupObjective> definition = GetRepairGroupObjective();
    // Without a definition the objective waits for credits rather than ending.
    const bool abort = definition && definition->InsufficientCreditsMode == RepairGroupInsufficientCreditsMode::Abort;
    bool leftUnrepaired = false;
    // A copy: the objective may end in the middle.
    const std::vector<Ref<AIUnitController>> pilots = group->GetControllers();
    for (const Ref<AIUnitController>& pilot : pilots) {
        const Ref<Unit> ship = pilot ? pilot->GetPilottedUnit() : Ref<Unit>();
        if (!ship || !UnitRequiresRepair(*ship))
            continue;
        if (HasEnoughCreditsToRepairUnit(*ship, *currentRepairLocation)) {
            PerformRepairs(*ship);
            continue;
        }
        // A ship that cannot be paid for does not hold up cheaper ones behind it. With 100 credits
        // and costs of 60, 80 and 30, the first and third are repaired and the second waits for a
        // later attempt; in Abort mode the objective ends at the second, and the first keeps its
        // repair.
        repairHasInsufficientCredits = true;
        if (abort) {
            OnInvalid();
            return;
        }
        leftUnrepaired = true;
    }
    // Also reached when no ship needed repair, so an undamaged group completes at its first docked
    // attempt.
    if (!leftUnrepaired)
        OnComplete();
}

void AIActiveRepairGroupObjective::OnRepairLocationNullOrInvalid() {
    SetCurrentRepairLocation(nullptr);
    // With no station this runs every tick; returning here keeps OnIdle to the one tick in which
    // the station was lost.
    if (state == RepairState::None)
        return;
    state = RepairState::None;
    OnIdle();
    repairHasInsufficientCredits = false;
}

void AIActiveRepairGroupObjective::resetTargetPosition() {
    // Without a usable station the group's present target is left untouched.
    if (IsRepairLocationValid(currentRepairLocation.Get()) && GetGroup())
        GetGroup()->SetTargetToDock(this, *currentRepairLocation);
}

std::string AIActiveRepairGroupObjective::GetStatusText() const {
    switch (state) {
    case RepairState::None:
        return "Looking for repair station";
    case RepairState::MoveToRepairStation:
        return currentRepairLocation
                   ? Format("Moving to {0}", UnitExtensions::GetFriendlyName(*currentRepairLocation, false))
                   : std::string();
    case RepairState::Repairing:
        return repairHasInsufficientCredits ? "Insufficient credits" : "Repair In progress";
    }
    return {};
}

// ---- Manual ----

Ref<ManualRepairGroupObjective> AIActiveManualRepairGroupObjective::GetManualRepairGroupObjective() const {
    return GetObjectiveData().As<ManualRepairGroupObjective>();
}

void AIActiveManualRepairGroupObjective::onInit() {
    const Ref<ManualRepairGroupObjective> definition = GetManualRepairGroupObjective();
    // A station set beforehand is kept. If neither source gives one, the first tick finds no valid
    // location and ends the objective.
    if (!GetCurrentRepairLocation() && definition)
        SetCurrentRepairLocation(definition->SpecificRepairLocation.Get());
}

void AIActiveManualRepairGroupObjective::OnRepairLocationNullOrInvalid() {
    AIActiveRepairGroupObjective::OnRepairLocationNullOrInvalid();
    // The definition names one station and there is no other to fall back on, so losing it ends
    // the objective.
    OnInvalid();
}

// ---- Nearest station ----

void AIActiveRepairAtNearestStation::update(float elapsedTime) {
    // Runs first because it clears a station that has become invalid, which lets the search below
    // begin in the same tick. The objective may also end inside it, hence the group test after it.
    AIActiveRepairGroupObjective::update(elapsedTime);
    if (!GetGroup())
        return;
    if (GetCurrentRepairLocation()) {
        // Docked and waiting to pay is idle: clearing the flag here would keep a group that cannot pay for ever.
        if (GetRepairState() != AIActiveRepairGroupState::Repairing)
            SetIsIdle(false);
        return;
    }
    SetIsIdle(true);
    // The search is spread over ticks: this one only fills the queue, and each later one examines
    // a single sector. The first sector with an acceptable station wins, so distances are compared
    // within a sector, not between sectors.
    if (!isSearching) {
        StartSearch();
        isSearching = true;
        return;
    }
    if (queuedSearchSectors.empty())
        return;
    const Ref<Sector> sector = queuedSearchSectors.front();
    queuedSearchSectors.pop_front();
    const Ref<Unit> station = sector ? SearchInSector(*sector) : Ref<Unit>();
    if (!station)
        return;
    // Cleared so that a new search can start if this station is lost later.
    isSearching = false;
    SetCurrentRepairLocation(station.Get());
}

void AIActiveRepairAtNearestStation::StartSearch() {
    const Ref<Sector> home = GetGroup() ? GetGroup()->GetHomeSceneOrCurrent() : Ref<Sector>();
    if (!home)
        return;
    for (const Ref<Sector>& sector : SectorFinder::FindSectorsWithinJumpDistanceOf(*home, GetActualMaxJumpDist()))
        queuedSearchSectors.push_back(sector);
}

Ref<Unit> AIActiveRepairAtNearestStation::SearchInSector(const Sector& searchSector) const {
    const Ref<AIGroup> group = GetGroup();
    if (!group || !group->GetSector() || !engine || !engine->DistanceCalculator)
        return nullptr;
    // Distances are measured from the station or wormhole nearest to the group in its present
    // sector, which stands in for the group's own position.
    const Ref<Unit> reference =
        WorldHelper::FindNearestStationOrWormhole(*group->GetSector(), group->GetTransform().GetPosition());
    const std::vector<Ref<Unit>>* stations = searchSector.GetUnitsByType(UnitType::Station);
    if (!reference || !stations)
        return nullptr;
    Ref<Unit> best;
    float bestDistance = 0;
    for (const Ref<Unit>& station : *stations) {
        if (!station || !IsRepairLocationValid(station.Get()))
            continue;
        const std::optional<float> distance = engine->DistanceCalculator->GetDistance(reference.Get(), station.Get());
        // A station for which no distance can be given is skipped. The test of best lets the first
        // candidate in, as no distance would be less than the starting value of 0; on a tie the
        // earlier station stays.
        if (!distance || (best && !(*distance < bestDistance)))
            continue;
        best = station;
        bestDistance = *distance;
    }
    return best;
}

} // namespace gatewake
