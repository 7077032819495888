#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/effects/EffectAssets.h"
#include "platform/scene/Component.h"

namespace gatewake {

template <class T>
class EnabledList;

/// A flat picture at its object's place, of a size in the world. Most face the camera: the glow of an engine, a
/// beacon, the flare of a sun. One that does not lies in its object's x-y plane and turns and scales with it, such as
/// a marker laid round a ship. Disabling the component hides it.
class Sprite : public Component {
public:
    Color color = Color::White;
    /// World units.
    Vec2 Size{1, 1};
    /// Degrees about the view axis, or about the object's z axis for a sprite that does not face the camera.
    float Rotation = 0;
    bool FacesCamera = true;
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
    void addFlatQuad(const Pose& pose);

    DynamicGeometry geometry;
    int enabledIndex = -1;
};

} // namespace gatewake
