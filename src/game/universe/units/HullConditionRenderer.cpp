/*
 * Draws a flat plate at a unit each frame and recolours it when the unit's hull points change.
 * `LateUpdate` builds the mesh on request, then `drawPlate` compares hull points with the last
 * value, has `SetMeshColors` rewrite the vertices if they differ, and submits the mesh. Nothing
 * shows until `unit` is set, by its field or by `FindUnit`.
 */
#include "game/universe/units/HullConditionRenderer.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/MeshHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(HullConditionRenderer);

namespace {

// A unit without a destructable counts as 0 points, which still differs from the initial -1, so
// its first draw colours the plate.
float hullPointsOf(const Unit& unit) {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    return hull ? hull->GetCurrentHealth() : 0;
}

} // namespace

void HullConditionRenderer::Describe(Fields& fields) {
    fields("Material", material, Optional);
    fields("MeshColorTransform", MeshColorTransform);
    fields("RadiusMultiplier", RadiusMultiplier);
    fields("RecreateMesh", RecreateMesh);
    fields("TranslationFromUnit", TranslationFromUnit);
    fields("Unit", unit, Optional);
}

void HullConditionRenderer::LateUpdate() {
    // A hull change during cloaking is picked up on the first visible frame, since `lastHullValue`
    // stays as it was.
    if (!unit || unit->IsDestroyed() || unit->IsCloaked())
        return;
    if (RecreateMesh)
        CreateMesh();
    if (mesh)
        drawPlate();
}

void HullConditionRenderer::CreateMesh() {
    if (!mesh)
        mesh = MeshHelper::CreatePlaneMesh();
    RecreateMesh = false;
}

void HullConditionRenderer::OnDestroy() {
    if (mesh)
        Destroy(Ref<GameObject>(&mesh->GetGameObject()));
    mesh = nullptr;
}

void HullConditionRenderer::FindUnit() {
    unit = GetComponentInParent<Unit>();
}

// Needs `unit` to be set; `LateUpdate` has checked that before it gets here.
void HullConditionRenderer::SetMeshColors() {
    const Ref<EngineWQD> engine = unit->GetEngine();
    if (!engine || !mesh)
        return;
    const Color color = engine->GetUnitHullColor(*unit) * MeshColorTransform;
    vertexColors.fill(color);
    std::vector<Mesh::Vertex> vertices(mesh->GetVertices().begin(), mesh->GetVertices().end());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].rgba = FlatBatch::Pack(vertexColors[i % vertexColors.size()]);
    // `Set` takes vertices and indices together, so the unchanged triangles are copied out and
    // handed back.
    std::vector<std::vector<std::uint32_t>> subMeshes;
    for (int i = 0; i < mesh->GetSubMeshCount(); ++i) {
        const std::span<const std::uint32_t> indices = mesh->GetSubMesh(i);
        subMeshes.emplace_back(indices.begin(), indices.end());
    }
    mesh->Set(std::move(vertices), subMeshes);
}

void HullConditionRenderer::drawPlate() {
    // The colour changes only when the hull does.
    if (const float hullPoints = hullPointsOf(*unit); hullPoints != lastHullValue) {
        SetMeshColors();
        lastHullValue = hullPoints;
    }
    if (!material)
        return;
    Pose pose;
    // The offset turns with the unit: an unrotated, unscaled unit at (10, 0, 5) with the default
    // offset puts the plate at (10, 0, 3.8).
    pose.position = unit->GetTransform().TransformPoint(TranslationFromUnit);
    // The plate stays level, turning only about the vertical axis.
    pose.rotation = Quat::Euler(0, GetTransform().GetEulerAngles().y, 0);
    pose.scale = Vec3::One * RadiusMultiplier;
    FrameDraw::Mesh(*mesh, pose, *material, Layer::Default);
}

} // namespace gatewake
