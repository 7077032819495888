#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Theme.h"

namespace gatewake {

/// Text in its widget's rectangle: wrapped, or cut off at an ellipsis, and never drawn past the rectangle's edges.
/// Text without an ellipsis that runs past the sides is clipped to them. Its text's size is its preferred size.
class Label : public Graphic, public SizeSource {
public:
    std::string Text;
    float Size = Theme::BodySize;
    bool Bold = false;
    /// Draws the characters from the icon font.
    bool Icon = false;
    Color color = Theme::Text;
    bool Rich = true;
    bool Wrap = true;
    bool Ellipsis = true;
    TextAlign Align = TextAlign::Start;
    TextAlign VerticalAlign = TextAlign::Centre;
    /// Canvas pixels by which the text is slid to the left, so that a text field keeps its caret in sight.
    double Scroll = 0;

    Label() { BlocksClicks = false; }

    void Describe(Fields& fields) override;
    std::optional<Color> GetOwnColor() const override { return color; }
    void SetOwnColor(const Color& value) override { color = value; }
    void Draw(const Paint& paint) override;
    std::string GetShownText() const override { return Rich ? TextLayout::StripTags(Text) : Text; }
    Vec2 MeasurePreferred(double width, double pixelsPerUnit) const override;

    TextStyle GetStyle() const;
    /// The text as it was last drawn.
    const TextLayout& GetLayout() const { return layout; }

private:
    /// What a layout was made from. A label that has not changed is not laid out again, which keeps a long list
    /// cheap in the frames where nothing happens.
    struct LayoutInputs {
        std::string text;
        TextStyle style;
        /// The box for a drawn layout; the width alone for a measure.
        Vec2 box{-1, -1};
        double pixelsPerUnit = 0;
        std::uint64_t fontGeneration = 0;

        bool Matches(const Label& label, Vec2 newBox, double newPixelsPerUnit) const;
        void Take(const Label& label, Vec2 newBox, double newPixelsPerUnit);
    };

    TextLayout layout;
    LayoutInputs laidOut;
    mutable LayoutInputs measuredFrom;
    mutable Vec2 measured;
};

} // namespace gatewake
