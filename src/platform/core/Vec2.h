#pragma once

#include "platform/core/Scalar.h"

#include <algorithm>

namespace gatewake {

/// A point or direction in a plane. On the screen x runs right and y up, from the bottom left corner.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x(x), y(y) {}

    constexpr double SqrLength() const { return x * x + y * y; }
    double Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return SqrLength() > 1e-10 ? *this / Length() : Vec2(); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(double divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(double factor, Vec2 vector) {
    return vector * factor;
}

constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline double Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * Clamp01(t);
}

/// An axis-aligned rectangle, given by its lowest corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return Min() + Size() / 2; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    constexpr bool Overlaps(const Rect& other) const {
        return x < other.Max().x && other.x < Max().x && y < other.Max().y && other.y < Max().y;
    }

    /// The part that both share; of no width or no height, at the nearest corner, where they do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return FromCorners(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace gatewake
