/*
 * Turns a move definition into the group's target and completes on arrival if the definition says
 * so. resetTargetPosition picks between an object to follow and a fixed place in a sector, and
 * GetRelativePositionFromTarget chooses where around an object to stop. The static range and
 * direction helpers depend only on the group's id, so other objectives can use them for the same
 * spread.
 */
#include "game/ai/objectives/AIActiveMoveToObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

namespace gatewake {

namespace {

constexpr float FullTurnDegrees = 360;

/// Each target read as a unit, cast once for each target: a moving group places itself about its target in every
/// frame.
KeptCasts<Unit> targetUnits;

const StaticReset targetUnitsReset{[] { targetUnits.Clear(); }};

} // namespace

GATEWAKE_COMPONENT(AIActiveMoveToObjective);

Ref<MoveToObjective> AIActiveMoveToObjective::GetMoveToObjective() const {
    return moveDefinition.Of(GetObjectiveData());
}

// A new generator on each call is what makes the answer repeat: the same id gives the same first
// draw. One kept between calls would move the group's spot each time the target is reset.
float AIActiveMoveToObjective::GetDeploymentRange(const AIGroup& group) {
    Random random(static_cast<std::uint64_t>(group.UniqueId));
    return random.Range(MinDeploymentRange, MaxDeploymentRange);
}

Vec3 AIActiveMoveToObjective::GetDeploymentDirection(const AIGroup& group) {
    Random random(static_cast<std::uint64_t>(group.UniqueId));
    // Turning about the vertical axis alone keeps the spot level with the target, at any bearing
    // around it.
    return Quat::Euler(0, random.Value() * FullTurnDegrees, 0) * Vec3::Forward;
}

float AIActiveMoveToObjective::GetDeploymentRangeTarget() {
    return GetDeploymentRange(*GetGroup());
}

bool AIActiveMoveToObjective::IsValid() const {
    return GetMoveToObjective()->Target && GetMoveToObjective()->Target->IsValid();
}

void AIActiveMoveToObjective::update(float /*elapsedTime*/) {}

void AIActiveMoveToObjective::resetTargetPosition() {
    // A move that came without a place has none to head for; it is not valid, so it ends without one.
    if (!GetMoveToObjective()->Target)
        return;
    AIGroup& group = *GetGroup();
    const SceneTarget& sceneTarget = *GetMoveToObjective()->Target;
    // Taken before the target is set and written to afterwards, so it relies on the group changing
    // this same target in place.
    AIObjectiveTarget& groupTarget = group.GetTarget();
    if (const Ref<SceneObject> object = sceneTarget.GetTargetObject()) {
        group.SetTargetToSceneObject(this, *object);
        groupTarget.RelativeTargetPosition = GetRelativePositionFromTarget(*object);
        groupTarget.DockIfTargetUnitDocks = true;
    } else if (const Ref<Sector> sector = sceneTarget.GetTargetSector()) {
        group.SetTargetToScenePos(this, *sector, sceneTarget.GetTargetPosition());
    }
    // Zero or less leaves the threshold already in the group's target. The orientation flag below
    // is copied either way, so a false one also clears an earlier true.
    if (GetMoveToObjective()->ArrivalThreshold > 0)
        groupTarget.ArrivalThreshold = GetMoveToObjective()->ArrivalThreshold;
    groupTarget.MatchTargetOrienation = GetMoveToObjective()->MatchTargetOrientation;
}

Vec3 AIActiveMoveToObjective::GetRelativePositionFromTarget(const SceneObject& object) {
    const float radius = GetMoveToObjective()->Target->GetTargetRadius();
    // An object that is not a unit, such as another group, falls through to the last line. There a
    // radius of 25 gives a z of -(25 + 75) = -100, behind it.
    if (const Ref<Unit> unit = targetUnits.Of(object)) {
        if (unit->GetJumpGateComponent())
            return {0, 0, JumpGateOffset};
        // A target of radius 40 and a drawn range of 120 put the group 160 from its centre, on the
        // group's own bearing.
        return GetDeploymentDirection(*GetGroup()) * (GetDeploymentRangeTarget() + radius);
    }
    return {0, 0, -(radius + GroupTargetOffset)};
}

void AIActiveMoveToObjective::onGroupReachedTarget() {
    if (GetMoveToObjective()->CompleteOnReachTarget)
        OnComplete();
}

} // namespace gatewake
