#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

class Mesh;

/// One primitive of a `MeshShape`.
struct MeshPart {
    enum class Kind { Box, Sphere, Loft, Wing, Ring, Disc, Rock };

    Kind Shape = Kind::Box;
    Vec3 Position;
    /// Euler degrees.
    Vec3 Rotation;
    /// A box's full size.
    Vec3 Size = Vec3::One;
    /// How deep a box's edges are cut, so that a container or a block shows its faces apart.
    double Bevel = 0;
    /// A sphere's, a rock's, a disc's or a ring's radius.
    double Radius = 1;
    /// A sphere's or a rock's.
    int Subdivisions = 1;
    bool IsSmooth = false;
    /// A loft's cross-sections, front to back or back to front, as [z, half width, half height, lift].
    std::vector<std::array<double, 4>> Sections;
    /// Round a loft, or round a ring's tube.
    int Sides = 8;
    /// A wing's span, its root's thickness and its root's chord, out along +x from its position.
    double Span = 4;
    double Thickness = 0.3;
    double Chord = 3;
    double TipChord = 1;
    /// How far along z the middle of a wing's tip lies from that of its root: below 0 sweeps it back.
    double Sweep = -1;
    /// How thick a ring's tube is.
    double Tube = 0.5;
    /// Round a ring or a disc.
    int Segments = 24;
    /// A disc's bands, and the arms of its swirl (0 for none).
    int Rings = 4;
    int Arms = 0;
    /// How far a rock's surface strays from a sphere, as a share of its radius, and what shapes it.
    double Roughness = 0.3;
    int Seed = 1;
    /// The alpha picks the material's tone: 1 for its colour, 0 for its second colour.
    Color color = Color::White;
    /// Adds the part again, reflected left to right.
    bool IsMirrored = false;
    /// Lays the part down this many times, each copy moved by `Step` and then turned by `StepTurn` (Euler degrees)
    /// about the model's middle more than the one before: rows of containers, rings of tanks.
    int Count = 1;
    Vec3 Step;
    Vec3 StepTurn;
    /// Puts the part into this sub-mesh, drawn with the renderer's material of that index.
    int SubMesh = 0;

    void Describe(Fields& fields);
};

/// Builds the mesh of the `MeshRenderer` beside it from primitives that content lists, when it wakes. Shapes with the
/// same parts share one mesh, so that a fleet of one class costs one build and draws as one batch; the meshes last
/// until the content is unloaded.
class MeshShape : public Component {
public:
    std::vector<MeshPart> Parts;

    void Describe(Fields& fields) override;

    /// The mesh that the parts make, built on the first call.
    Ref<Mesh> GetMesh();

private:
    void Awake() override;
    void addPart(MeshBuilder& builder, const MeshPart& part, const Pose& pose) const;
    void addCopies(MeshBuilder& builder, const MeshPart& part) const;
    std::string describeParts() const;

    Ref<Mesh> mesh;
};

} // namespace gatewake
