/*
 * Overwrites parts of a transform in place: a random turn about the local y axis, a flattened
 * height or a full reset.
 */
#include "game/util/scene/TransformExtensions.h"

#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

namespace gatewake {

namespace {

constexpr float FullTurnDegrees = 360;

} // namespace

void TransformExtensions::SetRandomLocalYRotation(Transform& transform) {
    // The whole local rotation is replaced, so an earlier tilt about x or z is lost.
    transform.SetLocalRotation(Quat::Euler(0, Random::Shared().Range(0.f, FullTurnDegrees), 0));
}

void TransformExtensions::RemoveTranslationY(Transform& transform) {
    transform.SetPosition(transform.GetPosition().WithY(0));
}

void VarnExtensions::ToWorldOrigin(Transform& transform) {
    transform.SetPosition(Vec3::Zero);
    transform.SetRotation(Quat::Identity);
}

} // namespace gatewake
