#pragma once

#include "platform/core/Vec2.h"

#include <optional>

namespace gatewake {

class PrecisionRectangle;

/// A segment between two points of the plane, with its slope and length kept at hand. The sector graph stores each
/// link as one and refuses a new link whose segment crosses a stored one.
class Line {
public:
    /// Both points at zero; the cached values stay false, absent and 0.
    Line() = default;
    Line(const Vec2& p1, const Vec2& p2);

    const Vec2& GetP1() const { return p1; }
    void SetP1(const Vec2& value);
    const Vec2& GetP2() const { return p2; }
    void SetP2(const Vec2& value);
    bool IsVertical() const { return isVertical; }
    bool IsHorizontal() const { return isHorizontal; }
    float GetLength() const { return length; }
    /// Absent for a vertical line.
    std::optional<float> GetGradiant() const { return gradiant; }
    /// Where the line crosses x = 0; absent for a vertical line.
    std::optional<float> GetYIntersect() const;
    Vec2 GetDirection() const { return p2 - p1; }
    bool IsZerolLength() const;

    PrecisionRectangle ToRectangle() const;

    /// The parameter along p1→p2 where the two segments properly cross: both parameters strictly inside, so
    /// segments meeting only at an end, parallel or collinear ones never cross.
    static std::optional<float> IntersectionDist(const Vec2& p1, const Vec2& p2, const Vec2& q1, const Vec2& q2);
    /// The two points are closer than the geometry's tolerance.
    static bool IsSamePoint(const Vec2& a, const Vec2& b);
    /// The crossing point of the two segments, as `IntersectionDist`.
    static std::optional<Vec2> Intersection(const Vec2& p1, const Vec2& p2, const Vec2& q1, const Vec2& q2);
    /// The crossing point of two lines, each limited to its segment unless infinite.
    static std::optional<Vec2> Intersection(const Line& line1, const Line& line2, bool line1Infinite,
                                            bool line2Infinite);

private:
    void recalculate();

    Vec2 p1;
    Vec2 p2;
    bool isVertical = false;
    bool isHorizontal = false;
    float length = 0;
    std::optional<float> gradiant;
};

} // namespace gatewake
