/*
 * Turns the points of enabled beams into strips and hands them to the frame's drawing in its
 * effects phase. Enabling and disabling a beam keep the list that `DrawAll` walks. `BuildGeometry`
 * refills `worldPoints`, which `addStrips` then reads once for the beam and once more for its
 * core.
 */
#include "platform/render/effects/Beam.h"

#include "platform/render/EnabledList.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

GATEWAKE_COMPONENT(Beam);

namespace {

const FrameTask drawTask{FramePhase::Effects, &Beam::DrawAll};

} // namespace

void Beam::Describe(Fields& fields) {
    fields("Points", Points);
    fields("UseWorldSpace", UseWorldSpace);
    fields("Width", Width);
    fields("MinPixels", MinPixels, NotNegative);
    fields("StartColor", StartColor);
    fields("EndColor", EndColor);
    fields("CoreWidth", CoreWidth);
    fields("CoreColor", CoreColor);
    fields("TextureScale", TextureScale);
    fields("TextureOffset", TextureOffset);
    look.Describe(fields);
}

void Beam::SetColors(const Color& start, const Color& end) {
    StartColor = start;
    EndColor = end;
}

void Beam::OnEnable() {
    EnabledList<Beam>::Add(*this, enabledIndex);
}

void Beam::OnDisable() {
    EnabledList<Beam>::Remove(enabledIndex);
}

void Beam::DrawAll() {
    if (!Renderer::IsOpen())
        return;
    for (Beam* beam : EnabledList<Beam>::Get())
        if (!beam->BuildGeometry().IsEmpty())
            FrameDraw::Geometry(beam->geometry, beam->look.GetMaterial(), beam->GetGameObject().GetLayer());
}

const DynamicGeometry& Beam::BuildGeometry() {
    geometry.Clear();
    worldPoints.clear();
    // A single point has no segment; the geometry stays empty, and `DrawAll` skips the beam.
    if (Points.size() < 2)
        return geometry;
    const Pose pose = GetTransform().GetDrawPose();
    for (const Vec3& point : Points)
        worldPoints.push_back(UseWorldSpace ? point : pose.TransformPoint(point));
    geometry.Origin = worldPoints.front();
    addStrips(1, MinPixels, StartColor, EndColor);
    // The core's opacity is multiplied by the beam's at each end: a core alpha of 0.8 over a start
    // alpha of 0.5 gives 0.4 there.
    if (CoreWidth > 0)
        addStrips(CoreWidth, MinPixels / 2, CoreColor.WithAlpha(CoreColor.a * StartColor.a),
                  CoreColor.WithAlpha(CoreColor.a * EndColor.a));
    return geometry;
}

void Beam::addStrips(float widthFactor, float minPixels, const Color& startColor, const Color& endColor) {
    double total = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i)
        total += Distance(worldPoints[i - 1], worldPoints[i]);
    // Points that all coincide have no length, and the fractions below would divide by zero.
    if (total <= 0)
        return;
    double along = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i) {
        // Fractions go by distance, not by point count, so uneven spacing neither stretches the
        // texture nor bends the colour blend. With segments 1 and 3 long and a `TextureScale.x` of
        // 2, the first covers u from 0 to 0.5 and the second from 0.5 to 2, before the offset.
        const double from = along / total;
        along += Distance(worldPoints[i - 1], worldPoints[i]);
        const double to = along / total;
        const Rect uv{TextureOffset.x + from * TextureScale.x, TextureOffset.y, (to - from) * TextureScale.x,
                      TextureScale.y};
        geometry.AddLine(worldPoints[i - 1], worldPoints[i], Width * widthFactor,
                         Lerp(startColor, endColor, static_cast<float>(from)),
                         Lerp(startColor, endColor, static_cast<float>(to)), uv, minPixels);
    }
}

} // namespace gatewake
