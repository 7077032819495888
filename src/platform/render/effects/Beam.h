#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/effects/EffectAssets.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

template <class T>
class EnabledList;

/// A glowing line through points, turned to face the camera: a laser, a tractor beam or a tracer. A white core
/// narrower than the beam makes it read as hot at any colour. Disabling the component hides it.
class Beam : public Component {
public:
    /// At least two to show anything.
    std::vector<Vec3> Points;
    /// Otherwise the points are about the object, and follow it.
    bool UseWorldSpace = true;
    /// World units across.
    float Width = 0.5f;
    /// The narrowest the beam is drawn on screen, in pixels, and its core at half that: seen from far off, a beam is
    /// widened to it and dimmed, so that its line and colour still show.
    float MinPixels = 0;
    /// At the first point and at the last, with straight blends between.
    Color StartColor = Color::White;
    Color EndColor = Color::White;
    /// The core's width, as a fraction of `Width`; 0 for none. Its opacity follows the beam's.
    float CoreWidth = 0.3f;
    Color CoreColor = Color::White;
    /// The texture is sampled at (u, v) × scale + offset, with u running from 0 to 1 along the whole beam: a scale
    /// of the length over the texture's size in the world keeps the pattern still, and a changing offset scrolls it.
    Vec2 TextureScale{1, 1};
    Vec2 TextureOffset{0, 0};
    EffectLook look{EffectTexture::Beam, Blend::Additive, {}};

    void Describe(Fields& fields) override;

    void SetPoints(const Vec3& from, const Vec3& to) { Points = {from, to}; }
    void SetColors(const Color& start, const Color& end);

    /// The frame's strips; the frame builds and draws them by itself when the renderer is open.
    const DynamicGeometry& BuildGeometry();

    /// The frame's drawing of every enabled beam; the frame loop calls it.
    static void DrawAll();

private:
    friend class EnabledList<Beam>;

    void OnEnable() override;
    void OnDisable() override;
    void addStrips(float widthFactor, float minPixels, const Color& startColor, const Color& endColor);

    DynamicGeometry geometry;
    std::vector<Vec3> worldPoints;
    int enabledIndex = -1;
};

} // namespace gatewake
