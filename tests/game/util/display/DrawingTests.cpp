/*
 * Checks a colour scale that blends between evenly spaced colours, and a generator that paints
 * stars into a pixel array stored row by row. The star tests set the minimum and maximum of a
 * property to the same value, which takes the chance out of a star's look, and a placement
 * probability of 1 also fixes where stars stand. That lets whole images be compared pixel by
 * pixel.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/StarParameters.h"
#include "game/util/display/Drawing.h"
#include "game/util/display/DrawingFuncs.h"

#include <array>
#include <cmath>
#include <limits>

namespace gatewake {
namespace {

// Compares by the channel that is furthest off and reports the actual colour on failure, since a
// bare comparison would not show it.
testing::AssertionResult colorsNear(const Color& actual, const Color& expected) {
    const float worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (worst <= 1e-5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("({0}, {1}, {2}, {3})", actual.r, actual.g, actual.b, actual.a);
}

TEST(Drawing, ColourScaleBlendsBetweenNeighbours) {
    const std::array<Color, 3> scale = {Color::Red, Color::Yellow, Color::Green};
    struct Case {
        float value;
        Color expected;
    };
    // Three colours sit at 0, 0.5 and 1, so 0.25 is halfway from red to yellow. Values beyond the
    // ends, -1 and 7, take the end colours.
    for (const Case& item :
         {Case{-1, Color::Red}, Case{0, Color::Red}, Case{0.25f, {1, 0.5f, 0, 1}}, Case{0.5f, Color::Yellow},
          Case{0.75f, {0.5f, 1, 0, 1}}, Case{1, Color::Green}, Case{7, Color::Green}})
        EXPECT_TRUE(colorsNear(Drawing::MultiLevelColorLerp(scale, item.value), item.expected)) << item.value;

    // Alpha is blended like the other channels. A scale of one colour has no neighbour to blend
    // with and gives that colour for any value.
    const std::array<Color, 2> alphas = {Color::Clear, Color::White};
    EXPECT_TRUE(colorsNear(Drawing::MultiLevelColorLerp(alphas, 0.5f), {0.5f, 0.5f, 0.5f, 0.5f}));
    const std::array<Color, 1> single = {Color::Blue};
    EXPECT_EQ(Drawing::MultiLevelColorLerp(single, 0.3f), Color::Blue);
}

TEST(Drawing, ColourScaleTakesNaNAsZero) {
    // A price over a base price of 0 gives NaN, which once became an index.
    const std::array<Color, 3> scale = {Color::Red, Color::Yellow, Color::Green};
    EXPECT_EQ(Drawing::MultiLevelColorLerp(scale, std::numeric_limits<float>::quiet_NaN()), Color::Red);
}

TEST(Drawing, AnEmptyColourScaleGivesWhite) {
    EXPECT_EQ(Drawing::MultiLevelColorLerp({}, 0.3f), Color::White);
    // The check for an empty scale has to hold for NaN too, as replacing NaN by 0 would still
    // index into nothing.
    EXPECT_EQ(Drawing::MultiLevelColorLerp({}, std::numeric_limits<float>::quiet_NaN()), Color::White);
}

TEST(DrawingFuncs, NoPlacementGivesClearPixels) {
    StarParameters parameters;
    parameters.placementProbability = 0;
    const std::vector<Color> pixels = DrawingFuncs::CreateSpaceTexture(16, 8, parameters);
    ASSERT_EQ(pixels.size(), 128u);
    for (const Color& pixel : pixels)
        ASSERT_EQ(pixel, Color::Clear);
}

/// One-pixel stars of a fixed look, so that every painted pixel is a whole star.
StarParameters pointStars(double placementProbability) {
    StarParameters parameters;
    parameters.maxSize = 1;
    parameters.minAlpha = parameters.maxAlpha = 0.5f;
    parameters.minColor = parameters.maxColor = Color{0.2f, 0.4f, 0.8f, 1};
    parameters.placementProbability = placementProbability;
    return parameters;
}

TEST(DrawingFuncs, AOnePixelStarIsTheTintTimesTheBrightnessAndKeepsItsMargin) {
    // Every free pixel starts a star, and each keeps 2 pixels round it: one star in every third column and row,
    // as far as a star still fits before the last column and row.
    const std::vector<Color> pixels = DrawingFuncs::CreateSpaceTexture(20, 20, pointStars(1));
    // Stars stand at 0, 3, 6 and so on up to 18, which is 7 columns and 7 rows, hence 49.
    int stars = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Color& pixel = pixels[x + y * 20];
            if (x % 3 != 0 || y % 3 != 0 || x == 19 || y == 19) {
                ASSERT_EQ(pixel, Color::Clear) << x << ", " << y;
                continue;
            }
            ++stars;
            // The brightness of 0.5 scales the tint (0.2, 0.4, 0.8) to (0.1, 0.2, 0.4), but the
            // pixel itself stays opaque.
            ASSERT_TRUE(colorsNear(pixel, {0.1f, 0.2f, 0.4f, 1})) << x << ", " << y;
        }
    }
    EXPECT_EQ(stars, 49);
}

TEST(DrawingFuncs, LaterStarsStartOutsideTheMarginOfEarlierOnes) {
    constexpr int Side = 40;
    const std::vector<Color> pixels = DrawingFuncs::CreateSpaceTexture(Side, Side, pointStars(0.3));
    std::vector<std::pair<int, int>> stars;
    for (int i = 0; i < Side * Side; ++i)
        if (pixels[i].a > 0)
            stars.emplace_back(i % Side, i / Side);
    // Guards the pair check below, which would pass without testing anything if almost no stars
    // were placed.
    ASSERT_GT(stars.size(), 20u);
    // The distance is the larger of the column and row gaps, since the margin is a square. Two
    // clear pixels between stars make that at least 3.
    for (std::size_t i = 0; i < stars.size(); ++i)
        for (std::size_t j = i + 1; j < stars.size(); ++j)
            ASSERT_GE(std::max(std::abs(stars[i].first - stars[j].first), std::abs(stars[i].second - stars[j].second)),
                      3);
}

TEST(DrawingFuncs, LargerStarsFallOffFromTheirCentreAndLeaveTheLastRowAndColumn) {
    StarParameters parameters;
    parameters.minSize = parameters.maxSize = 3;
    parameters.minAlpha = parameters.maxAlpha = 1;
    parameters.minColor = parameters.maxColor = Color::White;
    parameters.placementProbability = 1;
    // Unequal sides reveal a mix-up of width and height in the index. A star starting at row 10
    // would end on row 12, the last one, so the rule for the border is met exactly at its limit.
    constexpr int Width = 17;
    constexpr int Height = 13;
    const std::vector<Color> pixels = DrawingFuncs::CreateSpaceTexture(Width, Height, parameters);
    const auto at = [&](int x, int y) { return pixels[x + y * Width]; };
    for (int y = 0; y < Height; ++y)
        EXPECT_EQ(at(Width - 1, y), Color::Clear) << y;
    for (int x = 0; x < Width; ++x)
        EXPECT_EQ(at(x, Height - 1), Color::Clear) << x;
    // The first star stands at the corner; its centre cell is (1, 1), half a side is 1.5 pixels.
    EXPECT_TRUE(colorsNear(at(1, 1), Color::White));
    // Brightness falls in a line from 1 at the centre to 0 at 1.5 pixels: one pixel away it is
    // (1.5 - 1) / 1.5 = 1/3, and at the corner, 1.41 away, about 0.06.
    EXPECT_TRUE(colorsNear(at(0, 1), {1.f / 3, 1.f / 3, 1.f / 3, 1}));
    const float corner = (1.5f - std::sqrt(2.f)) / 1.5f;
    EXPECT_TRUE(colorsNear(at(0, 0), {corner, corner, corner, 1}));
    // The next stars start past the square and its margin of 2: at column 5 and row 5.
    EXPECT_TRUE(colorsNear(at(6, 1), Color::White));
    EXPECT_TRUE(colorsNear(at(1, 6), Color::White));
    // Column 3 is the first of the two margin columns after the square in columns 0 to 2.
    EXPECT_EQ(at(3, 1), Color::Clear);
}

} // namespace
} // namespace gatewake
