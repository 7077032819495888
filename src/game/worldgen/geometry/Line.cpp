/*
 * Works out where segments or endless lines cross in the plane. Both setters go through
 * recalculate, so the cached slope, length and axis flags follow the end points. One Intersection
 * overload takes four points and solves for parameters along the segments; the other takes two
 * Lines and solves with slopes and y-intercepts.
 */
#include "game/worldgen/geometry/Line.h"

#include "game/worldgen/geometry/PrecisionRectangle.h"

namespace gatewake {

namespace {

/// Points closer than this are one point, as the engine's vectors count them.
constexpr double SamePointSqrDistance = 1e-10;

} // namespace

Line::Line(const Vec2& p1, const Vec2& p2) {
    SetP1(p1);
    SetP2(p2);
}

void Line::SetP1(const Vec2& value) {
    p1 = value;
    recalculate();
}

void Line::SetP2(const Vec2& value) {
    p2 = value;
    recalculate();
}

void Line::recalculate() {
    // The comparison is exact, so a slope is absent precisely when isVertical is set and the
    // division below never has a zero divisor. A line of no length counts as both vertical and
    // horizontal.
    isVertical = p1.x == p2.x;
    isHorizontal = p1.y == p2.y;
    length = static_cast<float>((p2 - p1).Length());
    if (isVertical)
        gradiant.reset();
    else
        gradiant = static_cast<float>((p1.y - p2.y) / (p1.x - p2.x));
}

std::optional<float> Line::GetYIntersect() const {
    if (!gradiant)
        return std::nullopt;
    return static_cast<float>(p1.y - *gradiant * p1.x);
}

bool Line::IsSamePoint(const Vec2& a, const Vec2& b) {
    return (a - b).SqrLength() < SamePointSqrDistance;
}

bool Line::IsZerolLength() const {
    return IsSamePoint(p1, p2);
}

PrecisionRectangle Line::ToRectangle() const {
    return PrecisionRectangle(p1, p2);
}

std::optional<float> Line::IntersectionDist(const Vec2& p1, const Vec2& p2, const Vec2& q1, const Vec2& q2) {
    if (IsSamePoint(p1, p2) || IsSamePoint(q1, q2))
        return std::nullopt;
    // The cross product of the two directions. For (0,0) to (4,0) against (1,-1) to (1,1) it is 8,
    // giving u = 4/8 = 0.5 and t = 2/8 = 0.25, so they cross at (1,0).
    const double d = (p2.x - p1.x) * (q2.y - q1.y) - (p2.y - p1.y) * (q2.x - q1.x);
    // Parallel and collinear segments never cross.
    if (d == 0)
        return std::nullopt;
    const double u = ((p2.x - p1.x) * (p1.y - q1.y) - (p2.y - p1.y) * (p1.x - q1.x)) / d;
    if (!(u < 1))
        return std::nullopt;
    const double t = ((p1.y - q1.y) * (q2.x - q1.x) - (p1.x - q1.x) * (q2.y - q1.y)) / d;
    if (t > 0 && t < 1 && u > 0)
        return static_cast<float>(t);
    return std::nullopt;
}

std::optional<Vec2> Line::Intersection(const Vec2& p1, const Vec2& p2, const Vec2& q1, const Vec2& q2) {
    const std::optional<float> t = IntersectionDist(p1, p2, q1, q2);
    if (!t)
        return std::nullopt;
    return p1 + (p2 - p1) * *t;
}

std::optional<Vec2> Line::Intersection(const Line& line1, const Line& line2, bool line1Infinite, bool line2Infinite) {
    if (line1.IsZerolLength() || line2.IsZerolLength())
        return std::nullopt;
    const float gradient1 = line1.gradiant.value_or(0);
    const float gradient2 = line2.gradiant.value_or(0);
    // An absent slope was replaced by 0, which a horizontal line has as well. Comparing presence
    // too keeps a vertical and a horizontal line from passing for parallel.
    if (gradient1 == gradient2 && line1.gradiant.has_value() == line2.gradiant.has_value())
        return std::nullopt;

    // A vertical line has no intercept to solve with but fixes x directly. Otherwise x is where
    // both line equations give the same y.
    double x = 0;
    if (line1.isVertical)
        x = line1.p1.x;
    else if (line2.isVertical)
        x = line2.p1.x;
    else
        x = (*line2.GetYIntersect() - *line1.GetYIntersect()) / (gradient1 - gradient2);

    double y = 0;
    if (line1.isHorizontal)
        y = line1.p1.y;
    else if (line2.isHorizontal)
        y = line2.p1.y;
    else if (line1.gradiant)
        y = *line1.GetYIntersect() + gradient1 * x;
    else
        y = *line2.GetYIntersect() + gradient2 * x;

    const Vec2 point(x, y);
    // The point already lies on the line, so the bounding box decides whether it is within the
    // segment. Box edges count, so here, unlike in the four-point overload, meeting at an end is a
    // crossing.
    if (!line1Infinite && !line1.ToRectangle().Contains(point))
        return std::nullopt;
    if (!line2Infinite && !line2.ToRectangle().Contains(point))
        return std::nullopt;
    return point;
}

} // namespace gatewake
