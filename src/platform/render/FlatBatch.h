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
/// Shapes are drawn as if in the order they were added: a shape joins an earlier run of its texture and clip when
/// nothing added since that run lies over or beside it, so that a screen of panels, labels and icons is drawn in a
/// few runs rather than one for each change of picture.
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
    /// Run by run, in the order the runs are drawn.
    std::span<const std::uint32_t> GetIndices() const;
    std::span<const Run> GetRuns() const;

    static std::uint32_t Pack(const Color& color);
    /// Every batch that exists, in drawing order for those on the screen.
    static std::vector<FlatBatch*> GetAll();

private:
    /// A shape's extent in the batch's pixels.
    struct Box {
        float left, bottom, right, top;

        /// Whether they share a pixel, or come within one of it.
        bool Nears(const Box& other) const;
        Box Union(const Box& other) const;
    };

    /// What a run has gathered, kept for the next frame's runs so that their room is made once.
    struct Gathered {
        std::vector<std::uint32_t> indices;
        /// Each shape's extent, and the extent of them all.
        std::vector<Box> shapes;
        Box bound{};
    };

    /// The run that a shape of this extent joins: the newest of its texture and clip when nothing in the runs after
    /// it nears the shape, or a new one.
    std::size_t runFor(const Texture* texture, const Box& box);
    /// Lays the runs' indices end to end and tells each run where its own begin.
    void gather() const;

    std::vector<Vertex> vertices;
    mutable std::vector<std::uint32_t> indices;
    mutable std::vector<Run> runs;
    /// As many as the runs, and the spare ones of earlier frames after them.
    std::vector<Gathered> gathered;
    mutable bool isGathered = true;
    std::vector<Rect> clips;
    int serial = 0;
};

} // namespace gatewake
