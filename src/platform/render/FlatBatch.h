#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gatewake {

class Texture;

/// Flat, tinted and textured triangles: what the widgets draw. Positions are in pixels of the batch's surface, from
/// the bottom left. A batch on the screen is drawn over the 3D view; one with a world pose stands in the scene.
/// Shapes are drawn in the order they were added.
class FlatBatch {
public:
    struct Vertex {
        float x, y;
        float u, v;
        /// Straight alpha, red in the lowest byte.
        std::uint32_t rgba;
    };

    /// Triangles that share a texture and a clip rectangle.
    struct Run {
        const Texture* texture = nullptr;
        /// In the batch's pixels; none for no clipping.
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Screen batches are drawn in rising order; equal ones in the order they were made.
    int order = 0;
    /// Set for a batch that stands in the world, such as a compass ring: pixel (0, 0) lies at the pose's origin,
    /// x along its right and y along its up.
    std::optional<Pose> worldPose;
    double worldUnitsPerPixel = 0.01;
    /// For a batch in the world: the cameras whose mask has this layer draw it.
    Layer layer = Layer::Default;
    /// A hidden batch keeps its shapes but is not drawn.
    bool isVisible = true;

    FlatBatch();
    FlatBatch(const FlatBatch&) = delete;
    FlatBatch& operator=(const FlatBatch&) = delete;
    ~FlatBatch();

    void Clear();

    /// Clips everything added until the matching `PopClip` to the rectangle, within any clip already pushed.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Without a texture the shape is filled with the colour. An `Alpha8` texture tints the colour's alpha.
    void AddQuad(const Rect& rect, const Color& color, const Texture* texture = nullptr, const Rect& uv = {0, 0, 1, 1});
    /// Corners in the order bottom left, bottom right, top right, top left; so a quad may be turned or mirrored.
    void AddQuad(std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs, const Color& color,
                 const Texture* texture = nullptr);
    /// Indices count from the first of these vertices.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Texture* texture = nullptr);

    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const std::uint32_t> GetIndices() const { return indices; }
    std::span<const Run> GetRuns() const { return runs; }

    static std::uint32_t Pack(const Color& color);
    /// Every batch that exists, in drawing order for those on the screen.
    static std::vector<FlatBatch*> GetAll();

private:
    Run& runFor(const Texture* texture);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::vector<Rect> clips;
    int serial = 0;
};

} // namespace gatewake
