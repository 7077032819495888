/*
 * Draws a pooled trail behind the ship the player currently flies, more opaque the faster it goes.
 * OnActive takes the trail, update moves it and sets its opacity, and RecycleObjects empties it
 * and gives it back. Without a prefab, engine or copy `activeTrail` stays null, and the other two
 * then do nothing.
 */
#include "game/combat/effects/ActiveUnitVelocityTrail.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitVelocityTrail);

void ActiveUnitVelocityTrail::Describe(Fields& fields) {
    fields("TrailRendererPrefab", TrailRendererPrefab, Optional);
    fields("MinAlpha", MinAlpha);
    fields("MaxAlpha", MaxAlpha);
    fields.Ordered("MinAlpha", "MaxAlpha");
    fields("MaxSpeedAlpha", MaxSpeedAlpha);
}

bool ActiveUnitVelocityTrail::ShouldBeActive() {
    const Ref<ActiveUnit> activeUnit = GetActiveUnit();
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    return unit && unit->IsPlayerCurrentUnit() && UnitFX::ShouldBeActive();
}

void ActiveUnitVelocityTrail::OnActive() {
    const Ref<EngineWQD> engine = GetEngine();
    if (!TrailRendererPrefab || !engine)
        return;
    const Ref<GameObject> copy = engine->GetPooledTrailRenderer(*TrailRendererPrefab);
    if (!copy)
        return;
    copy->GetTransform().SetPosition(GetTransform().GetPosition());
    activeTrail = copy->GetComponent<Trail>();
}

void ActiveUnitVelocityTrail::update() {
    if (!IsActive() || !activeTrail)
        return;
    // The trail is not made a child of this object, so its position has to be copied on each
    // update.
    activeTrail->GetTransform().SetPosition(GetTransform().GetPosition());
    const Ref<ActiveUnit> activeUnit = GetActiveUnit();
    const Ref<Rigidbody> body = activeUnit ? activeUnit->GetUnitRigidBody() : nullptr;
    if (!body)
        return;
    const auto speed = static_cast<float>(body->GetVelocity().Length());
    // With the defaults, a speed of 5 gives an opacity of 0.25; from 20 upwards it stays at 1.
    activeTrail->AlphaMultiplier = Lerp(MinAlpha, MaxAlpha, Clamp01(speed / MaxSpeedAlpha));
}

void ActiveUnitVelocityTrail::RecycleObjects() {
    if (!activeTrail)
        return;
    // Emptied before the pool can hand it out again, so old points do not show up elsewhere.
    activeTrail->Clear();
    const Ref<EngineWQD> engine = GetEngine();
    // A copy about to be destroyed is kept out of the pool; the reference is dropped either way.
    if (engine && engine->Pooler && !activeTrail->GetGameObject().IsDoomed())
        engine->Pooler->RecyclePoolObject(activeTrail->GetGameObject());
    activeTrail = nullptr;
}

} // namespace gatewake
