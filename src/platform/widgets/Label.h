#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Theme.h"

namespace gatewake {

/// Text in its widget's rectangle: wrapped, or cut off at an ellipsis, and never drawn past the rectangle's edges.
/// Its text's size is its preferred size.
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

    Label() { BlocksClicks = false; }

    void Describe(Fields& fields) override;
    void Draw(const Paint& paint) override;
    std::string GetShownText() const override { return TextLayout::StripTags(Text); }
    Vec2 MeasurePreferred(double width, double pixelsPerUnit) const override;

    TextStyle GetStyle() const;
    /// The text as it was last drawn.
    const TextLayout& GetLayout() const { return layout; }

private:
    TextLayout layout;
};

} // namespace gatewake
