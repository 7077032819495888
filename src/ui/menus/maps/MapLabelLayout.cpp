#include "ui/menus/maps/MapLabelLayout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace gatewake {

namespace {

double sharedArea(const MapLabelLayout::Box& a, const MapLabelLayout::Box& b) {
    const double width = std::min(a.centre.x + a.size.x / 2, b.centre.x + b.size.x / 2) -
                         std::max(a.centre.x - a.size.x / 2, b.centre.x - b.size.x / 2);
    const double height = std::min(a.centre.y + a.size.y / 2, b.centre.y + b.size.y / 2) -
                          std::max(a.centre.y - a.size.y / 2, b.centre.y - b.size.y / 2);
    return width > 0 && height > 0 ? width * height : 0;
}

/// The length of the part of the line from `from` to `to` that lies inside the box grown by `margin` on every side.
double lengthInside(Vec2 from, Vec2 to, const MapLabelLayout::Box& box, double margin) {
    const Vec2 half = box.size / 2 + Vec2(margin, margin);
    const Vec2 low = box.centre - half;
    const Vec2 high = box.centre + half;
    const Vec2 along = to - from;
    double enter = 0;
    double leave = 1;
    // Each side of the box cuts the line's parameter range; what is left lies inside.
    const std::array<double, 4> rates{-along.x, along.x, -along.y, along.y};
    const std::array<double, 4> room{from.x - low.x, high.x - from.x, from.y - low.y, high.y - from.y};
    for (std::size_t side = 0; side < rates.size(); ++side) {
        if (rates[side] == 0) {
            if (room[side] < 0)
                return 0;
            continue;
        }
        const double t = room[side] / rates[side];
        if (rates[side] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter >= leave)
            return 0;
    }
    return (leave - enter) * along.Length();
}

} // namespace

void MapLabelLayout::AddMark(Box box) {
    marks.push_back(box);
}

void MapLabelLayout::AddLine(Vec2 from, Vec2 to, double width) {
    lines.push_back({from, to, width});
}

void MapLabelLayout::KeepWithin(Box shown) {
    view = shown;
}

double MapLabelLayout::Cost(const Box& box) const {
    double cost = NamesCovered(box);
    for (const Box& mark : marks)
        cost += sharedArea(box, mark);
    for (const Line& line : lines)
        cost += lengthInside(line.from, line.to, box, line.width / 2) * box.size.y;
    return cost;
}

double MapLabelLayout::NamesCovered(const Box& box) const {
    double area = view ? box.size.x * box.size.y - sharedArea(box, *view) : 0;
    for (const Box& name : names)
        area += sharedArea(box, name);
    return area;
}

Vec2 MapLabelLayout::Place(Vec2 anchor, Vec2 size, std::span<const Vec2> offsets) {
    Vec2 best;
    std::pair bestCover{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (const Vec2 offset : offsets) {
        const Box box{anchor + offset, size};
        // A name over a name leaves both unread, where a line or a mark under a name only crowds it: the names come
        // first.
        const std::pair cover{NamesCovered(box), Cost(box)};
        if (cover < bestCover) {
            best = offset;
            bestCover = cover;
        }
    }
    names.push_back({anchor + best, size});
    return best;
}

} // namespace gatewake
