/*
 * Keeps a random goal, a sector and a position in it, that resetTargetPosition passes to the
 * group. Reaching the goal picks the next one at once, while a failed route clears it and leaves
 * the search to update. A set sector is what marks a goal as present; the position means nothing
 * without it.
 */
#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveRoamLocationsObjective);

Ref<AutonomousRoamLocationsObjective> AIActiveRoamLocationsObjective::GetAutonomousRoamLocationsObjective() const {
    return GetObjectiveData().As<AutonomousRoamLocationsObjective>();
}

void AIActiveRoamLocationsObjective::SetCurrentTargetScene(Sector* value) {
    currentTargetSector = value;
}

void AIActiveRoamLocationsObjective::update(float /*elapsedTime*/) {
    // The search time starts at 0, so the first search need not wait; after that, one that finds
    // no sector is repeated only once the 10 seconds have passed.
    if (currentTargetSector || !(Time::Now() > nextFindTargetTime))
        return;
    FindNewTarget();
    nextFindTargetTime = static_cast<float>(Time::Now()) + FindTargetInterval;
}

void AIActiveRoamLocationsObjective::FindNewTarget() {
    if (!engine)
        return;
    const Ref<Sector> sector = CollectionExtensions::GetRandom(engine->GetSectors());
    // When no sector is found, the previous goal, if there is one, stays as it was.
    if (!sector)
        return;
    currentTargetSector = sector;
    currentTargetPosition =
        SectorExtensions::GetRandomSafeDeploymentPosition(*sector, 0, MaxGateDistanceMultiplier, DeploymentObjectRadius,
                                                          GameController::GetInstance()->NonOVerlappingUnitsMask);
}

void AIActiveRoamLocationsObjective::resetTargetPosition() {
    if (currentTargetSector)
        GetGroup()->SetTargetToScenePos(this, *currentTargetSector, currentTargetPosition);
}

void AIActiveRoamLocationsObjective::onGroupReachedTarget() {
    FindNewTarget();
}

void AIActiveRoamLocationsObjective::OnGroupFailedToFindPathToTarget() {
    currentTargetSector = nullptr;
}

} // namespace gatewake
