#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gatewake {

/// Triangles that code builds anew as often as it likes: particles, trails, beams, tracers. Camera-facing shapes are
/// turned towards each camera as it draws, so one geometry serves every camera. Vertices are kept relative to
/// `Origin`, so that floats stay precise however far out the geometry is; set it near the shapes before adding.
/// Draw it with `FrameDraw::Geometry`.
class DynamicGeometry : public Object {
public:
    struct Vertex {
        /// Relative to `Origin`.
        float position[3];
        /// For a corner of a billboard: how far it lies along the camera's right and up axes, in world units. For the
        /// edge of a ribbon: x is how far it lies to the side of `axis`, across the view, in world units, and y the
        /// least of that on screen, in pixels.
        float offset[2] = {0, 0};
        /// Zero for a plain vertex or a billboard corner; the direction of a ribbon at this vertex.
        float axis[3] = {0, 0, 0};
        float uv[2] = {0, 0};
        /// Straight alpha, red in the lowest byte: see `FlatBatch::Pack`.
        std::uint32_t rgba = ~0u;
    };

    /// A point along a ribbon.
    struct RibbonPoint {
        Vec3 position;
        /// Full width, in world units.
        float width = 1;
        Color color = Color::White;
        /// Across the texture, from the ribbon's start to its end.
        float u = 0;
    };

    Vec3 Origin;

    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    /// Plain triangles. Indices count from the first of these vertices, whose positions are relative to `Origin`.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// A quad that always faces the camera, turned by `degrees` about the view axis. `size` is in world units.
    void AddBillboard(const Vec3& centre, Vec2 size, float degrees, const Color& color, const Rect& uv = {0, 0, 1, 1});
    /// A strip from one point to another that turns about its length to face the camera: a beam or a tracer.
    /// The texture's u runs along it and v across it. Seen from far enough that it would be narrower than
    /// `minPixels` on screen, it is drawn that wide and dimmer.
    void AddLine(const Vec3& from, const Vec3& to, float width, const Color& fromColor, const Color& toColor,
                 const Rect& uv = {0, 0, 1, 1}, float minPixels = 0);
    /// A camera-facing strip through the points, for trails, at least `minPixels` wide on screen. Fewer than two
    /// points add nothing.
    void AddRibbon(std::span<const RibbonPoint> points, float minPixels = 0);

    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const std::uint32_t> GetIndices() const { return indices; }
    /// A sphere round every shape, in world space; billboards and ribbons included at their full size.
    Vec3 GetCentre() const;
    double GetRadius() const;

private:
    void include(const Vec3& point, double reach);
    std::uint32_t addVertex(const Vec3& position, Vec2 offset, const Vec3& axis, Vec2 uv, std::uint32_t rgba);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 low;
    Vec3 high;
};

} // namespace gatewake
