/*
 * Sizes an in-world canvas each frame from its distance to the main camera, writing the result to
 * the Canvas that Awake looked up.
 */
#include "platform/widgets/WorldCanvasScaler.h"

#include "platform/core/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Canvas.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(WorldCanvasScaler);

namespace {

/// The view height that the screen sizes are given for.
constexpr double ReferenceViewHeight = 720;

} // namespace

void WorldCanvasScaler::Describe(Fields& fields) {
    fields("WorldUnitsPerPixel", WorldUnitsPerPixel, Positive);
    fields("MinScreenPixels", MinScreenPixels, Positive);
    fields("MaxScreenPixels", MaxScreenPixels, Positive);
    // GetWorldUnitsPerPixel passes these two to std::clamp, which needs the lower limit first.
    fields.Ordered("MinScreenPixels", "MaxScreenPixels");
}

double WorldCanvasScaler::GetWorldUnitsPerPixel(double distance, double fieldOfViewDegrees) const {
    // At 90 degrees and distance 720 this is 2, so the default limits become 0.4 and 1.2 and 0.25
    // is raised to 0.4.
    const double worldPerScreenPixel =
        2 * distance * std::tan(fieldOfViewDegrees * DegreesToRadians / 2) / ReferenceViewHeight;
    return std::clamp(WorldUnitsPerPixel, MinScreenPixels * worldPerScreenPixel, MaxScreenPixels * worldPerScreenPixel);
}

void WorldCanvasScaler::Awake() {
    canvas = GetComponent<Canvas>();
}

void WorldCanvasScaler::LateUpdate() {
    const Ref<Camera> camera = Camera::GetMain();
    if (!canvas || !camera)
        return;
    // At least 1, so that both limits stay above zero when the camera reaches the canvas.
    const double distance = std::max(Distance(camera->GetTransform().GetPosition(), GetTransform().GetPosition()), 1.0);
    canvas->WorldUnitsPerPixel = GetWorldUnitsPerPixel(distance, camera->FieldOfView);
}

} // namespace gatewake
