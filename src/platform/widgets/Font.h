#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gatewake {

class Texture;

enum class FontStyle { Regular, Bold, Icons };

/// One character's picture in an atlas, in pixels from the pen's place on the baseline.
struct Glyph {
    Rect box;
    Rect uv;
    /// None for a character without a picture, such as a space.
    Ref<Texture> texture;
    bool hasPicture = false;
    double advance = 0;
};

/// A typeface at one size in display pixels, with its glyphs drawn on demand into atlas textures. A character that the
/// face lacks comes from the fallback face. Works the same without a renderer.
class Font {
public:
    /// Kept until the game is reset.
    static Font& Get(FontStyle style, int pixelSize);
    /// Changes when the fonts and their atlases are thrown away, so that text laid out before knows it is stale.
    static std::uint64_t GetGeneration();

    ~Font();

    const Glyph& GetGlyph(char32_t character);
    /// Pixels from one baseline to the next, and from a baseline up to the tallest letters.
    double GetLineHeight() const { return lineHeight; }
    double GetAscent() const { return ascent; }
    int GetPixelSize() const { return pixelSize; }

private:
    struct Face;
    struct Page;

    Font(FontStyle style, int pixelSize);
    Glyph render(char32_t character);
    /// Finds room for a bitmap, opening a new shared page when the last is full and a page of its own for a bitmap
    /// larger than a shared page. Returns the page and the corner.
    std::pair<Page*, Vec2> reserve(int width, int height);
    Page& addPage(int width, int height);

    int pixelSize = 0;
    double lineHeight = 0;
    double ascent = 0;
    std::unique_ptr<Face> face;
    std::unique_ptr<Face> fallback;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Page>> pages;
    /// The shared page that small glyphs are packed into; none until the first.
    Page* shelfPage = nullptr;
};

} // namespace gatewake
