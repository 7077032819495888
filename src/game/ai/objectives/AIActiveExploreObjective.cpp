/*
 * Keeps a group travelling from goal to goal, a goal being a sector and a position in it. update
 * looks for one on a timer while there is none, resetTargetPosition hands it to the group, and
 * arrival picks the next at once. A failed route only clears the goal, which puts the search back
 * in update's hands. Candidate gates pass through one static list that is refilled for each query.
 */
#include "game/ai/objectives/AIActiveExploreObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"
#include "game/engine/controller/GameController.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveExploreObjective);

Ref<ExploreObjective> AIActiveExploreObjective::GetExploreObjective() const {
    return GetObjectiveData().As<ExploreObjective>();
}

void AIActiveExploreObjective::SetCurrentTargetSector(Sector* value) {
    currentTargetSector = value;
}

std::vector<Ref<JumpGate>> AIActiveExploreObjective::wormholeCache;
const StaticReset AIActiveExploreObjective::staticReset{[] { wormholeCache.clear(); }};

void AIActiveExploreObjective::update(float /*elapsedTime*/) {
    if (!IsIdle())
        SetIsIdle(true);
    // The timer holds back searches only while there is no goal. After a search at 100 that finds
    // nothing, the next comes at the first update later than 110.
    if (currentTargetSector || !(Time::Now() > nextFindTargetTime))
        return;
    FindNewTarget();
    nextFindTargetTime = static_cast<float>(Time::Now()) + FindTargetInterval;
}

// Tries three choices in order: a gate to an undiscovered sector, then on a quarter of draws a
// gate to any sector, then a random spot in the group's own sector. The random number is drawn
// only when the first choice fails. With no sector either, the goal stays empty and update tries
// again later.
void AIActiveExploreObjective::FindNewTarget() {
    Ref<JumpGate> gate = GetFirstUnexploredWormholeWithTargetInCurrentScene();
    if (!gate && Random::Shared().Value() < DiscoveredGateChance)
        gate = GetAnyDiscoveredWormholeWithTargetInCurrentScene();
    if (!gate) {
        const Ref<Sector> sector = GetGroup()->GetSector();
        currentTargetSector = sector;
        if (sector)
            currentTargetPosition = SectorExtensions::GetRandomSafeDeploymentPosition(
                *sector, 0, MaxGateDistanceMultiplier, DeploymentObjectRadius,
                GameController::GetInstance()->NonOVerlappingUnitsMask);
        return;
    }
    currentTargetSector = gate->GetActualTargetSector();
    currentTargetPosition = gate->GetTargetPosition();
}

Ref<JumpGate> AIActiveExploreObjective::GetFirstUnexploredWormholeWithTargetInCurrentScene() const {
    collectDiscoveredWormholes(true);
    return CollectionExtensions::GetRandom(wormholeCache);
}

Ref<JumpGate> AIActiveExploreObjective::GetAnyDiscoveredWormholeWithTargetInCurrentScene() const {
    collectDiscoveredWormholes(false);
    return CollectionExtensions::GetRandom(wormholeCache);
}

void AIActiveExploreObjective::collectDiscoveredWormholes(bool undiscoveredTargetsOnly) const {
    // Cleared before the early return below, so a group without a sector, a faction or gates gets
    // an empty list and not the gates gathered for another explorer.
    wormholeCache.clear();
    const Ref<AIGroup> group = GetGroup();
    const Ref<Sector> sector = group ? group->GetSector() : nullptr;
    const std::vector<Ref<Unit>>* gateUnits = sector ? sector->GetUnitsByType(UnitType::JumpGate) : nullptr;
    const Ref<FactionDiscovery> discovery =
        group && group->GetFaction() ? group->GetFaction()->GetDiscovery() : nullptr;
    if (!gateUnits || !discovery)
        return;
    for (const Ref<Unit>& unit : *gateUnits) {
        const Ref<JumpGate> gate = unit ? unit->GetJumpGateComponent() : nullptr;
        // A gate with no target sector is dropped here, which lets the check below and
        // FindNewTarget dereference or use that sector without testing it.
        if (!gate || !gate->GetActualTargetSector() || !discovery->IsUnitDiscovered(*unit))
            continue;
        if (undiscoveredTargetsOnly && discovery->IsSectorDiscovered(*gate->GetActualTargetSector()))
            continue;
        wormholeCache.push_back(gate);
    }
}

void AIActiveExploreObjective::resetTargetPosition() {
    if (currentTargetSector)
        GetGroup()->SetTargetToScenePos(this, *currentTargetSector, currentTargetPosition);
}

void AIActiveExploreObjective::onGroupReachedTarget() {
    currentTargetSector = nullptr;
    FindNewTarget();
}

// Without this the unreachable goal would stay set and update would never search again. The next
// search still waits for whatever is left of the interval.
void AIActiveExploreObjective::OnGroupFailedToFindPathToTarget() {
    currentTargetSector = nullptr;
}

void AIActiveExploreObjective::ClearTarget() {
    currentTargetSector = nullptr;
}

} // namespace gatewake
