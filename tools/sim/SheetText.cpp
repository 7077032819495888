/*
 * Walks a pen along the baseline, one glyph per byte of text, and passes every pixel of each
 * glyph's box to the callback. Pixels with zero coverage are passed too, so the callback has to
 * cope with them.
 */
#include "SheetText.h"

#include "platform/render/Texture.h"

#include <cmath>

namespace gatewake {

namespace {

void plotGlyph(const Glyph& glyph, double pen, int baseline, const std::function<void(int, int, float)>& plot) {
    const Texture& atlas = *glyph.texture;
    const int w = static_cast<int>(std::lround(glyph.box.width));
    const int h = static_cast<int>(std::lround(glyph.box.height));
    // The glyph's corner is stored as a fraction of the atlas: 0.25 of a 512-pixel width is column
    // 128.
    const int u0 = static_cast<int>(std::lround(glyph.uv.x * atlas.GetWidth()));
    const int v0 = static_cast<int>(std::lround(glyph.uv.y * atlas.GetHeight()));
    // The glyph's box and its place in the atlas count up from the bottom; the sheet counts down.
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            const float coverage = atlas.GetPixel(u0 + column, v0 + row).a;
            // Only the drawn position is rounded, while the pen keeps its fraction, so rounding
            // errors don't add up along the line.
            const int px = static_cast<int>(std::lround(pen + glyph.box.x)) + column;
            const int py = baseline - static_cast<int>(std::lround(glyph.box.y)) - row;
            plot(px, py, coverage);
        }
}

} // namespace

void ForEachTextPixel(const std::string& text, FontStyle style, int pixelSize, int x, int baseline,
                      const std::function<void(int, int, float)>& plot) {
    Font& font = Font::Get(style, pixelSize);
    double pen = x;
    for (const char character : text) {
        // Without the cast, bytes above 127 would turn negative where char is signed.
        const Glyph& glyph = font.GetGlyph(static_cast<unsigned char>(character));
        if (glyph.hasPicture && glyph.texture)
            plotGlyph(glyph, pen, baseline, plot);
        // Advances even when nothing was drawn, so a glyph without a picture still takes up its
        // width.
        pen += glyph.advance;
    }
}

} // namespace gatewake
