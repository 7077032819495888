/*
 * Makes a pilot give way to units and mines, leave a dock when its group moves on, and tell
 * whether it is in another sector than its group. Unit requests and mine checks both end in
 * StartAvoidTarget, which stores the target, distance, kind and deadline. UpdateAvoidTarget then
 * turns that state into an Avoid navpoint on each call, until time, distance or bearing ends it.
 * One avoidance is held at a time: a unit's request is dropped while one runs, whereas a mine
 * replaces it.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/AIObjectiveTarget.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace gatewake {

namespace {

/// Degrees either side of the nose within which a unit asking for room is avoided.
constexpr float AvoidRequestMaxBearing = 35;
/// Degrees either side of the nose beyond which a normal avoidance ends while the pilot has somewhere to go.
constexpr float AvoidNoseConeBearing = 90;
/// Seconds an avoidance of a unit lasts, at least and at most.
constexpr float MinAvoidUnitDuration = 2;
constexpr float MaxAvoidUnitDuration = 10;
/// Degrees of turn in which the avoidance time is measured.
constexpr float AvoidUnitTurnDegrees = 180;
/// A waypoint this many display radii from the asking unit counts as overlapping it.
constexpr float WaypointOverlapRadiusMultiplier = 1.5f;
/// World units ahead of the unit the avoid navpoint is put.
constexpr double AvoidNavpointDistance = 1000;
constexpr float AvoidNavpointThrottleDotThreshold = 0.1f;
/// Seconds of fuel a mine needs left to be a danger.
constexpr float MinMineRemainingFuelTime = 1;
/// Seconds a mine is avoided at most.
constexpr float MineAvoidDuration = 20;

} // namespace

// Avoidance.

void AIUnitController::RequestAvoidUnit(Unit& requestingUnit, float minDistance, float maxDistance) {
    (void)minDistance;
    // A leader does not give way to units its own group controls. The group lists component
    // holders, so those are compared, not the units.
    if (IsGroupLeader() && requestingUnit.GetComponents() && aiGroup) {
        const auto& members = aiGroup->GetControlledUnitComponents();
        if (std::find(members.begin(), members.end(), requestingUnit.GetComponents()) != members.end())
            return;
    }
    // A running avoidance is kept, so repeated requests neither push back its deadline nor switch
    // it to another unit.
    if (!IsEnabled() || avoidTarget)
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit || !unit->IsActiveInEngine())
        return;
    // Tested before the bearing, so it applies wherever the asking unit lies. That unit occupies
    // the place the pilot is heading for, and steering away would keep the pilot from arriving;
    // the navpoint counts as reached instead.
    if (navpointType == NavpointType::Group && aiGroup &&
        (IsGroupWaypointAt(requestingUnit) || IsFormationPlaceWaitedForIn(requestingUnit))) {
        ArrivedAtGroupNavpoint();
        return;
    }
    if (!(std::abs(unit->GetLocalYBearingTo(requestingUnit.GetTransform().GetPosition())) < AvoidRequestMaxBearing))
        return;
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    const float ringRadius = unitClass ? unitClass->GetShieldRingRadius() : 0;
    const float turnRate = unitClass ? unitClass->GetTurnRate() : 0;
    // The time for a half turn: 45 degrees a second gives 180 / 45 = 4 seconds, 120 gives 1.5,
    // raised to 2, and 10 gives 18, cut to 10. A turn rate of 0 takes the maximum and is never
    // divided by.
    const float duration = turnRate > 0
                               ? Clamp(AvoidUnitTurnDegrees / turnRate, MinAvoidUnitDuration, MaxAvoidUnitDuration)
                               : MaxAvoidUnitDuration;
    // The ring radius is the pilot's own: with a ring of 20 and a maxDistance of 50, the avoidance
    // ends beyond 70 units.
    StartAvoidTarget(requestingUnit.GetGameObject(), ringRadius + maxDistance, duration, AIAvoidType::Normal);
}

// Needs aiGroup to be set; RequestAvoidUnit checks it before calling.
bool AIUnitController::IsGroupWaypointAt(const Unit& requestingUnit) const {
    const std::optional<WorldNavpoint> waypoint = aiGroup->GetCurrentWaypoint();
    if (!waypoint)
        return false;
    // A waypoint with an object is decided by identity alone; the position counts only for one
    // without.
    if (waypoint->TargetSceneObject)
        return &waypoint->TargetSceneObject->GetGameObject() == &requestingUnit.GetGameObject();
    // Without the null test, a waypoint and a unit that both lack a sector would match.
    return waypoint->sector && waypoint->sector == requestingUnit.GetSector() &&
           requestingUnit.OverlapsPosition(waypoint->Position, WaypointOverlapRadiusMultiplier);
}

// While the anchor stands still and the group waits for its pilots, a formation place inside the unit that asks for
// room can never be reached (places are laid out round the anchor whatever lies there, as beside a station its wing
// has just left); the pilot is as near its place as it gets, and waiting on it would hold the group for good.
bool AIUnitController::IsFormationPlaceWaitedForIn(const Unit& requestingUnit) const {
    const AIGroupState state = aiGroup->GetCurState();
    const bool anchorWaits =
        state == AIGroupState::Regrouping ||
        (state == AIGroupState::MoveToTarget && aiGroup->GetTarget().waitingForLeaderToReachNavPoint);
    const Ref<Unit> unit = GetPilottedUnit();
    // The navpoint holds a group place only while its type is Group, since UpdateAvoidTarget
    // overwrites it; the caller tests the type first.
    return anchorWaits && unit && unit->GetSector() == requestingUnit.GetSector() &&
           requestingUnit.OverlapsPosition(navpoint.Position, WaypointOverlapRadiusMultiplier);
}

// Does not look for a running avoidance. Distance, kind and deadline are renewed even for the same
// target, so a mine found again gets its full time anew.
void AIUnitController::StartAvoidTarget(GameObject& target, float distance, float duration, AIAvoidType type) {
    SetAvoidTarget(&target);
    avoidDistance = distance;
    avoidType = type;
    avoidTimeout = Time::Now() + duration;
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Avoiding: {1}", ToString(), target.GetName()), &GetGameObject(), 1);
}

// The target alone tells whether an avoidance runs; distance, kind and deadline keep their old
// values after it is cleared.
void AIUnitController::SetAvoidTarget(GameObject* value) {
    if (avoidTarget == value)
        return;
    avoidTarget = Ref<GameObject>(value);
}

void AIUnitController::UpdateAvoidTarget() {
    if (!avoidTarget)
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit)
        return;
    const Vec3 unitPosition = unit->GetTransform().GetPosition();
    const Vec3 targetPosition = avoidTarget->GetTransform().GetPosition();
    const Vec3 away = unitPosition - targetPosition;
    // Clearing the target leaves navpointType as it was, so it can still be Avoid from an earlier
    // call.
    if (Time::Now() > avoidTimeout || away.Length() > avoidDistance) {
        SetAvoidTarget(nullptr);
        return;
    }
    // A normal avoidance is over once the target is abeam or behind. A quick one, used for mines,
    // ignores the bearing and runs until distance or time ends it. The Avoid type set below also
    // counts as having somewhere to go.
    if (avoidType == AIAvoidType::Normal && navpointType != NavpointType::None &&
        !(std::abs(unit->GetLocalYBearingTo(targetPosition)) < AvoidNoseConeBearing)) {
        SetAvoidTarget(nullptr);
        return;
    }
    navpointType = NavpointType::Avoid;
    // Straight away from the target and recomputed on each call, so the point keeps moving ahead
    // of the ship and is not one to stop at. With the ship at x 30 and the target at x 10, it lies
    // at x 1030.
    navpoint.Position = (unitPosition + away.Normalized() * AvoidNavpointDistance).WithY(0);
    navpoint.Arrive = false;
    navpoint.ThrottleDotThreshold = AvoidNavpointThrottleDotThreshold;
}

void AIUnitController::UpdateMineAvoidance() {
    const double now = Time::Now();
    if (!(now > nextMineAvoidUpdate))
        return;
    const float efficiency = controllerProfile ? controllerProfile->CombatEfficiency : 0;
    // Set before the search, so a check that finds nothing also waits. Efficiency 0.5 gives 1.125
    // seconds; a pilot without a profile waits the full 2.
    nextMineAvoidUpdate = now + Lerp(maxMineAvoidCheckInterval, minMineAvoidCheckInterval, efficiency);
    const Ref<Projectile> mine = GetAvoidMine();
    if (!mine || !mine->projectileClass || !mine->projectileClass->explosionClass || !engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const float blastRadius = mine->projectileClass->explosionClass->MaxDistance;
    // The multiplier decides for small blasts and the added margin caps large ones. With a margin
    // of 100 and a multiplier of 3, a radius of 20 gives 60, while a radius of 80 gives 180
    // instead of 240.
    const float distance =
        std::min(settings.AIMaxMineAvoidDist + blastRadius, settings.AIMineSafeDistanceMultiplier * blastRadius);
    StartAvoidTarget(mine->GetGameObject(), distance, MineAvoidDuration, AIAvoidType::Quick);
}

Ref<Projectile> AIUnitController::GetAvoidMine() const {
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!unit || !controller || !engine)
        return {};
    const GameSettings& settings = engine->GetGameSettings();
    const Vec3 unitPosition = unit->GetTransform().GetPosition();
    const Ref<Rigidbody> body = GetUnitRigidBody();
    // Without a body the velocity is zero, so the present position is tested.
    const Vec3 velocity = body ? body->GetVelocity() : Vec3();
    // The cache is shared, so only the first count entries belong to this query.
    const int count = Physics::OverlapSphere(unitPosition, settings.AIMineAvoidanceCheckDistance, controller->MineMask,
                                             std::span<Ref<Collider>>(EngineWQD::ColliderCache));
    Ref<Projectile> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        if (!collider)
            continue;
        const Ref<Projectile> projectile = collider->GetComponentInParent<Projectile>();
        if (!projectile || !projectile->projectileClass || !projectile->projectileClass->explosionClass)
            continue;
        const float remaining = projectile->GetRemainingTimeBeforeFuelDepletionAtMaxMoveSpeed();
        if (!(remaining > MinMineRemainingFuelTime))
            continue;
        // Where the ship will be when the mine's fuel runs out, against where the mine is now: at
        // 40 units a second and 3 seconds of fuel, 120 units ahead.
        const Vec3 predicted = unitPosition + velocity * remaining;
        const float r = Maths::HorizontalDistance(predicted, projectile->GetTransform().GetPosition());
        const float safeDistance =
            projectile->projectileClass->explosionClass->MaxDistance * settings.AIMineSafeDistanceMinMultiplier;
        // Each mine is held to its own safe distance before the nearest is chosen. One at 50 with
        // a safe distance of 60 is a danger; one at 30 with a safe distance of 20 is not, though
        // nearer.
        if (r < safeDistance && r < nearestDistance) {
            nearest = projectile;
            nearestDistance = r;
        }
    }
    return nearest;
}

// Docking.

void AIUnitController::SetDockCooldownTime() {
    if (!engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const Ref<Unit> unit = GetPilottedUnit();
    const bool ownedByPlayer = unit && unit->IsOwnedByPlayer();
    // Stores a deadline that starts at 0, so a pilot that was never given a cooldown may undock at
    // once.
    dockCoolDownTime =
        Time::Now() + (ownedByPlayer ? settings.AIDockPlayerOwnedMinCoolDownTime : settings.AIDockMinCoolDownTime);
}

bool AIUnitController::DockCooldownElapsed() const {
    return Time::Now() > dockCoolDownTime;
}

void AIUnitController::UndockForGroupNavpointWhenPossible() {
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!aiGroup || !holder || !unit || !unit->IsDocked() || !(Time::Now() > dockCoolDownTime))
        return;
    const AIObjectiveTarget& target = aiGroup->GetTarget();
    if (target.TargetType == WorldNavpointTargetType::Dock) {
        const Ref<Unit> dockUnit = target.TargetSceneObject ? target.TargetSceneObject.As<Unit>() : Ref<Unit>();
        const Ref<Unit> dockRoot = dockUnit ? dockUnit->GetRootUnit() : Ref<Unit>();
        // The group wants to be at the dock the ship is already in, so it stays. Comparing root
        // units also covers a dock target that is part of a larger unit.
        if (dockUnit && dockRoot && dockRoot == unit->GetRootUnit())
            return;
    }
    holder->UndockIfDocked();
    // Done after undocking, so the group is placed at the leader's position once it has been
    // released.
    if (IsGroupLeader())
        aiGroup->SetGroupPositionAtLeader();
}

// Regrouping.

bool AIUnitController::CheckIfSeparatedFromGroup() const {
    if (!aiGroup || aiGroup->GetCurState() == AIGroupState::EnteringGate)
        return false;
    const Ref<Sector> groupSector = aiGroup->GetSector();
    // A group without a sector separates nobody, but a pilot without one counts as separated from
    // a group that has one.
    return groupSector && GetSector() != groupSector;
}

} // namespace gatewake
