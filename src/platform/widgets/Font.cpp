/*
 * Rasterises characters with FreeType when they are first asked for and packs them into alpha
 * textures. Fonts sit in a shared table by style and size, each with its own faces, glyph cache
 * and pages. A cache miss picks a face, loads the glyph, reserves a spot on a page and copies the
 * pixels there. A reset empties the table and raises the generation counter, so a Font or Glyph
 * reference must not be held across it.
 */
#include "platform/widgets/Font.h"

#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

namespace gatewake {

namespace {

/// Shared atlas pages are square, of this many pixels a side. A glyph too large for one, as large text on a tall
/// display gives, has a page of its own that fits it.
constexpr int PageSize = 512;
/// Empty pixels around each glyph, so that filtering never reads a neighbour.
constexpr int GlyphGap = 1;

FT_Library library() {
    // Made on the first call and never released, so faces still open at exit can be closed. After
    // a throw the static stays unset and the next call tries again.
    static FT_Library shared = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("FreeType cannot start.");
        return made;
    }();
    return shared;
}

const char* fontFile(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return GATEWAKE_FONT_BOLD;
    case FontStyle::Icons:
        return GATEWAKE_FONT_ICONS;
    default:
        return GATEWAKE_FONT_REGULAR;
    }
}

std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts;
std::uint64_t generation = 0;

const StaticReset reset{[] {
    fonts.clear();
    ++generation;
}};

} // namespace

struct Font::Face {
    FT_Face face = nullptr;

    Face(const char* file, int pixelSize) {
        if (FT_New_Face(library(), file, 0, &face) != 0)
            throw std::runtime_error(Format("The font {0} cannot be read.", file));
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    }

    ~Face() { FT_Done_Face(face); }
};

/// An atlas texture whose glyphs stand on shelves, filled left to right and then bottom to top.
struct Font::Page {
    Ref<Texture> texture;
    int shelfX = GlyphGap;
    int shelfY = GlyphGap;
    int shelfHeight = 0;
};

Font& Font::Get(FontStyle style, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto& font = fonts[{style, pixelSize}];
    // The slot is also empty when an earlier constructor threw, so a later call tries again.
    if (!font)
        font.reset(new Font(style, pixelSize));
    return *font;
}

std::uint64_t Font::GetGeneration() {
    return generation;
}

Font::Font(FontStyle style, int pixelSize)
    : pixelSize(pixelSize), face(std::make_unique<Face>(fontFile(style), pixelSize)) {
    // FreeType gives these in 64ths of a pixel: an ascender of 1216 is 19 pixels. The fallback
    // face has no say in them.
    const FT_Size_Metrics& metrics = face->face->size->metrics;
    ascent = static_cast<double>(metrics.ascender) / 64;
    lineHeight = static_cast<double>(metrics.height) / 64;
    if (style != FontStyle::Icons)
        fallback = std::make_unique<Face>(GATEWAKE_FONT_FALLBACK, pixelSize);
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t character) {
    const auto found = glyphs.find(character);
    // A glyph whose texture is gone is rendered again. One without a picture stays cached, and so
    // does a failed load.
    if (found != glyphs.end() && (!found->second.hasPicture || found->second.texture))
        return found->second;
    return glyphs[character] = render(character);
}

Glyph Font::render(char32_t character) {
    FT_Face source = face->face;
    FT_UInt index = FT_Get_Char_Index(source, character);
    // Index 0 means that the face lacks the character. If the fallback lacks it too, the main
    // face's own missing-glyph picture is drawn.
    if (index == 0 && fallback) {
        if (const FT_UInt other = FT_Get_Char_Index(fallback->face, character)) {
            source = fallback->face;
            index = other;
        }
    }
    if (FT_Load_Glyph(source, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const FT_GlyphSlot slot = source->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.advance = std::round(static_cast<double>(slot->advance.x) / 64);
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0)
        return glyph;

    const auto [page, corner] = reserve(width, height);
    Texture& texture = *page->texture;
    const int pageWidth = texture.GetWidth();
    const int left = static_cast<int>(corner.x);
    const int bottom = static_cast<int>(corner.y);
    const std::span<std::uint8_t> pixels = texture.GetPixels();
    // The bitmap's rows run from the top down and the texture's from the bottom up.
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // With bottom 1 and height 10, bitmap row 0 lands on texture row 10 and row 9 on row 1.
        std::uint8_t* to = pixels.data() + static_cast<std::ptrdiff_t>(bottom + height - 1 - row) * pageWidth + left;
        std::copy(from, from + width, to);
    }
    texture.Apply();

    const Vec2 pageSize = texture.GetSize();
    // `bitmap_top` is the height of the top edge above the baseline, so a glyph with top 8 and
    // height 11 starts at -3, below it.
    glyph.box = {static_cast<double>(slot->bitmap_left), static_cast<double>(slot->bitmap_top - height),
                 static_cast<double>(width), static_cast<double>(height)};
    glyph.uv = {corner.x / pageSize.x, corner.y / pageSize.y, width / pageSize.x, height / pageSize.y};
    glyph.texture = page->texture;
    glyph.hasPicture = true;
    return glyph;
}

std::pair<Font::Page*, Vec2> Font::reserve(int width, int height) {
    // A side of 510 still fits a shared page with its gaps; 511 does not. `shelfPage` is left
    // alone, so small glyphs go on filling it.
    if (width + 2 * GlyphGap > PageSize || height + 2 * GlyphGap > PageSize)
        return {&addPage(width + 2 * GlyphGap, height + 2 * GlyphGap), Vec2(GlyphGap, GlyphGap)};
    Page* page = shelfPage && shelfPage->texture ? shelfPage : nullptr;
    // At shelfX 500 a glyph 20 wide would end at 521 with its gap, past 512, so a new shelf starts
    // above the tallest glyph of this one.
    if (page && page->shelfX + width + GlyphGap > PageSize) {
        page->shelfX = GlyphGap;
        page->shelfY += page->shelfHeight + GlyphGap;
        page->shelfHeight = 0;
    }
    if (!page || page->shelfY + height + GlyphGap > PageSize)
        page = shelfPage = &addPage(PageSize, PageSize);
    const Vec2 corner(page->shelfX, page->shelfY);
    page->shelfX += width + GlyphGap;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return {page, corner};
}

Font::Page& Font::addPage(int width, int height) {
    // Pages are held by pointer, so `shelfPage` stays valid when the vector grows.
    Page& page = *pages.emplace_back(std::make_unique<Page>());
    page.texture = Resources::Create<Texture>(Format("Glyphs {0}px", pixelSize));
    page.texture->Resize(width, height, Texture::Format::Alpha8);
    return page;
}

} // namespace gatewake
