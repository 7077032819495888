#pragma once

#include "platform/render/FlatBatch.h"
#include "platform/widgets/Widget.h"

#include <memory>

namespace gatewake {

/// The root of a tree of widgets, drawn into one flat batch. On the screen it is as high as `ReferenceHeight` canvas
/// pixels whatever the display's height, and as wide as the display's shape makes it; on a display narrower than
/// `KeptWidthAspect` it is as wide as that shape would make it, and taller instead. In the world it has a fixed size
/// and stands at its object's pose, and takes no clicks.
class Canvas : public Component {
public:
    /// Canvas pixels from the bottom of the screen to the top, on a display at least as wide as `KeptWidthAspect`.
    float ReferenceHeight = 720;
    /// Width to height: the narrowest shape that the canvas is laid out for. On a display narrower than this, such as
    /// a phone held upright, the canvas keeps the width this shape gives it and grows taller, so that nothing is laid
    /// out off the display's sides.
    double KeptWidthAspect = 4.0 / 3;
    /// Canvases are drawn and take clicks in rising order; equal ones in the order they were enabled.
    int Order = 0;
    bool InWorld = false;
    /// In the world: the canvas's size in canvas pixels, and how large one of them is.
    Vec2 WorldSize{256, 256};
    double WorldUnitsPerPixel = 0.01;
    /// In the world: how many texture pixels a canvas pixel gets, for sharp text up close.
    float WorldSharpness = 2;

    void Describe(Fields& fields) override;

    /// Display pixels to a canvas pixel.
    double GetScale() const;
    /// The canvas's own rectangle, in canvas pixels from its bottom left.
    Rect GetCanvasRect() const;
    FlatBatch* GetBatch() const { return batch.get(); }

    /// The active canvases, lowest first.
    static std::vector<Ref<Canvas>> GetAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool isNarrow() const;
    /// In canvas pixels, on a display narrower than `KeptWidthAspect`.
    double getNarrowestWidth() const;

    std::unique_ptr<FlatBatch> batch;
    int enabledSerial = 0;
};

/// Fades and locks a widget and everything below it. Groups nest: alphas multiply, and a locked group locks all
/// that is inside it.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    /// Whether the buttons and other controls inside take input. They are drawn as usual either way.
    bool Interactable = true;
    /// Whether the group's widgets stop clicks from reaching what lies under them.
    bool BlocksClicks = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
