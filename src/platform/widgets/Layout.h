#pragma once

#include "platform/widgets/Widget.h"

namespace gatewake {

/// Places a widget's children in child order: in a row, in a column or in a grid of equal cells. Children that are
/// hidden or that ignore layout keep no place.
class Layout : public Component, public SizeSource {
public:
    enum class Kind { Row, Column, Grid };
    enum class Align { Start, Centre, End, Stretch };

    Kind kind = Kind::Column;
    /// Canvas pixels between two children, and between two rows of a grid.
    float Spacing = 8;
    Insets Padding;
    /// Where the children lie along the layout's direction when they do not fill it.
    Align Along = Align::Start;
    /// How each child lies across the direction: `Stretch` gives it the whole breadth.
    Align Across = Align::Stretch;
    /// Grid only: the size of every cell, and how many a row holds (0: as many as fit).
    Vec2 CellSize{100, 44};
    int Columns = 0;
    /// Makes the widget as wide or as high as its children need, as the content of a scroll view wants.
    bool FitWidth = false;
    bool FitHeight = false;

    void Describe(Fields& fields) override;

    Vec2 MeasurePreferred(double width, double pixelsPerUnit) const override;
    /// Gives each child its rectangle inside `area`, which is in the widget's own space.
    void Arrange(const Rect& area, double pixelsPerUnit) const;

private:
    std::vector<Widget*> getPlacedChildren() const;
    int getColumnCount(double innerWidth) const;
};

} // namespace gatewake
