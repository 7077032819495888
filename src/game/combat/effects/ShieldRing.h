#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <array>

namespace gatewake {

class Material;
class Mesh;
class Unit;

/// A flat hexagonal ring of six segments around a unit, one for each shield facing, coloured by the facing's charge
/// and clear while the facing is down. Facing i lies 60 × i degrees clockwise from the unit's nose.
class ShieldRing : public Component {
public:
    /// Four for each of the six segments.
    static constexpr int vertexCount = 24;
    /// Share of a hexagon side that a segment covers.
    static constexpr float SideLengthMultiplier = 0.95f;

    /// Set by the owner of the ring.
    Ref<Unit> unit;
    /// World units from the centre to the middle of each segment.
    float RadiusMultiplier = 1;
    /// World units of each segment's depth, centred on the hexagon.
    float LineThickness = 0.75f;
    /// Opacity of a charged segment.
    float BarAlpha = 0.4f;
    /// The centre in the unit's own frame.
    Vec3 TranslationFromUnit{0, 0, -1.2};
    Ref<Material> LineMaterial;
    /// Build the mesh on the next late update.
    bool RecreateMesh = true;

    void Describe(Fields& fields) override;

    /// A new mesh asset without colours, which its maker destroys.
    static Ref<Mesh> CreateRingMesh(float radius, float lineThickness);
    void CreateRingMesh();
    /// Takes the unit found on this object or above it.
    void FindUnit();
    static float PolygonInRadiusSideLength(float radius, int sides);
    static float PolygonCircumRadiusSideLength(float radius, int sides);
    /// None until the ring is first shown.
    Ref<Mesh> GetRingMesh() const { return ringMesh; }

private:
    void LateUpdate() override;
    void OnDestroy() override;

    void setColors();
    void applyVertexColors();
    void drawShieldRing();
    void destroyRingMesh();

    static constexpr Color depletedShieldColor = Color::Clear;

    Ref<Mesh> ringMesh;
    std::array<Color, vertexCount> vertexColors{};
    /// -1 forces the first colouring.
    float lastTotalShieldPoints = -1;
};

} // namespace gatewake
