/*
 * Does the interval arithmetic for rectangles anchored at their upper left corner. Right and
 * bottom edges are derived from X, Y, width and height on each call, so containment, overlap and
 * merging compare edges and then convert back to a size.
 */
#include "game/worldgen/geometry/PrecisionRectangle.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

PrecisionRectangle::PrecisionRectangle(float x, float y, float width, float height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("Negative parameter");
    X = x;
    Y = y;
    this->width = width;
    this->height = height;
}

PrecisionRectangle::PrecisionRectangle(const Vec2& p1, const Vec2& p2) {
    // Y takes the larger y because it is the top edge. Points (1,5) and (4,2) in either order give
    // X 1, Y 5, width 3 and height 3, so the size cannot come out negative.
    X = static_cast<float>(std::min(p1.x, p2.x));
    Y = static_cast<float>(std::max(p1.y, p2.y));
    width = static_cast<float>(std::max(p1.x, p2.x)) - X;
    height = Y - static_cast<float>(std::min(p1.y, p2.y));
}

void PrecisionRectangle::SetWidth(float value) {
    if (value < 0)
        throw std::invalid_argument("");
    width = value;
}

void PrecisionRectangle::SetHeight(float value) {
    if (value < 0)
        throw std::invalid_argument("");
    height = value;
}

Vec2 PrecisionRectangle::GetCenter() const {
    return {X + width / 2, GetBottom() + height / 2};
}

bool PrecisionRectangle::Contains(const Vec2& position) const {
    return X <= position.x && position.x <= GetRight() && GetBottom() <= position.y && position.y <= Y;
}

bool PrecisionRectangle::Contains(const PrecisionRectangle& obj2) const {
    return X <= obj2.X && obj2.GetRight() <= GetRight() && GetBottom() <= obj2.GetBottom() && obj2.Y <= Y;
}

bool PrecisionRectangle::Intersects(const PrecisionRectangle& rect2) const {
    // Two rectangles meet when their ranges overlap on both axes, each starting no later than the
    // other ends.
    return X <= rect2.GetRight() && rect2.X <= GetRight() && GetBottom() <= rect2.Y && rect2.GetBottom() <= Y;
}

PrecisionRectangle PrecisionRectangle::Merge(const PrecisionRectangle& obj2) const {
    const float left = std::min(X, obj2.X);
    const float right = std::max(GetRight(), obj2.GetRight());
    const float top = std::max(Y, obj2.Y);
    const float bottom = std::min(GetBottom(), obj2.GetBottom());
    return {left, top, right - left, top - bottom};
}

PrecisionRectangle PrecisionRectangle::CalcIntersectingRectangle(const PrecisionRectangle& rect2) const {
    // The edge choices below rely on an overlap. Ranges 0 to 1 and 3 to 4 would otherwise yield 3
    // to 4, the other rectangle's range, as if it were shared.
    if (!Intersects(rect2))
        return {};
    const auto withinX = [&](float x) { return rect2.X <= x && x <= rect2.GetRight(); };
    const auto withinY = [&](float y) { return rect2.GetBottom() <= y && y <= rect2.Y; };
    // An own edge inside the other's range bounds the overlap; if it is outside, the other's edge
    // does. For 0 to 4 against 3 to 6, left is 3 and right is 4, so the width is 1.
    const float left = withinX(X) ? X : rect2.X;
    const float right = withinX(GetRight()) ? GetRight() : rect2.GetRight();
    const float top = withinY(Y) ? Y : rect2.Y;
    const float bottom = withinY(GetBottom()) ? GetBottom() : rect2.GetBottom();
    return {left, top, right - left, top - bottom};
}

} // namespace gatewake
