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
    /// A box whose edges are cut at 45 degrees `bevel` deep, so that its faces catch the light apart; 0 leaves them
    /// sharp. The bevel must stay under half the smallest side.
    void AddBox(const Pose& pose, const Vec3& size, double bevel = 0);
    /// An icosphere; each subdivision multiplies the triangles by four. A smooth one, for planets, has the normals
    /// of the sphere rather than those of its faces.
    void AddSphere(const Pose& pose, double radius, int subdivisions = 2, bool isSmooth = false);
    /// A faceted tube through the sections, `sides` round, closed at both ends. A section of no size ends it in a
    /// point.
    void AddLoft(const Pose& pose, std::span<const Section> sections, int sides = 8);
    /// A tapered slab from its root at the pose out along +x: `span` long, `rootChord` deep along z at the root and
    /// `tipChord` at the tip, whose middle lies `sweep` further along z; the tip is half as thick as the root.
    void AddWing(const Pose& pose, double span, double rootChord, double tipChord, double sweep, double thickness);
    /// A torus about the pose's z axis: `segments` round, its tube `tubeRadius` thick and `sides` round.
    void AddRing(const Pose& pose, double radius, double tubeRadius, int segments = 24, int sides = 6);
    /// A flat disc facing both ways along z, in `rings` bands. With `arms` above 0 its brightness turns in a spiral
    /// of that many arms, for the swirl inside a gate, blended across the faces from their corners.
    void AddDisc(const Pose& pose, double radius, int segments = 24, int rings = 4, int arms = 0);
    /// A lumpy faceted body: an icosphere pushed in and out by `roughness` of its radius, the same for the same
    /// seed. Each face takes the colour's tone where a draw from the seed falls under the colour's alpha, and the
    /// second tone elsewhere, for veins of ore.
    void AddRock(const Pose& pose, double radius, int subdivisions, double roughness, std::uint64_t seed);

    /// Where the next primitive begins, for `MirrorSince`.
    struct Mark {
        std::size_t vertex = 0;
        std::size_t index = 0;
    };
    Mark GetMark() const { return {vertices.size(), subMeshes.back().size()}; }
    /// Adds a copy of everything added to the current sub-mesh since the mark, reflected left to right.
    void MirrorSince(const Mark& mark);

    void Build(Mesh& mesh) const;
    Ref<Mesh> BuildAsset(std::string name) const;

private:
    std::uint32_t addVertex(const Vec3& position, const Vec3& normal);
    /// A triangle turned to face away from `inside`, for shapes that are easier to list than to wind.
    void addTriangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside);
    void addQuadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside);

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> subMeshes{{}};
};

} // namespace gatewake
