#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

template <class T>
class EnabledList;

class Material;
class Mesh;

/// Shows a mesh at its object's pose, with a material for each sub-mesh; the last material serves any sub-mesh
/// beyond the list. It is drawn by the cameras whose mask has its object's layer.
class MeshRenderer : public Component {
public:
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> Materials;
    /// Multiplies the material's colours for this object alone, without a copy of the material.
    Color Tint = Color::White;

    void Describe(Fields& fields) override;

    /// The first material.
    Ref<Material> GetMaterial() const { return Materials.empty() ? nullptr : Materials.front(); }
    void SetMaterial(Ref<Material> material);
    /// A copy of the first material that only this object uses, made on the first call; for changes of alpha, colour
    /// or texture offset that other objects must not see. It ends with this component.
    Ref<Material> GetOwnMaterial();

    /// Every renderer that can be drawn, in the order they were enabled (with gaps filled from the end).
    static std::span<MeshRenderer* const> GetEnabled();

private:
    friend class EnabledList<MeshRenderer>;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Material> ownMaterial;
    int enabledIndex = -1;
};

} // namespace gatewake
