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

/// A level plate drawn under a unit, tinted by the health of its hull.
class HullConditionRenderer : public Component {
public:
    Ref<Material> material;
    /// Multiplied into the hull colour, component by component.
    Color MeshColorTransform = Color::White;
    /// Uniform scale of the plate.
    float RadiusMultiplier = 1;
    /// Build the plate in the next frame.
    bool RecreateMesh = true;
    /// In the unit's own frame; just behind its centre.
    Vec3 TranslationFromUnit{0, 0, -1.2};
    Ref<Unit> unit;

    void Describe(Fields& fields) override;

    /// The plate never changes shape, so the first one built serves for good.
    void CreateMesh();
    Ref<Mesh> GetMesh() const { return mesh; }
    /// Takes the nearest unit on the renderer's object or above it.
    void FindUnit();
    void SetMeshColors();

private:
    /// After all updates of the frame.
    void LateUpdate() override;
    void OnDestroy() override;

    void drawPlate();

    /// Hull points at the last recolouring.
    float lastHullValue = -1;
    Ref<Mesh> mesh;
    std::array<Color, 4> vertexColors{};
};

} // namespace gatewake
