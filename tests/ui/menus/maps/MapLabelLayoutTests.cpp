#include "ui/menus/maps/MapLabelLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace gatewake {
namespace {

// A name 60 x 20 tried under its mark, then right, left and above, as a map offers it.
constexpr Vec2 NameSize{60, 20};
constexpr std::array<Vec2, 4> Places{Vec2{0, -30}, Vec2{50, 0}, Vec2{-50, 0}, Vec2{0, 30}};

struct Line {
    Vec2 from;
    Vec2 to;
};

struct LayoutCase {
    std::string what;
    std::vector<MapLabelLayout::Box> marks;
    std::vector<Line> lines;
    /// Names placed before the one judged, at the same anchor's places.
    std::vector<Vec2> earlierAnchors;
    Vec2 expected;
};

TEST(MapLabelLayout, ANameTakesTheFirstPlaceThatNothingCoversElseTheLeastCoveredOfThoseThatNoNameCovers) {
    const std::vector<LayoutCase> cases{
        {"nothing near: the first place", {}, {}, {}, Places[0]},
        {"a link straight down from the mark: beside it", {}, {{{0, 0}, {0, -200}}}, {}, Places[1]},
        {"links down and right: the left", {}, {{{0, 0}, {0, -200}}, {{0, 0}, {200, 0}}}, {}, Places[2]},
        {"a neighbour's mark under it: beside it", {{{0, -34}, {28, 28}}}, {}, {}, Places[1]},
        {"a name already placed at a neighbour just below: not on top of it", {}, {}, {{10, -6}}, Places[1]},
        {"a neighbour's name far off: the first place", {}, {}, {{400, 0}}, Places[0]},
        // Under the mark a neighbour's name would be half covered; every other place is crossed by two links, which
        // together cover more, but leave the name readable.
        {"a name under it or links beside and above: across the links",
         {},
         {{{40, -15}, {40, 100}},
          {{60, -15}, {60, 100}},
          {{-40, -15}, {-40, 100}},
          {{-60, -15}, {-60, 100}},
          {{-10, 15}, {-10, 100}},
          {{10, 15}, {10, 100}}},
         {{30, 0}},
         Places[1]},
        // Every place is crossed once, the first by a longer stretch than the others: the least covered, and of two
        // equal ones the earlier.
        {"all covered: the least, the earlier of equals",
         {},
         {{{-100, -30}, {100, -30}}, {{50, -100}, {50, 100}}, {{-50, -100}, {-50, 100}}, {{0, 10}, {0, 100}}},
         {},
         Places[1]},
    };
    for (const LayoutCase& each : cases) {
        MapLabelLayout layout;
        for (const MapLabelLayout::Box& mark : each.marks)
            layout.AddMark(mark);
        for (const Line& line : each.lines)
            layout.AddLine(line.from, line.to, 3);
        for (const Vec2 anchor : each.earlierAnchors)
            layout.Place(anchor, NameSize, Places);
        const Vec2 placed = layout.Place({0, 0}, NameSize, Places);
        EXPECT_EQ(placed, each.expected) << each.what << ": got " << placed.x << ", " << placed.y;
    }
}

TEST(MapLabelLayout, CoverIsTheSharedAreaAndALineByTheLengthItRunsInsideTimesTheHeight) {
    MapLabelLayout layout;
    EXPECT_DOUBLE_EQ(layout.Cost({{0, 0}, NameSize}), 0);
    layout.AddMark({{30, 0}, {20, 20}});
    // Half the mark lies in the name: 10 x 20.
    EXPECT_DOUBLE_EQ(layout.Cost({{0, 0}, NameSize}), 200);
    // A line across the name's height, one unit wide, with half a unit's margin on either side of the box: 21 inside.
    layout.AddLine({0, -100}, {0, 100}, 1);
    EXPECT_NEAR(layout.Cost({{0, 0}, NameSize}), 200 + 21 * 20, 1e-9);
    // A line that ends short of the box, or runs beside it, covers nothing.
    MapLabelLayout apart;
    apart.AddLine({0, -100}, {0, -11}, 0);
    apart.AddLine({31, -100}, {31, 100}, 0);
    EXPECT_DOUBLE_EQ(apart.Cost({{0, 0}, NameSize}), 0);
}

TEST(MapLabelLayout, ANameAtTheViewsEdgeTurnsInwardRatherThanBeCutOff) {
    // A view 400 x 300 about the origin, and marks just inside each of its edges.
    const MapLabelLayout::Box view{{0, 0}, {400, 300}};
    const struct {
        std::string what;
        Vec2 anchor;
        Vec2 expected;
    } cases[]{
        {"well inside: the first place", {0, 0}, Places[0]},
        {"at the left edge: to its right", {-190, 0}, Places[1]},
        {"at the right edge: to its left", {190, 0}, Places[2]},
        {"at the bottom edge: above", {0, -145}, Places[3]},
    };
    for (const auto& each : cases) {
        MapLabelLayout layout;
        layout.KeepWithin(view);
        const Vec2 placed = layout.Place(each.anchor, NameSize, Places);
        EXPECT_EQ(placed, each.expected) << each.what << ": got " << placed.x << ", " << placed.y;
    }
    // What lies outside counts as covered, as much as a name over another.
    MapLabelLayout layout;
    layout.KeepWithin(view);
    EXPECT_DOUBLE_EQ(layout.NamesCovered({{-200, 0}, NameSize}), 30 * 20);
    EXPECT_DOUBLE_EQ(layout.NamesCovered({{0, 0}, NameSize}), 0);
}

} // namespace
} // namespace gatewake
