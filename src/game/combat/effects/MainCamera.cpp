/*
 * Keeps the camera's vertical field of view fitted to the display and places the camera with the
 * current shake offset. Start fetches the sibling components and records the authored field of
 * view, which Update takes as its base each frame. The shake shows only through SetPosition, which
 * reads the offset at the moment of the call.
 */
#include "game/combat/effects/MainCamera.h"

#include "game/combat/effects/ShakeModule.h"
#include "platform/core/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(MainCamera);

namespace {

constexpr float AspectTolerance = 0.001f;

} // namespace

void MainCamera::SetPosition(const Vec3& worldPosition) {
    const ShakeModule* shake = cameraShake.Get();
    GetTransform().SetPosition(shake ? worldPosition + shake->CurrentOffset : worldPosition);
}

void MainCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("KeptWidthAspect", KeptWidthAspect);
}

void MainCamera::Start() {
    cameraShake = GetComponent<ShakeModule>();
    camera = GetComponent<Camera>();
    if (camera)
        fieldOfView = camera->FieldOfView;
}

void MainCamera::Update() {
    if (!camera)
        camera = GetComponent<Camera>();
    if (!camera || fieldOfView <= 0)
        return;
    // A display within a thousandth of the aspect, such as 1280x720 against 1.7778, is of that shape.
    const float aspect = camera->GetAspect();
    if (KeptWidthAspect <= 0 || aspect >= KeptWidthAspect - AspectTolerance) {
        camera->FieldOfView = fieldOfView;
        return;
    }
    // Half the view's width is tan(half angle) times aspect, so holding it fixed scales the
    // tangent: 60 degrees kept from 1.7778 becomes about 75.2 at 1.3333.
    const double halfHeight = std::tan(fieldOfView * DegreesToRadians / 2) * KeptWidthAspect / aspect;
    camera->FieldOfView = static_cast<float>(2 * std::atan(halfHeight) / DegreesToRadians);
}

} // namespace gatewake
