/*
 * Draws text as one quad per glyph from a cached layout. Measuring and drawing keep separate
 * caches, each with a record of the inputs it was made from, and redo the work when that record no
 * longer matches. Sliding the text by `Scroll` only moves the quads, so it needs no new layout.
 */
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
    // Both caches compare this style, so a setting that affects the layout must be included here
    // or a change to it would leave stale text.
    return {Size, Bold, Icon, color, Rich, Wrap, Ellipsis, Align, VerticalAlign};
}

bool Label::LayoutInputs::Matches(const Label& label, Vec2 newBox, double newPixelsPerUnit) const {
    // A fresh record has a scale of 0, so it matches no real scale and the first use does the
    // work.
    return fontGeneration == Font::GetGeneration() && pixelsPerUnit == newPixelsPerUnit && box == newBox &&
           style == label.GetStyle() && text == label.Text;
}

void Label::LayoutInputs::Take(const Label& label, Vec2 newBox, double newPixelsPerUnit) {
    text = label.Text;
    style = label.GetStyle();
    box = newBox;
    pixelsPerUnit = newPixelsPerUnit;
    fontGeneration = Font::GetGeneration();
}

Vec2 Label::MeasurePreferred(double width, double pixelsPerUnit) const {
    // Without wrapping the width does not matter, and -1 in its place keeps the measure cached
    // while the width changes.
    const Vec2 box{Wrap ? width : -1, -1};
    if (!measuredFrom.Matches(*this, box, pixelsPerUnit)) {
        measured = TextLayout::Measure(Text, GetStyle(), box.x, pixelsPerUnit);
        measuredFrom.Take(*this, box, pixelsPerUnit);
    }
    return measured;
}

void Label::Draw(const Paint& paint) {
    if (!laidOut.Matches(*this, paint.rect.Size(), paint.pixelsPerUnit)) {
        layout = TextLayout::Make(Text, GetStyle(), paint.rect.Size(), paint.pixelsPerUnit);
        laidOut.Take(*this, paint.rect.Size(), paint.pixelsPerUnit);
    }
    // Upright text starts on a whole pixel, so that its glyphs are not blurred.
    Affine2 toBatch = paint.toBatch * Affine2::Translation(paint.rect.Min() - Vec2(Scroll, 0));
    if (toBatch.IsAxisAligned())
        toBatch.origin = {std::round(toBatch.origin.x), std::round(toBatch.origin.y)};
    // The clip uses the widget's own transform, without `Scroll`, so it stays put while the text
    // slides beneath it.
    const bool clips = !layout.isTruncated && (Scroll != 0 || layout.size.x > paint.rect.width);
    if (clips)
        paint.batch.PushClip(paint.toBatch.Bound(paint.rect));
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        const Rect& box = glyph.box;
        const std::array<Vec2, 4> corners{toBatch.Apply(box.Min()), toBatch.Apply({box.Max().x, box.y}),
                                          toBatch.Apply(box.Max()), toBatch.Apply({box.x, box.Max().y})};
        const Rect& uv = glyph.uv;
        const std::array<Vec2, 4> uvs{uv.Min(), Vec2(uv.Max().x, uv.y), uv.Max(), Vec2(uv.x, uv.Max().y)};
        paint.batch.AddQuad(corners, uvs, glyph.color * Color{1, 1, 1, paint.alpha}, glyph.texture.Get());
    }
    // Must mirror the push above, or the clip would also apply to what is drawn next.
    if (clips)
        paint.batch.PopClip();
}

} // namespace gatewake
