#include "platform/render/effects/Sprite.h"

#include "platform/render/EnabledList.h"
#include "platform/render/FlatBatch.h"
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
    fields("FacesCamera", FacesCamera);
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

const DynamicGeometry& Sprite::BuildGeometry() {
    geometry.Clear();
    const Pose pose = GetTransform().GetDrawPose();
    geometry.Origin = pose.position;
    if (FacesCamera)
        geometry.AddBillboard(geometry.Origin, Size, Rotation, color);
    else
        addFlatQuad(pose);
    return geometry;
}

void Sprite::addFlatQuad(const Pose& pose) {
    const Quat turn = pose.rotation * Quat::AngleAxis(Rotation, Vec3::Forward);
    const std::uint32_t rgba = FlatBatch::Pack(color);
    std::array<DynamicGeometry::Vertex, 4> corners;
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 local((uvs[i].x - 0.5) * Size.x * pose.scale.x, (uvs[i].y - 0.5) * Size.y * pose.scale.y, 0);
        const Vec3 offset = turn * local;
        corners[i] = {{static_cast<float>(offset.x), static_cast<float>(offset.y), static_cast<float>(offset.z)},
                      {0, 0},
                      {0, 0, 0},
                      {static_cast<float>(uvs[i].x), static_cast<float>(uvs[i].y)},
                      rgba};
    }
    static constexpr std::uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
    geometry.AddTriangles(corners, QuadIndices);
}

} // namespace gatewake
