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
    /// It lights all that a camera draws whose mask shares a layer with this one: lighting is the camera's, not each
    /// object's. A model shown in a screen, on a layer and camera of its own, so has lights of its own.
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
