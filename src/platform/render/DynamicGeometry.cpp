/*
 * Builds vertex and index lists for camera-facing quads, ribbons and plain triangles, while
 * growing a world-space box round them. The shapes are not turned here: each vertex carries an
 * offset, and ribbons a direction, from which the drawing side can face them to a camera. `Origin`
 * must stay put from the first shape added until `Clear`, because stored positions are relative to
 * it while the box is not.
 */
#include "platform/render/DynamicGeometry.h"

#include "platform/render/FlatBatch.h"

namespace gatewake {

namespace {

/// How far a vertex reaches from its position in world units: a ribbon's least width is in pixels.
double reachOf(const float offset[2], const float axis[3]) {
    // A ribbon's second offset is in pixels, so it must not be counted as a distance in the world.
    const bool isRibbon = axis[0] != 0 || axis[1] != 0 || axis[2] != 0;
    return isRibbon ? std::abs(offset[0]) : std::max(std::abs(offset[0]), std::abs(offset[1]));
}

} // namespace

// Leaves `Origin` and the box alone. The old box does no harm, as `include` starts a new one when
// there are no vertices.
void DynamicGeometry::Clear() {
    vertices.clear();
    indices.clear();
}

// Must be called before its vertex is stored: an empty vertex list is the sign that the box starts
// afresh at this point.
void DynamicGeometry::include(const Vec3& point, double reach) {
    const Vec3 extent(reach, reach, reach);
    if (vertices.empty()) {
        low = point - extent;
        high = point + extent;
        return;
    }
    low = {std::min(low.x, point.x - reach), std::min(low.y, point.y - reach), std::min(low.z, point.z - reach)};
    high = {std::max(high.x, point.x + reach), std::max(high.y, point.y + reach), std::max(high.z, point.z + reach)};
}

Vec3 DynamicGeometry::GetCentre() const {
    return vertices.empty() ? Origin : (low + high) / 2;
}

double DynamicGeometry::GetRadius() const {
    // Half the box's diagonal: a box of 2 by 2 by 2 gives about 1.73.
    return vertices.empty() ? 0 : Distance(low, high) / 2;
}

std::uint32_t DynamicGeometry::addVertex(const Vec3& position, Vec2 offset, const Vec3& axis, Vec2 uv,
                                         std::uint32_t rgba) {
    // Subtracts before narrowing to float. Near 20,000,000 floats lie 2 apart, so an offset of 0.5
    // from `Origin` would be lost the other way round.
    const Vec3 relative = position - Origin;
    const Vertex vertex{
        {static_cast<float>(relative.x), static_cast<float>(relative.y), static_cast<float>(relative.z)},
        {static_cast<float>(offset.x), static_cast<float>(offset.y)},
        {static_cast<float>(axis.x), static_cast<float>(axis.y), static_cast<float>(axis.z)},
        {static_cast<float>(uv.x), static_cast<float>(uv.y)},
        rgba};
    include(position, reachOf(vertex.offset, vertex.axis));
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void DynamicGeometry::AddTriangles(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : newVertices) {
        const Vec3 relative(vertex.position[0], vertex.position[1], vertex.position[2]);
        include(Origin + relative, reachOf(vertex.offset, vertex.axis));
        vertices.push_back(vertex);
    }
    for (std::uint32_t index : newIndices) {
        if (index >= newVertices.size())
            throw std::out_of_range("DynamicGeometry: an index past its vertices");
        // Shifts the caller's numbering past what is already stored: with 10 vertices present,
        // index 2 becomes 12.
        indices.push_back(first + index);
    }
}

void DynamicGeometry::AddBillboard(const Vec3& centre, Vec2 size, float degrees, const Color& color, const Rect& uv) {
    const double turn = degrees * DegreesToRadians;
    // `right` and `up` are half-sides in the camera's plane, not in the world. A size of {2, 4}
    // turned by 90 degrees gives right = (0, 1) and up = (-2, 0).
    const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * (size.x / 2);
    const Vec2 up = Vec2(-std::sin(turn), std::cos(turn)) * (size.y / 2);
    const std::uint32_t rgba = FlatBatch::Pack(color);
    // All four corners share the centre as their position and differ only in offset and uv. The
    // empty axis marks them as no ribbon.
    const std::uint32_t first = addVertex(centre, -right - up, {}, uv.Min(), rgba);
    addVertex(centre, right - up, {}, {uv.Max().x, uv.y}, rgba);
    addVertex(centre, right + up, {}, uv.Max(), rgba);
    addVertex(centre, up - right, {}, {uv.x, uv.Max().y}, rgba);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DynamicGeometry::AddLine(const Vec3& from, const Vec3& to, float width, const Color& fromColor,
                              const Color& toColor, const Rect& uv, float minPixels) {
    const RibbonPoint points[2] = {{from, width, fromColor, static_cast<float>(uv.x)},
                                   {to, width, toColor, static_cast<float>(uv.Max().x)}};
    // Remembers where the ribbon's vertices begin, so that only these have their v moved. With a
    // uv of {0, 0.25, 1, 0.5}, v = 0 becomes 0.25 and v = 1 becomes 0.75.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    AddRibbon(points, minPixels);
    // A ribbon spans v from 0 to 1; a line may take any band of the texture.
    for (std::size_t i = first; i < vertices.size(); ++i)
        vertices[i].uv[1] = static_cast<float>(uv.y + vertices[i].uv[1] * uv.height);
}

void DynamicGeometry::AddRibbon(std::span<const RibbonPoint> points, float minPixels) {
    // Returns before storing anything, as a lone point would widen the box without drawing a
    // triangle.
    if (points.size() < 2)
        return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& before = points[i == 0 ? 0 : i - 1].position;
        const Vec3& after = points[i + 1 < points.size() ? i + 1 : i].position;
        // An inner point takes its direction from the neighbours on both sides, and an end from
        // its one segment. The segments that meet at a point share its two vertices, so the strip
        // does not open at a bend.
        const Vec3 axis = (after - before).Normalized();
        const double half = points[i].width / 2;
        const double leastHalf = minPixels / 2;
        const std::uint32_t rgba = FlatBatch::Pack(points[i].color);
        // The sign of the first offset tells the two edges apart; the least half-width in pixels
        // is the same positive number for both.
        addVertex(points[i].position, {-half, leastHalf}, axis, {points[i].u, 0}, rgba);
        addVertex(points[i].position, {half, leastHalf}, axis, {points[i].u, 1}, rgba);
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Point i owns vertices 2i and 2i + 1, counted from `first`. Three points make six
        // vertices and two quads, the second with indices 2, 4, 5 and 2, 5, 3.
        const std::uint32_t a = first + 2 * i;
        indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
}

} // namespace gatewake
