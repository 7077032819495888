/*
 * Answers where a group's navigation target is, from either a scene object or a stored sector and
 * position. A set target object takes precedence: position and sector are read from it on each
 * call, so the answers follow it as it moves or changes sector.
 */
#include "game/ai/objectives/AIObjectiveTarget.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/universe/sectors/SceneObject.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Transform.h"

namespace gatewake {

void AIObjectiveTarget::Reset() {
    // Becomes absent here, whereas a newly constructed target starts with 0.
    maxPilotDistFromNavpoint.reset();
    HasCalculatedPath = false;
    IsActive = false;
    MatchTargetOrienation = false;
    RelativeTargetPosition = Vec3();
    sector = nullptr;
    TargetSceneObject = nullptr;
    TargetType = WorldNavpointTargetType::None;
    waitingForLeaderToReachNavPoint = false;
    waypoints.clear();
    Rotation.reset();
    PreferredMoveSpeedMultiplier.reset();
}

Vec3 AIObjectiveTarget::GetTargetPosition() const {
    if (!TargetSceneObject)
        return Position;
    return TargetSceneObject->GetTransform().TransformPoint(RelativeTargetPosition);
}

Ref<Sector> AIObjectiveTarget::GetTargetScene() const {
    if (TargetSceneObject)
        return TargetSceneObject->GetSector();
    return sector;
}

bool AIObjectiveTarget::GetIsValid() const {
    if (!GetTargetScene())
        return false;
    // A dock or gate target needs the object itself; for the other types a sector is enough.
    if (TargetType == WorldNavpointTargetType::Dock || TargetType == WorldNavpointTargetType::Gate)
        return static_cast<bool>(TargetSceneObject);
    return true;
}

bool AIObjectiveTarget::IsMovingTarget() const {
    return TargetSceneObject && !TargetSceneObject->IsStatic();
}

Ref<SceneObject> AIObjectiveTarget::GetTargetRootSceneObject() const {
    if (!TargetSceneObject)
        return {};
    const Ref<Unit> unit = TargetSceneObject.As<Unit>();
    if (!unit)
        return TargetSceneObject;
    // A unit without a root stands for itself, so the result is null only when no target is set.
    const Ref<Unit> root = unit->GetRootUnit();
    return root ? Ref<SceneObject>(root) : TargetSceneObject;
}

} // namespace gatewake
