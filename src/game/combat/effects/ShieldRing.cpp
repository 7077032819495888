/*
 * Draws a level hexagon of shield segments around a unit. LateUpdate builds the mesh when asked,
 * recolours it when the shield total changes, and submits it for the frame. Segment order ties the
 * parts together: segment i of the mesh, vertices 4i to 4i + 3, and shield facing i are the same
 * thing. The ring owns its mesh and destroys it on rebuild and on its own destruction.
 */
#include "game/combat/effects/ShieldRing.h"

#include "game/combat/effects/MeshHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Scalar.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <cmath>
#include <numbers>

namespace gatewake {

GATEWAKE_COMPONENT(ShieldRing);

namespace {

constexpr int FacingCount = 6;
constexpr int VerticesPerSegment = 4;
constexpr int IndicesPerSegment = 6;
/// Degrees of heading between two facings.
constexpr double FacingAngle = 360.0 / FacingCount;

// Null when the unit has no component holder or no shield; callers treat both as a shield without
// charge.
const ShieldComponent* shieldOf(const Unit& unit) {
    const UnitComponentHolder* holder = unit.GetComponents().Get();
    return holder ? holder->shieldComponent.Get() : nullptr;
}

} // namespace

void ShieldRing::Describe(Fields& fields) {
    fields("Unit", unit, Optional);
    fields("RadiusMultiplier", RadiusMultiplier);
    fields("LineThickness", LineThickness);
    fields("BarAlpha", BarAlpha);
    fields("TranslationFromUnit", TranslationFromUnit);
    fields("LineMaterial", LineMaterial, Optional);
    fields("RecreateMesh", RecreateMesh);
}

Ref<Mesh> ShieldRing::CreateRingMesh(float radius, float lineThickness) {
    std::vector<Vec3> vertices(vertexCount);
    std::vector<Vec2> uv(vertexCount);
    std::vector<int> triangles(static_cast<std::size_t>(FacingCount) * IndicesPerSegment);
    int vertexIndex = 0;
    int uvIndex = 0;
    int triangleIndex = 0;
    // For radius 1 a full side is about 1.155 and the segment about 1.097, which leaves a small
    // gap at each corner.
    const double side = PolygonInRadiusSideLength(radius, FacingCount) * SideLengthMultiplier;
    for (int i = 0; i < FacingCount; ++i) {
        const Quat turn = Quat::AngleAxis(FacingAngle * i, Vec3::Up);
        // The same turn moves the segment out to its facing and rotates it, so its long side stays
        // square to the radius. The unit quad is stretched to the side length along x and to the
        // thickness along z.
        const Pose segment{turn * Vec3(0, 0, radius), turn, Vec3(side, 1, lineThickness)};
        MeshHelper::CreatePlaneMesh(segment, vertices, uv, triangles, vertexIndex, uvIndex, triangleIndex);
    }
    return MeshHelper::BuildMesh("Shield ring", vertices, uv, triangles);
}

void ShieldRing::CreateRingMesh() {
    destroyRingMesh();
    ringMesh = CreateRingMesh(RadiusMultiplier, LineThickness);
    RecreateMesh = false;
}

void ShieldRing::FindUnit() {
    unit = VarnObjectHelper::FindInParentsOrSelf<Unit>(&GetGameObject());
}

// Here the radius reaches the middle of a side, hence the tangent: radius 1 with 6 sides gives
// about 1.155.
float ShieldRing::PolygonInRadiusSideLength(float radius, int sides) {
    return static_cast<float>(2 * radius * std::tan(std::numbers::pi / sides));
}

// Here the radius reaches a corner, hence the sine: radius 1 with 6 sides gives 1.
float ShieldRing::PolygonCircumRadiusSideLength(float radius, int sides) {
    return static_cast<float>(2 * radius * std::sin(std::numbers::pi / sides));
}

void ShieldRing::LateUpdate() {
    // Comes before the build, so a ring whose unit has its shield disabled makes no mesh yet.
    if (!unit || unit->IsDestroyed() || !unit->GetShieldEnabled())
        return;
    if (RecreateMesh)
        CreateRingMesh();
    if (!ringMesh)
        return;
    const ShieldComponent* shield = shieldOf(*unit);
    const float total = shield ? shield->GetCurrentTotalShieldPoints() : 0;
    // Recolouring copies the whole mesh, so it is left out while the total stays the same.
    if (total != lastTotalShieldPoints) {
        lastTotalShieldPoints = total;
        setColors();
    }
    drawShieldRing();
}

void ShieldRing::OnDestroy() {
    destroyRingMesh();
}

// Needs both the unit and the mesh, which LateUpdate has checked by then.
void ShieldRing::setColors() {
    const ShieldComponent* shield = shieldOf(*unit);
    const Ref<EngineWQD> engine = unit->GetEngine() ? unit->GetEngine() : EngineWQD::GetInstance();
    for (int i = 0; i < FacingCount; ++i) {
        // Stays clear when the facing is depleted, or when there is no shield or no engine to give
        // a colour.
        Color color = depletedShieldColor;
        if (shield && !shield->IsShieldDepleted(i) && engine)
            color = engine->GetUnitShieldColor(*unit, i).WithAlpha(BarAlpha);
        // All four corners get one colour, so a segment shows no gradient. Facing 2 fills entries
        // 8 to 11.
        for (int corner = 0; corner < VerticesPerSegment; ++corner)
            vertexColors[i * VerticesPerSegment + corner] = color;
    }
    applyVertexColors();
}

void ShieldRing::applyVertexColors() {
    // Mesh::Set takes complete arrays, so the vertices are copied out, given their colours and put
    // back with positions, normals and uv unchanged.
    std::vector<Mesh::Vertex> vertices(ringMesh->GetVertices().begin(), ringMesh->GetVertices().end());
    for (std::size_t i = 0; i < vertices.size() && i < vertexColors.size(); ++i)
        vertices[i].rgba = FlatBatch::Pack(vertexColors[i]);
    const std::span<const std::uint32_t> indices = ringMesh->GetSubMesh(0);
    // The span owns no indices, so they are copied into a vector of their own before Set replaces
    // the mesh's data.
    ringMesh->Set(std::move(vertices), {std::vector<std::uint32_t>(indices.begin(), indices.end())});
}

void ShieldRing::drawShieldRing() {
    if (!LineMaterial)
        return;
    const Transform& unitTransform = unit->GetTransform();
    Pose pose;
    // The offset goes through the unit's full transform, so pitch and roll still move the centre
    // although they do not tilt the ring.
    pose.position = unitTransform.TransformPoint(TranslationFromUnit);
    // The ring stays level: only the unit's heading turns it.
    pose.rotation = Quat::Euler(0, unitTransform.GetEulerAngles().y, 0);
    FrameDraw::Mesh(*ringMesh, pose, *LineMaterial, Layer::Default);
}

void ShieldRing::destroyRingMesh() {
    if (ringMesh)
        Destroy(Ref<GameObject>(&ringMesh->GetGameObject()));
    // Cleared so that a later call finds nothing left to destroy.
    ringMesh = nullptr;
}

} // namespace gatewake
