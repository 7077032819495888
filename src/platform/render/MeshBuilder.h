#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <vector>

namespace gatewake {

/// Puts faceted meshes together from primitives: every triangle has its own vertices with the face's normal. Each
/// primitive is placed by a pose and goes into the current sub-mesh in `color`, whose alpha chooses the material's
/// tone (see `Mesh::Vertex`).
class MeshBuilder {
public:
    /// A cross-section of a lofted body: an outline in the plane across z, placed at `z`.
    struct Section {
        double z = 0;
        /// Half width and half height of the outline.
        Vec2 radius{1, 1};
        /// Shifts the outline up or down.
        double y = 0;
    };

    Color color = Color::White;

    /// Starts the next sub-mesh, drawn with the next material.
    void NextSubMesh();

    /// Corners go counter-clockwise as seen from the side that faces out.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    /// Corners go counter-clockwise as seen from the side that faces out.
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    void AddBox(const Pose& pose, const Vec3& size);
    /// An icosphere; each subdivision multiplies the triangles by four. A smooth one, for planets, has the normals
    /// of the sphere rather than those of its faces.
    void AddSphere(const Pose& pose, double radius, int subdivisions = 2, bool isSmooth = false);
    /// A faceted tube through the sections, `sides` round, closed at both ends.
    void AddLoft(const Pose& pose, std::span<const Section> sections, int sides = 8);

    void Build(Mesh& mesh) const;
    Ref<Mesh> BuildAsset(std::string name) const;

private:
    std::uint32_t addVertex(const Vec3& position, const Vec3& normal);

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> subMeshes{{}};
};

} // namespace gatewake
