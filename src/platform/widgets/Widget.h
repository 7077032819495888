#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Fields.h"

#include <optional>

namespace gatewake {

class Canvas;

/// Where a rectangle's corners hang on its parent's, as fractions of the parent's size from its bottom left. Content
/// writes a name (`Stretch`, `TopLeft`, `Top`, `TopRight`, `Left`, `Centre`, `Right`, `BottomLeft`, `Bottom`,
/// `BottomRight`, `StretchTop`, `StretchBottom`, `StretchLeft`, `StretchRight`, `StretchMiddle`, `StretchCentre`) or
/// `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    static std::optional<Anchors> Named(std::string_view name);
    bool operator==(const Anchors&) const = default;
};

template <>
struct FieldCodec<Anchors> {
    static void Read(Anchors& anchors, const DataNode& node, FieldReader& reader);
};

/// Space kept free inside a rectangle's edges, in canvas pixels. Content writes one number or
/// `[left, right, top, bottom]`.
struct Insets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    static constexpr Insets All(double amount) { return {amount, amount, amount, amount}; }
    double Horizontal() const { return left + right; }
    double Vertical() const { return top + bottom; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - Horizontal(), rect.height - Vertical()};
    }
};

template <>
struct FieldCodec<Insets> {
    static void Read(Insets& insets, const DataNode& node, FieldReader& reader);
};

/// A map of the plane that keeps straight lines straight: turns, scales, mirrors and moves.
struct Affine2 {
    // The images of the x and y axes, and of the origin.
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine2 Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine2 Scaling(Vec2 factors) { return {{factors.x, 0}, {0, factors.y}, {}}; }
    /// Degrees, anticlockwise on the screen.
    static Affine2 Rotation(double degrees);

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Vec2 ApplyToDirection(Vec2 direction) const { return x * direction.x + y * direction.y; }
    /// The identity for a map that flattens the plane.
    Affine2 Inverse() const;
    Affine2 operator*(const Affine2& inner) const;
    bool IsAxisAligned() const { return x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0; }
    /// The smallest upright rectangle around the image of a rectangle.
    Rect Bound(const Rect& rect) const;
};

/// A rectangle of the interface: every visible part of a screen is an object with one. It hangs on its parent's
/// rectangle by anchors, sits at the object's `at` from there, and turns and scales (also by a negative amount, to
/// mirror) about its pivot by the object's `turn` and `scale`. A parent with a `Layout` places it instead.
///
/// Canvas pixels are the unit, with y up; a widget's own space has its origin at the pivot.
class Widget : public Component {
public:
    Anchors anchors;
    /// As a fraction of the rectangle; the middle of the anchors when unset, so that `TopLeft` grows from there.
    std::optional<Vec2> Pivot;
    /// Added to the span between the anchors: the whole size when both anchors are one point.
    Vec2 Size;
    /// What a `Layout` gives this widget along each axis; below zero, it asks the contents.
    Vec2 Preferred{-1, -1};
    /// A layout's space left over goes to its children in proportion to these.
    Vec2 Flexible;
    /// A layout passes over this widget, which then hangs on its anchors as usual.
    bool IgnoreLayout = false;

    void Describe(Fields& fields) override;

    Vec2 GetPivot() const { return Pivot ? *Pivot : (anchors.min + anchors.max) / 2; }

    /// The rectangle in the widget's own space, as last laid out.
    const Rect& GetRect() const { return rect; }
    /// From the widget's own space to display pixels, as last laid out; on a canvas in the world, to its batch's
    /// pixels instead.
    const Affine2& GetToScreen() const { return toScreen; }
    Rect GetScreenRect() const { return toScreen.Bound(rect); }
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return toScreen.Inverse().Apply(screenPoint); }
    /// The canvas that drew this widget in the last layout; none when it was not drawn.
    Ref<Canvas> GetCanvas() const;
    /// It was drawn in the last layout, that is it is on an active canvas and not hidden.
    bool IsShown() const;

    /// The size that a layout would like to give this widget at that width (negative for any width).
    Vec2 GetPreferredSize(double width, double pixelsPerUnit) const;

    /// The widget's offset from where its anchors put it, through the object's local position.
    Vec2 GetPosition() const;
    void SetPosition(Vec2 position);

private:
    friend class WidgetPass;
    friend class Layout;

    Rect rect;
    Affine2 toScreen;
    /// Set by a parent's layout for the coming pass: the rectangle in the parent's space.
    std::optional<Rect> placed;
    Ref<Canvas> canvas;
    std::int64_t shownInPass = -1;
};

/// Something that a widget contributes to its preferred size, such as its text.
class SizeSource {
public:
    virtual ~SizeSource() = default;
    /// A negative part means no preference along that axis.
    virtual Vec2 MeasurePreferred(double width, double pixelsPerUnit) const = 0;
};

} // namespace gatewake
