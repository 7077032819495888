#pragma once

#include "platform/core/Vec2.h"

#include <optional>
#include <span>
#include <vector>

namespace gatewake {

/// Places the names on a map so that they do not pile up: each name takes, of the places offered beside its mark,
/// the one that covers least of the names placed before it, and of those the one that covers least of the marks, the
/// lines and the names. Everything is in the map's own units, y up; it knows nothing of widgets, so that a map hands
/// it boxes and lines and takes back offsets.
class MapLabelLayout {
public:
    /// A box by its centre and its whole size.
    struct Box {
        Vec2 centre;
        Vec2 size;
    };

    /// A mark that names must keep clear of, such as a node's picture.
    void AddMark(Box box);
    /// A line that names must not lie across, as wide as it is drawn.
    void AddLine(Vec2 from, Vec2 to, double width);
    /// The part of the map in view: a name's part outside it is cut off at the view's edge, which leaves it as
    /// unread as a name lying over another.
    void KeepWithin(Box shown);

    /// The offset from `anchor`, out of `offsets` in order of preference, at which a name of `size` covers least of
    /// the other names and is least cut off by the view's edge, and of those covers least in all; an earlier offset
    /// wins a tie, so a name that fits its first place stays there. The name is kept, and later names keep clear of it.
    Vec2 Place(Vec2 anchor, Vec2 size, std::span<const Vec2> offsets);

    /// How much a name in `box` would cover: the area shared with marks and names, and a line's crossing counted as
    /// a name's height squared over every length it runs inside the box.
    double Cost(const Box& box) const;
    /// The area that a name in `box` would share with the names placed before it, and that would lie outside the
    /// view kept within.
    double NamesCovered(const Box& box) const;

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        double width = 0;
    };

    std::vector<Box> marks;
    std::vector<Box> names;
    std::vector<Line> lines;
    std::optional<Box> view;
};

} // namespace gatewake
