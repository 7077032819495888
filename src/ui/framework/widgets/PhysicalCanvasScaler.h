#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Canvas;

/// Sizes the canvas on its object by the display's height in inches, so that the interface keeps its size on any
/// display.
class PhysicalCanvasScaler : public Component {
public:
    /// Screen pixels.
    float ReferenceScreenHeight = 720;
    /// The display height, in inches, at which the scale is 1 at the reference height.
    float TargetScreenHeightInches = 2.347441f;

    void Describe(Fields& fields) override;

    /// Inches; `TargetScreenHeightInches` when the display reports no density.
    float GetPhysicalHeight() const;
    float GetDesiredCanvasScaleFactor() const;
    void UpdateCanvasScaleFactor();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<Canvas> canvas;
    /// The screen size last applied, in pixels; at first the size at creation.
    int oldScreenX = 0;
    int oldScreenY = 0;
};

} // namespace gatewake
