/*
 * Works out a brightness from the angle between the object's forward axis and the way to the main
 * camera, and writes it to the mesh renderer's tint. It does so in LateUpdate with the renderer
 * found in Awake, and leaves the tint alone if either the renderer or the camera is missing.
 */
#include "platform/render/models/FacingFade.h"

#include "platform/core/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace gatewake {

GATEWAKE_COMPONENT(FacingFade);

void FacingFade::Describe(Fields& fields) {
    fields("BehindBrightness", BehindBrightness, Fraction);
    fields("HiddenBelow", HiddenBelow, Between(-1, 1));
    fields("WholeAbove", WholeAbove, Between(-1, 1));
    fields.Ordered("HiddenBelow", "WholeAbove");
}

float FacingFade::GetBrightness(const Vec3& towardsCamera) const {
    const double length = towardsCamera.Length();
    // A camera exactly at the object's place gives no direction, and dividing by the length would
    // fail.
    if (length <= 0)
        return 1;
    const double facing = Dot(GetTransform().GetForward(), towardsCamera / length);
    const auto shown = static_cast<float>(InverseLerp<double>(HiddenBelow, WholeAbove, facing));
    const float smooth = shown * shown * (3 - 2 * shown);
    // With the default values, a camera straight to the side has facing 0, so shown is 0.4, smooth
    // is 0.352 and the result about 0.42.
    return BehindBrightness + (1 - BehindBrightness) * smooth;
}

void FacingFade::Awake() {
    meshRenderer = GetComponent<MeshRenderer>();
}

void FacingFade::LateUpdate() {
    const Ref<Camera> camera = Camera::GetMain();
    if (!meshRenderer || !camera)
        return;
    const float brightness = GetBrightness(camera->GetTransform().GetPosition() - GetTransform().GetPosition());
    meshRenderer->Tint = Color{brightness, brightness, brightness, 1};
}

} // namespace gatewake
