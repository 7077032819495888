/*
 * Keeps the local pose as the truth and works out the world pose only when it is read. Each local
 * setter first notes where the object stood before the physics step, then changes the local pose,
 * then marks the world pose stale here and below. World setters convert into the parent's space
 * and go through the local ones, so they follow the same order. The drawn pose is computed apart
 * from both and never stored.
 */
#include "platform/scene/Transform.h"

#include "platform/core/Time.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace gatewake {

namespace {

/// A zero scale has no inverse; what stands inside it collapses to the origin.
double divideOrZero(double value, double divisor) {
    return divisor != 0 ? value / divisor : 0;
}

Vec3 divide(const Vec3& value, const Vec3& divisor) {
    return {divideOrZero(value.x, divisor.x), divideOrZero(value.y, divisor.y), divideOrZero(value.z, divisor.z)};
}

/// Below this squared distance a target stands where the object is, and gives no direction.
constexpr double MinLookDistanceSquared = 1e-12;

} // namespace

Vec3 Pose::InverseTransformPoint(const Vec3& point) const {
    // Undoes `TransformPoint` in reverse: move, then rotation, then scale. With position 10, scale
    // 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
    return divide(rotation.Inverse() * (point - position), scale);
}

Pose Pose::operator*(const Pose& inner) const {
    return {TransformPoint(inner.position), rotation * inner.rotation, gatewake::Scale(scale, inner.scale)};
}

Transform::Transform(GameObject& owner) : owner(owner) {
    // Made during a step, it has no earlier pose to be smoothed from.
    if (Time::IsInFixedStep())
        SkipInterpolation();
}

void Transform::SetLocalPose(const Pose& pose) {
    beforeMove();
    local = pose;
    invalidateWorld();
}

void Transform::SetLocalPosition(const Vec3& position) {
    beforeMove();
    local.position = position;
    invalidateWorld();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    beforeMove();
    local.rotation = rotation;
    invalidateWorld();
}

void Transform::SetLocalScale(const Vec3& scale) {
    beforeMove();
    local.scale = scale;
    invalidateWorld();
}

void Transform::SetPosition(const Vec3& position) {
    const GameObject* parent = owner.parent;
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const GameObject* parent = owner.parent;
    SetLocalRotation(parent ? parent->transform.GetRotation().Inverse() * rotation : rotation);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = target - GetPosition();
    // The bound is on the squared length, so it stands for a distance of one millionth of a unit.
    if (direction.SqrLength() < MinLookDistanceSquared)
        return;
    SetRotation(Quat::LookRotation(direction, up));
}

Pose Transform::GetDrawPose() const {
    Pose drawn = local;
    // Only a move in the latest step is blended, and not if that step was marked as a jump. Going
    // from 0 to 4 with a step fraction of 0.25, the object is drawn at 1.
    const bool isSmoothed = movedInStep == Time::StepCount() && jumpedInStep != movedInStep;
    if (isSmoothed) {
        const double t = std::clamp(Time::StepFraction(), 0.0, 1.0);
        drawn.position = Lerp(positionBeforeStep, local.position, t);
        drawn.rotation = Lerp(rotationBeforeStep, local.rotation, t);
    }
    const GameObject* parent = owner.parent;
    // Uses the parent's drawn pose rather than its world pose, so that a child stays attached to a
    // parent that is itself shown part of the way.
    return parent ? parent->transform.GetDrawPose() * drawn : drawn;
}

void Transform::SkipInterpolation() {
    jumpedInStep = Time::StepCount();
}

void Transform::beforeMove() {
    // A move outside a physics step is shown at once.
    if (!Time::IsInFixedStep()) {
        movedInStep = -1;
        return;
    }
    // Only the first move in a step records the start. Moving from 0 to 1 and then to 3 keeps 0;
    // recording again would blend from 1.
    if (movedInStep == Time::StepCount())
        return;
    positionBeforeStep = local.position;
    rotationBeforeStep = local.rotation;
    movedInStep = Time::StepCount();
}

void Transform::invalidateWorld() {
    // A stale pose has stale poses below it, and its watchers have heard since it was last read.
    if (isWorldStale)
        return;
    // Marked before the watchers are told, so that one that reads the pose at once gets it from
    // the new local pose and not from the cache.
    isWorldStale = true;
    owner.notifyMoved();
    if (!hasFreshChildren)
        return;
    hasFreshChildren = false;
    for (GameObject* child : owner.children)
        child->transform.invalidateWorld();
}

void Transform::refreshWorld() const {
    const GameObject* parent = owner.parent;
    if (parent) {
        // `GetPose` refreshes stale parents up to the root first. A fresh child therefore has a
        // fresh parent with `hasFreshChildren` set, which is what lets `invalidateWorld` stop
        // early.
        world = parent->transform.GetPose() * local;
        parent->transform.hasFreshChildren = true;
    } else {
        world = local;
    }
    isWorldStale = false;
}

void Transform::setWorldPose(const Pose& pose) {
    const GameObject* parent = owner.parent;
    if (!parent) {
        SetLocalPose(pose);
        return;
    }
    const Pose& above = parent->transform.GetPose();
    // The inverse of the product in `refreshWorld`: a world scale of 6 under a parent's 2 is
    // stored as 3. On an axis where the parent's scale is 0, the local scale becomes 0.
    SetLocalPose({above.InverseTransformPoint(pose.position), above.rotation.Inverse() * pose.rotation,
                  divide(pose.scale, above.scale)});
}

} // namespace gatewake
