/*
 * Shows shield hits from a pool that Start fills and that owns its entries throughout.
 * RequestShieldHit claims an idle entry and stamps its times, and LateUpdate then draws each
 * active entry until it expires or its unit is gone. An entry's IsActive flag alone decides
 * whether it is in use, so freeing one is just clearing that flag.
 */
#include "game/combat/effects/ShieldHitRenderer.h"

#include "game/combat/damage/ShieldHitInfo.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshShape.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ShieldHitRenderer);

// Stores the source's position in the unit's own frame, so that the flash follows the unit as it
// moves and turns. The rotation looks from the unit's origin toward the source.
void ShieldHitInfo::SetShieldHitOrientation(const Vec3& damageSourceWorldPosition) {
    const Unit* target = TargetUnit.Get();
    if (!target)
        return;
    LocalTranslation = target->GetTransform().InverseTransformPoint(damageSourceWorldPosition);
    LocalRotation = Quat::LookRotation(LocalTranslation, Vec3::Up);
}

ShieldHitRenderer::ShieldHitRenderer() = default;

ShieldHitRenderer::~ShieldHitRenderer() = default;

void ShieldHitRenderer::Describe(Fields& fields) {
    fields("ShieldHitMesh", ShieldHitMesh, Optional);
    fields("ShieldHitMaterial", ShieldHitMaterial, Optional);
    fields("MaterialColorProperty", MaterialColorProperty);
    fields("ShieldHitDuration", ShieldHitDuration);
    fields("ShieldScaleDuration", ShieldScaleDuration);
}

Ref<ShieldHitInfo> ShieldHitRenderer::RequestShieldHit(Unit& unit, const Vec3& damageSourceWorldPosition) {
    const Ref<GameController> controller = GameController::GetInstance();
    const Camera* camera = controller ? controller->GetMainCamera().Get() : nullptr;
    // Before Start has stored the engine, the shared instance stands in.
    const EngineWQD* found = engine ? engine.Get() : EngineWQD::GetInstance().Get();
    if (!camera || !found)
        return nullptr;
    const double distance = Distance(unit.GetTransform().GetPosition(), camera->GetTransform().GetPosition());
    if (distance >= found->GetPerformanceSettings().MaxShieldHitDist)
        return nullptr;
    const Ref<ShieldHitInfo> entry = GetPooledShieldHit();
    if (!entry)
        return nullptr;
    entry->IsActive = true;
    entry->TargetUnit = unit;
    entry->StartTime = Time::Now();
    // Growth counts from StartTime and the fade from StartExpiryTime. Both begin together here,
    // but moving the second later prolongs the flash without growing it again.
    entry->StartExpiryTime = entry->StartTime;
    // Needs TargetUnit set first, since it reads the unit and does nothing without one.
    entry->SetShieldHitOrientation(damageSourceWorldPosition);
    return entry;
}

// The entry stays owned by the pool and is not reserved until IsActive is set. Once it expires,
// the same object may serve another hit, so a reference kept for longer can come to describe a
// different flash. Before Start the pool is empty and there is none to give.
Ref<ShieldHitInfo> ShieldHitRenderer::GetPooledShieldHit() const {
    for (const std::unique_ptr<ShieldHitInfo>& entry : pooledObjects)
        if (!entry->IsActive)
            return entry.get();
    return nullptr;
}

void ShieldHitRenderer::Clear() {
    for (const std::unique_ptr<ShieldHitInfo>& entry : pooledObjects)
        entry->IsActive = false;
}

// The unit, mesh and material must exist, as they are dereferenced unchecked; expireOrDraw tests
// them beforehand.
void ShieldHitRenderer::DrawShieldHitMesh(ShieldHitInfo& entry, const Color& color) {
    const Unit& target = *entry.TargetUnit;
    const Transform& targetTransform = target.GetTransform();
    // With a growth time of 0.5 s, a flash 0.25 s old is drawn at half size.
    const double scale = std::clamp((Time::Now() - entry.StartTime) / ShieldScaleDuration, 0.0, 1.0);
    Pose pose;
    pose.position = targetTransform.TransformPoint(entry.LocalTranslation);
    pose.rotation = targetTransform.GetRotation() * entry.LocalRotation;
    pose.scale = Vec3::One * scale;
    // The colour is the draw's own tint, so that the shared material stays untouched.
    if (matBlock)
        *matBlock = color;
    FrameDraw::Mesh(*ShieldHitMesh, pose, *ShieldHitMaterial, Layer::Default, color);
}

void ShieldHitRenderer::Start() {
    engine = EngineWQD::GetInstance();
    // Content describes meshes through shapes, so without a mesh of its own the renderer takes its shape's.
    if (!ShieldHitMesh)
        if (const Ref<MeshShape> shape = GetComponent<MeshShape>())
            ShieldHitMesh = shape->GetMesh();
    matBlock.reset();
    // From here on, whether matBlock holds a value is the switch that lets expireOrDraw draw at
    // all.
    if (hasColorProperty(ShieldHitMaterial.Get(), MaterialColorProperty))
        matBlock = Color::White;
    else
        Log::Warning("Current material does not have the property: {0}", MaterialColorProperty);
    pooledObjects.clear();
    for (int i = 0; i < PoolSize; ++i)
        pooledObjects.push_back(std::make_unique<ShieldHitInfo>());
}

void ShieldHitRenderer::LateUpdate() {
    for (const std::unique_ptr<ShieldHitInfo>& entry : pooledObjects)
        if (entry->IsActive)
            expireOrDraw(*entry);
}

void ShieldHitRenderer::expireOrDraw(ShieldHitInfo& entry) {
    const double now = Time::Now();
    const Unit* target = entry.TargetUnit.Get();
    // Expiry is tested before drawing, so a flash past its duration never reaches the opacity
    // below with a negative result.
    if (now > entry.StartExpiryTime + ShieldHitDuration || !target) {
        entry.IsActive = false;
        return;
    }
    // The entry stays active while nothing can be drawn, so it still holds its place in the pool
    // until its time is up.
    if (!matBlock || !ShieldHitMaterial || !ShieldHitMesh)
        return;
    // With a duration of 2 s, opacity is 1 at the start, 0.75 after half a second and 0 at the
    // end.
    const auto opacity = static_cast<float>(1 - (now - entry.StartExpiryTime) / ShieldHitDuration);
    DrawShieldHitMesh(entry, Color{1, 1, 1, opacity});
}

// The property name decides: with a material present, only the one tintable name passes.
bool ShieldHitRenderer::hasColorProperty(const Material* material, std::string_view property) {
    return material && property == TintableColorProperty;
}

} // namespace gatewake
