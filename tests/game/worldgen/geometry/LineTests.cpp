/*
 * Checks the plane geometry helpers with small hand-computed figures: where segments and lines
 * cross, and how rectangles touch, overlap, merge and refuse bad sizes. The segment test runs a
 * table through the distance form and then one pair through the point form. Rectangles are built
 * from left, top, width and height with y pointing up, so the bottom is the top minus the height.
 */
#include "support/TestSupport.h"

#include "game/worldgen/geometry/Line.h"
#include "game/worldgen/geometry/PrecisionRectangle.h"

#include <stdexcept>

namespace gatewake {

namespace {

struct Crossing {
    const char* name;
    Vec2 p1, p2, q1, q2;
    // Fraction of the way from p1 to p2 at which the segments cross, or nothing when they do not.
    std::optional<float> t;
};

TEST(Line, SegmentsCrossOnlyInsideBothAndNeverAtAnEndOrAlongEachOther) {
    // In "off centre" the first segment runs from x = 0 to 4 and is crossed at x = 1, so t is 1 /
    // 4 = 0.25. The lines through the "apart" pair do meet, at (2, 2), but outside both segments.
    const Crossing cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 0.5f},
        {"off centre", {0, 0}, {4, 0}, {1, -1}, {1, 3}, 0.25f},
        {"sharing an end, as two links of one node", {0, 0}, {2, 0}, {0, 0}, {0, 2}, std::nullopt},
        {"touching the other's interior with an end", {1, 0}, {1, 2}, {0, 0}, {2, 0}, std::nullopt},
        {"ending on the other's interior", {0, 0}, {1, 1}, {0, 2}, {2, 0}, std::nullopt},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, std::nullopt},
        {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, std::nullopt},
        {"apart", {0, 0}, {1, 1}, {3, 0}, {4, -2}, std::nullopt},
        {"of zero length", {1, 1}, {1, 1}, {0, 2}, {2, 0}, std::nullopt},
    };
    for (const Crossing& c : cases) {
        const std::optional<float> t = Line::IntersectionDist(c.p1, c.p2, c.q1, c.q2);
        ASSERT_EQ(t.has_value(), c.t.has_value()) << c.name;
        if (t)
            EXPECT_NEAR(*t, *c.t, 1e-6) << c.name;
    }
    const std::optional<Vec2> point = Line::Intersection(Vec2(0, 0), Vec2(4, 0), Vec2(1, -1), Vec2(1, 3));
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 1, 1e-6);
    EXPECT_NEAR(point->y, 0, 1e-6);
}

TEST(Line, LinesMeetWithinTheirSegmentsUnlessInfiniteAndParallelOnesNever) {
    const Line vertical({1, -1}, {1, 1});
    const Line rising({-2, -2}, {-1, -1});
    EXPECT_TRUE(vertical.IsVertical());
    EXPECT_FALSE(vertical.GetGradiant());
    EXPECT_FLOAT_EQ(*rising.GetGradiant(), 1);
    EXPECT_FLOAT_EQ(*rising.GetYIntersect(), 0);

    EXPECT_FALSE(Line::Intersection(vertical, rising, false, false));
    // The last flag extends the rising line, y = x, beyond its end at (-1, -1) until it meets x =
    // 1 at (1, 1). That point is the upper end of the vertical segment, so an end counts here,
    // unlike in the distance form.
    const std::optional<Vec2> extended = Line::Intersection(vertical, rising, false, true);
    ASSERT_TRUE(extended);
    EXPECT_NEAR(extended->x, 1, 1e-6);
    EXPECT_NEAR(extended->y, 1, 1e-6);

    EXPECT_FALSE(Line::Intersection(vertical, Line({3, 0}, {3, 5}), true, true));
    EXPECT_FALSE(Line::Intersection(Line({0, 0}, {1, 0}), Line({0, 2}, {5, 2}), true, true));
    // A line of zero length has no direction and meets nothing, even though (2, 2) lies on the
    // rising line.
    EXPECT_FALSE(Line::Intersection(Line({2, 2}, {2, 2}), rising, true, true));
    const Line defaulted;
    EXPECT_FALSE(defaulted.IsVertical());
    EXPECT_FLOAT_EQ(defaulted.GetLength(), 0);
}

TEST(PrecisionRectangle, EdgesCountAndDisjointRectanglesOverlapInNothing) {
    const PrecisionRectangle a(0, 10, 10, 10);
    const PrecisionRectangle b(10, 5, 5, 5);
    EXPECT_FLOAT_EQ(a.GetBottom(), 0);
    EXPECT_FLOAT_EQ(a.GetCenter().x, 5);
    EXPECT_FLOAT_EQ(a.GetCenter().y, 5);
    EXPECT_TRUE(a.Contains(Vec2(10, 0)));
    // The rectangles share just the edge x = 10, from y = 0 to 5, and that counts as intersecting.
    EXPECT_TRUE(a.Intersects(b));
    EXPECT_TRUE(a.Contains(PrecisionRectangle(2, 8, 3, 3)));
    EXPECT_FALSE(a.Contains(b));

    // The other rectangle spans x from 5 to 15 and y from 8 to 12; cut to a, that leaves x from 5
    // to 10 and y from 8 to 10.
    const PrecisionRectangle overlap = a.CalcIntersectingRectangle(PrecisionRectangle(5, 12, 10, 4));
    EXPECT_FLOAT_EQ(overlap.GetLeft(), 5);
    EXPECT_FLOAT_EQ(overlap.GetTop(), 10);
    EXPECT_FLOAT_EQ(overlap.GetWidth(), 5);
    EXPECT_FLOAT_EQ(overlap.GetHeight(), 2);
    const PrecisionRectangle none = a.CalcIntersectingRectangle(PrecisionRectangle(20, 5, 1, 1));
    EXPECT_FLOAT_EQ(none.GetLeft() + none.GetTop() + none.GetWidth() + none.GetHeight(), 0);

    const PrecisionRectangle merged = a.Merge(b);
    EXPECT_FLOAT_EQ(merged.GetRight(), 15);
    // The corners may come in either order: left is the smaller x, top the larger y, and the
    // height is 4 - (-1) = 5.
    const PrecisionRectangle box(Vec2(3, -1), Vec2(1, 4));
    EXPECT_FLOAT_EQ(box.GetLeft(), 1);
    EXPECT_FLOAT_EQ(box.GetTop(), 4);
    EXPECT_FLOAT_EQ(box.GetHeight(), 5);

    EXPECT_THROW(PrecisionRectangle(0, 0, -1, 1), std::invalid_argument);
    PrecisionRectangle moved = a;
    EXPECT_THROW(moved.SetHeight(-2), std::invalid_argument);
    // Setting the right edge moves the rectangle and keeps its width of 10, so the left edge
    // becomes 30 - 10 = 20.
    moved.SetRight(30);
    EXPECT_FLOAT_EQ(moved.GetLeft(), 20);
}

} // namespace

} // namespace gatewake
