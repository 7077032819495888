#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Widget.h"

#include <optional>

namespace gatewake {

class FlatBatch;

/// What a graphic needs to draw itself in the present layout pass.
struct Paint {
    FlatBatch& batch;
    /// From the widget's own space to the batch's pixels.
    Affine2 toBatch;
    Rect rect;
    float alpha = 1;
    /// Batch pixels to a canvas pixel.
    double pixelsPerUnit = 1;
};

/// Something drawn in its widget's rectangle, in component order and, across objects, in child order.
class Graphic : public Component {
public:
    /// Whether the graphic stops clicks from reaching what lies under it.
    bool BlocksClicks = true;

    void Describe(Fields& fields) override;

    virtual void Draw(const Paint& paint) = 0;
    /// What the play-through driver reads and matches; empty for a picture.
    virtual std::string GetShownText() const { return {}; }
    /// The colour it is drawn in, for a graphic that has one of its own: a label's text, an image's tint.
    virtual std::optional<Color> GetOwnColor() const { return std::nullopt; }
    /// Does nothing to a graphic without a colour of its own.
    virtual void SetOwnColor(const Color& /*value*/) {}
};

} // namespace gatewake
