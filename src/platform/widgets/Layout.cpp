/*
 * Measures and places a widget's children in two steps that must agree. Measuring adds up the
 * children's preferred sizes, gaps and padding; arranging takes the same children and writes each
 * one's `placed` rectangle. Rows and columns share out the length among the children first and
 * then walk a cursor along it, while a grid ignores preferred sizes and uses equal cells. The y
 * axis points up, so placing starts at the top edge and subtracts.
 */
#include "platform/widgets/Layout.h"

#include "platform/widgets/WidgetParts.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(Layout);

namespace {

/// The start of a span of `size` inside one of `room` that begins at `start`.
double alignedStart(Layout::Align align, double start, double room, double size) {
    // With room 100 and size 40, Centre starts 30 in and End 60 in. Stretch falls to the default
    // and acts as Start.
    switch (align) {
    case Layout::Align::Centre:
        return start + (room - size) / 2;
    case Layout::Align::End:
        return start + room - size;
    default:
        return start;
    }
}

/// Along one axis: each child's preferred length, grown by its share of the room left over. When the children want
/// more than the room, the flexible ones give up length first and then all of them alike, so that none runs past
/// the parent's edge.
std::vector<double> shareOut(const std::vector<double>& preferred, const std::vector<double>& flexible, double room) {
    std::vector<double> lengths = preferred;
    double total = 0;
    double weights = 0;
    double flexibleLength = 0;
    for (std::size_t i = 0; i < preferred.size(); ++i) {
        total += preferred[i];
        // A negative weight counts as 0, so it neither grows a child nor takes from the others'
        // shares.
        weights += std::max(0.0, flexible[i]);
        if (flexible[i] > 0)
            flexibleLength += preferred[i];
    }
    const double spare = room - total;
    // Preferred 50 and 100 with weights 0 and 1 in a room of 200 leave 50 spare, giving 50 and
    // 150. With no weights the spare room stays empty, and `Along` decides on which side.
    if (spare >= 0) {
        if (weights > 0)
            for (std::size_t i = 0; i < lengths.size(); ++i)
                lengths[i] += spare * std::max(0.0, flexible[i]) / weights;
        return lengths;
    }
    // Flexible children shrink in proportion to their length, not their weight. Preferred 100 and
    // 100, the second flexible, in a room of 150 keep half of the second: 100 and 50.
    const double flexibleKept = flexibleLength > 0 ? std::max(0.0, flexibleLength + spare) / flexibleLength : 1;
    total = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (flexible[i] > 0)
            lengths[i] *= flexibleKept;
        total += lengths[i];
    }
    if (total <= room)
        return lengths;
    // In a room of 60 the same pair first becomes 100 and 0, then 60 and 0. A negative room gives
    // lengths of 0.
    const double kept = total > 0 ? std::max(0.0, room) / total : 0;
    for (double& length : lengths)
        length *= kept;
    return lengths;
}

} // namespace

void Layout::Describe(Fields& fields) {
    fields("Kind", kind);
    fields("Spacing", Spacing);
    fields("Padding", Padding);
    fields("Along", Along);
    fields("Across", Across);
    fields("CellSize", CellSize);
    fields("Columns", Columns);
    fields("FitWidth", FitWidth);
    fields("FitHeight", FitHeight);
}

std::vector<Widget*> Layout::getPlacedChildren() const {
    std::vector<Widget*> placed;
    for (const Ref<GameObject>& child : GetGameObject().GetChildren())
        if (child->IsActiveSelf())
            if (Widget* widget = PartsOf(*child).widget.Get(); widget && !widget->IgnoreLayout)
                placed.push_back(widget);
    return placed;
}

int Layout::getColumnCount(double innerWidth) const {
    if (Columns > 0)
        return Columns;
    if (innerWidth < 0)
        return 1;
    // A row of n cells has n - 1 gaps, hence the spacing added to the width. Cells of 100 with
    // spacing 8 fit three times in 316 (324 / 108) but twice in 315. At least one column keeps the
    // callers' divisions valid.
    return std::max(1, FloorToInt((innerWidth + Spacing) / (CellSize.x + Spacing)));
}

Vec2 Layout::MeasurePreferred(double width, double pixelsPerUnit) const {
    const std::vector<Widget*> children = getPlacedChildren();
    // A negative width means that none is given, so padding wider than the widget must stop at 0
    // and not turn into that.
    const double innerWidth = width < 0 ? -1 : std::max(0.0, width - Padding.Horizontal());
    const double gaps = children.empty() ? 0 : Spacing * (static_cast<double>(children.size()) - 1);
    Vec2 inner;
    switch (kind) {
    case Kind::Row:
        for (const Widget* child : children) {
            const Vec2 size = child->GetPreferredSize(-1, pixelsPerUnit);
            inner = {inner.x + size.x, std::max(inner.y, size.y)};
        }
        inner.x += gaps;
        break;
    case Kind::Column:
        for (const Widget* child : children) {
            // A stretched child will get the full inner width, so its height is measured at that
            // width.
            const Vec2 size = child->GetPreferredSize(Across == Align::Stretch ? innerWidth : -1, pixelsPerUnit);
            inner = {std::max(inner.x, size.x), inner.y + size.y};
        }
        inner.y += gaps;
        break;
    case Kind::Grid: {
        const int count = static_cast<int>(children.size());
        // No more columns than children, so two children in a grid of five columns ask for the
        // width of two. An empty grid still counts one column, but no rows.
        const int columns = std::min(std::max(count, 1), getColumnCount(innerWidth));
        // Rounds up: 7 children in 3 columns need 3 rows.
        const int rows = (count + columns - 1) / columns;
        inner = {columns * CellSize.x + (columns - 1) * Spacing,
                 rows == 0 ? 0 : rows * CellSize.y + (rows - 1) * Spacing};
        break;
    }
    }
    return {inner.x + Padding.Horizontal(), inner.y + Padding.Vertical()};
}

void Layout::Arrange(const Rect& area, double pixelsPerUnit) const {
    const std::vector<Widget*> children = getPlacedChildren();
    const Rect inner = Padding.Shrink(area);
    const double gaps = children.empty() ? 0 : Spacing * (static_cast<double>(children.size()) - 1);

    if (kind == Kind::Grid) {
        const int columns = getColumnCount(inner.width);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // With 3 columns, child 4 goes to column 1 of row 1, counted from 0.
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            const double x = inner.x + column * (CellSize.x + Spacing);
            const double top = inner.Max().y - row * (CellSize.y + Spacing);
            children[i]->placed = Rect{x, top - CellSize.y, CellSize.x, CellSize.y};
        }
        return;
    }

    const bool isRow = kind == Kind::Row;
    const double length = isRow ? inner.width : inner.height;
    const double breadth = isRow ? inner.height : inner.width;
    std::vector<Vec2> sizes;
    std::vector<double> preferred;
    std::vector<double> flexible;
    for (const Widget* child : children) {
        // The same width rule as in `MeasurePreferred`, or a column could be given a height that
        // its children do not match.
        const double measureWidth = !isRow && Across == Align::Stretch ? inner.width : -1;
        sizes.push_back(child->GetPreferredSize(measureWidth, pixelsPerUnit));
        preferred.push_back(isRow ? sizes.back().x : sizes.back().y);
        flexible.push_back(isRow ? child->Flexible.x : child->Flexible.y);
    }
    // The gaps keep their full size; only what remains is shared out.
    const std::vector<double> lengths = shareOut(preferred, flexible, length - gaps);
    double used = gaps;
    for (double each : lengths)
        used += each;

    // Rows run from the left, columns from the top.
    double cursor = alignedStart(Along, 0, length, used);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const double across = Across == Align::Stretch ? breadth : std::min(breadth, isRow ? sizes[i].y : sizes[i].x);
        // Counted from the top in a row and from the left in a column, so Start in a row lines the
        // children up along the top.
        const double acrossStart = alignedStart(Across, 0, breadth, across);
        if (isRow)
            children[i]->placed = Rect{inner.x + cursor, inner.Max().y - acrossStart - across, lengths[i], across};
        else
            children[i]->placed = Rect{inner.x + acrossStart, inner.Max().y - cursor - lengths[i], across, lengths[i]};
        cursor += lengths[i] + Spacing;
    }
}

} // namespace gatewake
