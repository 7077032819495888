#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace gatewake {

/// A sphere that holds a shape, for culling.
struct Bounds {
    Vec3 centre;
    double radius = 0;
};

/// Triangles in the mesh's own space, for drawing. Vertices carry a position, a normal, a colour and a texture
/// coordinate; the indices fall into sub-meshes, each drawn with its own material. Meshes are made by code
/// (`MeshBuilder`, the ship and station generators) and shared by every object that shows them.
class Mesh : public Component {
public:
    struct Vertex {
        float position[3];
        float normal[3];
        /// Straight alpha, red in the lowest byte. The lit shader reads the alpha as the mix of the material's two
        /// tones: 1 for its `Color`, 0 for its `SecondColor`.
        std::uint32_t rgba = ~0u;
        float uv[2] = {0, 0};
    };

    Mesh();
    ~Mesh() override;

    void Clear();
    /// Replaces everything, with one sub-mesh for each list of indices.
    void Set(std::vector<Vertex> vertices, const std::vector<std::vector<std::uint32_t>>& subMeshes);

    std::span<const Vertex> GetVertices() const { return vertices; }
    /// Every sub-mesh's triangles, one after the other.
    std::span<const std::uint32_t> GetIndices() const { return indices; }
    int GetSubMeshCount() const { return static_cast<int>(subMeshStarts.size()); }
    std::span<const std::uint32_t> GetSubMesh(int index) const;
    int GetTriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& GetBounds() const { return bounds; }

    /// Gives every triangle vertices of its own with the triangle's normal, for the faceted look.
    void MakeFlat();
    /// Goes up with every change, so that the renderer knows when to send the mesh again.
    std::uint32_t GetVersion() const { return version; }

    /// The renderer's own data; opaque to everyone else.
    struct Native;
    Native* GetNative() const { return native.get(); }
    void SetNative(std::unique_ptr<Native> data);

private:
    void refreshBounds();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where each sub-mesh begins in `indices`.
    std::vector<int> subMeshStarts;
    Bounds bounds;
    std::uint32_t version = 0;
    std::unique_ptr<Native> native;
};

} // namespace gatewake
