#include "support/TestSupport.h"

#include "platform/render/Texture.h"
#include "platform/widgets/Font.h"

#include <string_view>

namespace gatewake {
namespace {

/// Sums the coverage of a glyph's picture in its page.
double inkOf(const Glyph& glyph) {
    const Texture& page = *glyph.texture;
    const int left = static_cast<int>(glyph.uv.x * page.GetWidth());
    const int bottom = static_cast<int>(glyph.uv.y * page.GetHeight());
    double ink = 0;
    for (int y = bottom; y < bottom + static_cast<int>(glyph.box.height); ++y)
        for (int x = left; x < left + static_cast<int>(glyph.box.width); ++x)
            ink += page.GetPixel(x, y).a;
    return ink;
}

class FontAtlas : public ::testing::TestWithParam<int> {};

// Body text, a title on the tallest display the game opens, and more: each glyph's picture lies inside its page, at
// the page's own pixels, and holds the glyph's ink.
TEST_P(FontAtlas, KeepsEveryGlyphInsideItsPage) {
    Font& font = Font::Get(FontStyle::Bold, GetParam());
    for (const char32_t character : std::u32string_view(U"W.g@")) {
        const Glyph& glyph = font.GetGlyph(character);
        ASSERT_TRUE(glyph.hasPicture);
        ASSERT_TRUE(glyph.texture);
        const Texture& page = *glyph.texture;
        EXPECT_GE(glyph.uv.x, 0);
        EXPECT_GE(glyph.uv.y, 0);
        EXPECT_LE(glyph.uv.Max().x, 1);
        EXPECT_LE(glyph.uv.Max().y, 1);
        EXPECT_DOUBLE_EQ(glyph.uv.width * page.GetWidth(), glyph.box.width);
        EXPECT_DOUBLE_EQ(glyph.uv.height * page.GetHeight(), glyph.box.height);
        EXPECT_GT(inkOf(glyph), glyph.box.width * glyph.box.height * 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontAtlas, ::testing::Values(16, 650, 2000));

TEST(FontAtlas, GivesOnlyAGlyphTooLargeForASharedPageAPageOfItsOwn) {
    Font& font = Font::Get(FontStyle::Bold, 600);
    const Glyph& dot = font.GetGlyph(U'.');
    const Glyph& wide = font.GetGlyph(U'W');
    const Glyph& comma = font.GetGlyph(U',');
    ASSERT_GT(wide.box.width, 512);
    EXPECT_EQ(dot.texture, comma.texture);
    EXPECT_NE(wide.texture, dot.texture);
    EXPECT_GE(wide.texture->GetWidth(), wide.box.width);
}

} // namespace
} // namespace gatewake
