#pragma once

#include "platform/core/Vec2.h"

namespace gatewake {

/// An axis-aligned rectangle of the plane in float coordinates, y up: `Top` is the upper edge and the lower edge lies
/// `Height` below it.
class PrecisionRectangle {
public:
    PrecisionRectangle() = default;
    /// Throws `std::invalid_argument` "Negative parameter" for a negative width or height.
    PrecisionRectangle(float x, float y, float width, float height);
    /// The bounding box of the two points.
    PrecisionRectangle(const Vec2& p1, const Vec2& p2);

    float GetLeft() const { return X; }
    void SetLeft(float value) { X = value; }
    float GetTop() const { return Y; }
    void SetTop(float value) { Y = value; }
    float GetWidth() const { return width; }
    /// Throws `std::invalid_argument` for a negative value.
    void SetWidth(float value);
    float GetHeight() const { return height; }
    /// Throws `std::invalid_argument` for a negative value.
    void SetHeight(float value);
    float GetRight() const { return X + width; }
    /// Moves the rectangle, keeping its width.
    void SetRight(float value) { X = value - width; }
    float GetBottom() const { return Y - height; }
    /// Moves the rectangle, keeping its height.
    void SetBottom(float value) { Y = value + height; }
    Vec2 GetCenter() const;

    /// Edges included.
    bool Contains(const Vec2& position) const;
    /// The other lies wholly inside, edges included.
    bool Contains(const PrecisionRectangle& obj2) const;
    /// Closed rectangles: touching edges count.
    bool Intersects(const PrecisionRectangle& rect2) const;
    /// The bounding rectangle of both.
    PrecisionRectangle Merge(const PrecisionRectangle& obj2) const;
    /// The overlap, or the all-zero rectangle when they do not intersect.
    PrecisionRectangle CalcIntersectingRectangle(const PrecisionRectangle& rect2) const;

private:
    float X = 0;
    float Y = 0;
    float width = 0;
    float height = 0;
};

} // namespace gatewake
