/*
 * Rebuilds one billboard for each enabled sprite in the Effects phase and hands it to FrameDraw
 * with the sprite's material and layer. Enabling and disabling only join and leave the list that
 * this pass walks, and the pass does nothing while the renderer is closed.
 */
#include "platform/render/effects/Sprite.h"

#include "platform/render/EnabledList.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

GATEWAKE_COMPONENT(Sprite);

namespace {

const FrameTask drawTask{FramePhase::Effects, &Sprite::DrawAll};

} // namespace

void Sprite::Describe(Fields& fields) {
    fields("Color", color);
    fields("Size", Size);
    fields("Rotation", Rotation);
    look.Describe(fields);
}

void Sprite::OnEnable() {
    EnabledList<Sprite>::Add(*this, enabledIndex);
}

void Sprite::OnDisable() {
    EnabledList<Sprite>::Remove(enabledIndex);
}

void Sprite::DrawAll() {
    if (!Renderer::IsOpen())
        return;
    for (Sprite* sprite : EnabledList<Sprite>::Get())
        FrameDraw::Geometry(sprite->BuildGeometry(), sprite->look.GetMaterial(), sprite->GetGameObject().GetLayer());
}

// Returns the sprite's own buffer, so the next call overwrites what an earlier reference shows.
const DynamicGeometry& Sprite::BuildGeometry() {
    geometry.Clear();
    geometry.Origin = GetTransform().GetDrawPose().position;
    geometry.AddBillboard(geometry.Origin, Size, Rotation, color);
    return geometry;
}

} // namespace gatewake
