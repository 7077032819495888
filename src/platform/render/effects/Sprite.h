#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/effects/EffectAssets.h"
#include "platform/scene/Component.h"

namespace gatewake {

template <class T>
class EnabledList;

/// A flat picture at its object's place that always faces the camera, of a size in the world: the glow of an
/// engine, a beacon, the flare of a sun. Disabling the component hides it.
class Sprite : public Component {
public:
    Color color = Color::White;
    /// World units.
    Vec2 Size{1, 1};
    /// Degrees about the view axis.
    float Rotation = 0;
    EffectLook look{EffectTexture::Glow, Blend::Additive, {}};

    void Describe(Fields& fields) override;

    /// The frame's quad; the frame builds and draws it by itself when the renderer is open.
    const DynamicGeometry& BuildGeometry();

    /// The frame's drawing of every enabled sprite; the frame loop calls it.
    static void DrawAll();

private:
    friend class EnabledList<Sprite>;

    void OnEnable() override;
    void OnDisable() override;

    DynamicGeometry geometry;
    int enabledIndex = -1;
};

} // namespace gatewake
