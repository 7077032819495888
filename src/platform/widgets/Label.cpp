#include "platform/widgets/Label.h"

#include "platform/render/FlatBatch.h"
#include "platform/render/Texture.h"

#include <array>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Text", Text);
    fields("Size", Size);
    fields("Bold", Bold);
    fields("Icon", Icon);
    fields("Color", color);
    fields("Rich", Rich);
    fields("Wrap", Wrap);
    fields("Ellipsis", Ellipsis);
    fields("Align", Align);
    fields("VerticalAlign", VerticalAlign);
}

TextStyle Label::GetStyle() const {
    return {Size, Bold, Icon, color, Rich, Wrap, Ellipsis, Align, VerticalAlign};
}

Vec2 Label::MeasurePreferred(double width, double pixelsPerUnit) const {
    return TextLayout::Measure(Text, GetStyle(), Wrap ? width : -1, pixelsPerUnit);
}

void Label::Draw(const Paint& paint) {
    layout = TextLayout::Make(Text, GetStyle(), paint.rect.Size(), paint.pixelsPerUnit);
    // Upright text starts on a whole pixel, so that its glyphs are not blurred.
    Affine2 toBatch = paint.toBatch * Affine2::Translation(paint.rect.Min());
    if (toBatch.IsAxisAligned())
        toBatch.origin = {std::round(toBatch.origin.x), std::round(toBatch.origin.y)};
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        const Rect& box = glyph.box;
        const std::array<Vec2, 4> corners{toBatch.Apply(box.Min()), toBatch.Apply({box.Max().x, box.y}),
                                          toBatch.Apply(box.Max()), toBatch.Apply({box.x, box.Max().y})};
        const Rect& uv = glyph.uv;
        const std::array<Vec2, 4> uvs{uv.Min(), Vec2(uv.Max().x, uv.y), uv.Max(), Vec2(uv.x, uv.Max().y)};
        paint.batch.AddQuad(corners, uvs, glyph.color * Color{1, 1, 1, paint.alpha}, glyph.texture.Get());
    }
}

} // namespace gatewake
