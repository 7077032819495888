#pragma once

// The renderer's step that draws planets, kept apart from the frame's other steps because it has shaders of its own.

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Layer.h"

namespace gatewake {

struct SceneLighting;

/// What the planets need of a camera's view: positions reach the GPU relative to `position`.
struct PlanetView {
    Vec3 position;
    Quat rotation;
    const float* viewProjection = nullptr;
    LayerMask mask;
    const SceneLighting* lighting = nullptr;
};

/// Draws every enabled planet that the view's mask sees: the bodies with their depth, then their atmospheres and
/// rings over them. Call after the sky, so that the glow of the air lies on it.
void DrawPlanets(const PlanetView& view);

/// The programs and states that planets draw with, one a step: the body of each surface, the air and the ring.
constexpr int PlanetWarmUpSteps = 6;
/// Readies one of them for the first planet to come into view, drawing nothing into the framebuffer that is bound.
void WarmUpPlanets(int step);

} // namespace gatewake
