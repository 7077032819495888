#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

template <class T>
class EnabledList;

enum class LightKind {
    /// The sun: parallel light along the object's forward axis. The first enabled one is used.
    Directional,
    /// Light from the object's position that fades to nothing at `Range`.
    Point,
};

/// A source of light for lit materials.
class Light : public Component {
public:
    LightKind Kind = LightKind::Directional;
    Color color = Color::White;
    float Intensity = 1;
    /// For a point light, in world units.
    float Range = 50;
    /// The layers it lights.
    LayerMask CullingMask = LayerMask::All;

    void Describe(Fields& fields) override;

    /// Enabled lights on active objects, in the order they were enabled.
    static std::span<Light* const> GetEnabled();

private:
    friend class EnabledList<Light>;

    void OnEnable() override;
    void OnDisable() override;

    int enabledIndex = -1;
};

} // namespace gatewake
