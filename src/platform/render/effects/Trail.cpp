/*
 * Keeps a queue of timed positions for each trail and turns it into a ribbon once a frame, in the
 * Effects phase. A step first drops points that are too old and then may lay a new one; the ribbon
 * is built from what is left, so the step has to come first. Both read the same game clock.
 */
#include "platform/render/effects/Trail.h"

#include "platform/core/Time.h"
#include "platform/render/EnabledList.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Renderer.h"
#include "platform/render/effects/EffectValues.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trail);

namespace {

const FrameTask stepTask{FramePhase::Effects, &Trail::StepAll};

} // namespace

void Trail::Describe(Fields& fields) {
    fields("Time", Time);
    fields("Width", Width);
    fields("MinPixels", MinPixels, NotNegative);
    fields("WidthOverLength", WidthOverLength);
    fields("ColorOverLength", ColorOverLength);
    fields("MinVertexDistance", MinVertexDistance);
    fields("Emitting", Emitting);
    fields("AlphaMultiplier", AlphaMultiplier);
    look.Describe(fields);
}

void Trail::OnEnable() {
    EnabledList<Trail>::Add(*this, enabledIndex);
}

void Trail::OnDisable() {
    EnabledList<Trail>::Remove(enabledIndex);
}

void Trail::StepAll() {
    const bool isDrawing = Renderer::IsOpen();
    for (Trail* trail : EnabledList<Trail>::Get()) {
        // Runs even with the renderer closed, so points are laid and expire whether or not
        // anything is drawn.
        trail->step();
        if (!isDrawing || trail->BuildGeometry().IsEmpty())
            continue;
        FrameDraw::Geometry(trail->geometry, trail->look.GetMaterial(), trail->GetGameObject().GetLayer(),
                            Color::White.WithAlpha(Clamp01(trail->AlphaMultiplier)));
    }
}

void Trail::step() {
    const double now = gatewake::Time::Now();
    // Points are laid in order of time, so the oldest is at the front and the loop can stop at the
    // first one still young enough. With Time 1, a point laid at 3.0 goes once the clock reads
    // 4.0.
    while (!points.empty() && now - points.front().time >= Time)
        points.pop_front();
    if (!Emitting)
        return;
    const Vec3 head = GetTransform().GetPosition();
    // Measured from the last point laid, not from the last frame, so slow movement adds up: at
    // 0.1, steps of 0.04 lay a point on the third, at 0.12.
    if (points.empty() || Distance(head, points.back().position) >= MinVertexDistance)
        points.push_back({head, now});
}

const DynamicGeometry& Trail::BuildGeometry() {
    geometry.Clear();
    ribbon.clear();
    if (points.empty())
        return geometry;
    const double now = gatewake::Time::Now();
    // Keeps the division below from being by zero when Time is 0.
    const float lifetime = std::max(Time, 1e-3f);
    const auto addPoint = [&](const Vec3& position, double age) {
        const float t = Clamp01(static_cast<float>(age) / lifetime);
        ribbon.push_back({position, Width * SampleKeys(WidthOverLength, t), SampleKeys(ColorOverLength, t), t});
    };
    // While it lays points the trail reaches the object as it is drawn, between two of its points.
    if (Emitting)
        addPoint(GetTransform().GetDrawPose().position, 0);
    // From newest to oldest, so that t rises along the ribbon from the head to the tail.
    for (auto point = points.rbegin(); point != points.rend(); ++point)
        addPoint(point->position, now - point->time);
    geometry.Origin = ribbon.front().position;
    geometry.AddRibbon(ribbon, MinPixels);
    return geometry;
}

} // namespace gatewake
