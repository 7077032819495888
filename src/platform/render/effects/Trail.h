#pragma once

#include "platform/render/DynamicGeometry.h"
#include "platform/render/effects/EffectAssets.h"
#include "platform/scene/Component.h"

#include <deque>

namespace gatewake {

template <class T>
class EnabledList;

/// A ribbon that a moving object leaves behind it, which fades as its points grow old: a ship's wake or the smoke
/// of a flying piece of debris. Points age on the game clock, so a trail stands still while the game is paused.
class Trail : public Component {
public:
    /// Seconds a point lasts.
    float Time = 1;
    /// World units across at the head.
    float Width = 1;
    /// The narrowest the trail is drawn on screen, in pixels; seen from far off it is widened to it and dimmed.
    float MinPixels = 0;
    /// Multiply the width and the colour from the head, at 0, to the oldest end, at 1.
    std::vector<float> WidthOverLength;
    std::vector<Color> ColorOverLength{Color::White, Color::White.WithAlpha(0)};
    /// A new point is laid once the object is this far from the last one.
    float MinVertexDistance = 0.1f;
    /// Off, no new points are laid; those laid still age and go.
    bool Emitting = true;
    /// Multiplies the whole trail's opacity, such as by speed.
    float AlphaMultiplier = 1;
    EffectLook look{EffectTexture::Beam, Blend::Additive, {}};

    void Describe(Fields& fields) override;

    /// Removes every point, such as when a pooled trail is taken for another object.
    void Clear() { points.clear(); }
    int GetPointCount() const { return static_cast<int>(points.size()); }

    /// The frame's ribbon; the frame builds and draws it by itself when the renderer is open.
    const DynamicGeometry& BuildGeometry();

    /// The frame's step of every enabled trail; the frame loop calls it.
    static void StepAll();

private:
    friend class EnabledList<Trail>;

    struct Point {
        Vec3 position;
        /// On the game clock.
        double time;
    };

    void OnEnable() override;
    void OnDisable() override;
    void step();

    /// The newest at the back.
    std::deque<Point> points;
    DynamicGeometry geometry;
    std::vector<DynamicGeometry::RibbonPoint> ribbon;
    int enabledIndex = -1;
};

} // namespace gatewake
