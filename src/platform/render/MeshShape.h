#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace gatewake {

class Mesh;

/// One primitive of a `MeshShape`.
struct MeshPart {
    enum class Kind { Box, Sphere, Loft };

    Kind Shape = Kind::Box;
    Vec3 Position;
    /// Euler degrees.
    Vec3 Rotation;
    /// A box's full size.
    Vec3 Size = Vec3::One;
    /// A sphere's radius.
    double Radius = 1;
    int Subdivisions = 1;
    bool IsSmooth = false;
    /// A loft's cross-sections, front to back or back to front, as [z, half width, half height, lift].
    std::vector<std::array<double, 4>> Sections;
    int Sides = 8;
    /// The alpha picks the material's tone: 1 for its colour, 0 for its second colour.
    Color color = Color::White;
    /// Adds the part again, mirrored left to right.
    bool IsMirrored = false;
    /// Puts the part into this sub-mesh, drawn with the renderer's material of that index.
    int SubMesh = 0;

    void Describe(Fields& fields);
};

/// Builds the mesh of the `MeshRenderer` beside it from primitives that content lists, when it wakes. The mesh is its
/// own and ends with it.
class MeshShape : public Component {
public:
    std::vector<MeshPart> Parts;

    void Describe(Fields& fields) override;

    /// The mesh that the parts make, built on the first call.
    Ref<Mesh> GetMesh();

private:
    void Awake() override;
    void OnDestroy() override;
    void addPart(MeshBuilder& builder, const MeshPart& part, bool isMirror) const;

    Ref<Mesh> mesh;
};

} // namespace gatewake
