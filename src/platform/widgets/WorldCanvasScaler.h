#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Canvas;

/// Keeps what an in-world canvas shows readable from any distance: each frame it sizes the canvas's pixels from
/// `WorldUnitsPerPixel`, but never smaller on screen than `MinScreenPixels` nor larger than `MaxScreenPixels`, so
/// that marks in the world neither vanish far off nor swell when the camera comes close. Screen sizes are in pixels
/// of a view 720 high, so that the canvas keeps its share of a taller display.
class WorldCanvasScaler : public Component {
public:
    /// World units to a canvas pixel between the two limits.
    double WorldUnitsPerPixel = 0.25;
    /// Screen pixels to a canvas pixel, at the least and at the most.
    double MinScreenPixels = 0.2;
    double MaxScreenPixels = 0.6;

    void Describe(Fields& fields) override;

    /// The world units to a canvas pixel for a canvas at that distance from a camera with that field of view.
    double GetWorldUnitsPerPixel(double distance, double fieldOfViewDegrees) const;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Canvas> canvas;
};

} // namespace gatewake
