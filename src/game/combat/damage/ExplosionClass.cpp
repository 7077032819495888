/*
 * Shows an explosion and deals its damage and push. `ApplyToAllSceneUnits` gathers colliders
 * around the blast and passes each eligible unit to the private `applyToUnit`, while the public
 * `ApplyToUnit` does so for one given unit and then shows the effect. `applyToUnit` turns distance
 * into damage and impulse and hands the damage to the target's `DestructableUnit`. The single
 * `damageType` member is the carrier for those hits, so its contents only describe the latest one.
 */
#include "game/combat/damage/ExplosionClass.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(ExplosionClass);

namespace {

/// A sound is heard up to twice its fading distance, a flash seen up to ten times its reach.
constexpr double AudibleRangeFactor = 2;
constexpr double VisibleLightRangeFactor = 10;

// Without a camera the distance is 0, so sound and light pass their range tests instead of being
// dropped.
double distanceFromMainCamera(const Vec3& position) {
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<Camera> camera = controller ? controller->GetMainCamera() : nullptr;
    return camera ? Distance(camera->GetTransform().GetPosition(), position) : 0;
}

} // namespace

// `damageType` is left out because its damage is computed afresh for each hit.
void ExplosionClass::Describe(Fields& fields) {
    fields("LightPrefab", LightPrefab, Optional);
    fields("AudioSourcePrefab", AudioSourcePrefab, Optional);
    fields("DamageEnabled", DamageEnabled);
    fields("DamageFalloffPower", DamageFalloffPower);
    fields("ExplosiveForceMultiplier", ExplosiveForceMultiplier);
    fields("ForceFalloutPower", ForceFalloutPower);
    fields("MaxDamage", MaxDamage);
    fields("MaxDistance", MaxDistance);
    fields("ParticlePrefabs", ParticlePrefabs);
    fields("ShieldDamageType", shieldDamageType);
}

void ExplosionClass::CreateExplosionEffect(EngineWQD& engine, const Vec3& position, GameObject* parent) {
    const double distance = distanceFromMainCamera(position);
    // A source with a `MaxDistance` of 300 is played when the camera is less than 600 away.
    if (AudioSourcePrefab && distance < AudibleRangeFactor * AudioSourcePrefab->MaxDistance)
        engine.PlayPooledAudioSource(*AudioSourcePrefab, position);
    const Ref<GameController> controller = GameController::GetInstance();
    const bool lighting = controller && controller->LightingFXEnabled;
    if (lighting && LightPrefab && distance < VisibleLightRangeFactor * LightPrefab->Range) {
        const Ref<GameObject> light =
            Instantiate(Ref<GameObject>(&LightPrefab->GetGameObject()), position, Quat::Identity);
        if (parent)
            light->SetParent(Ref<GameObject>(parent), Keep::WorldPose);
    }
    // Particles have no distance test here, unlike sound and light.
    for (const Ref<ParticleSystem>& particles : ParticlePrefabs) {
        if (!particles)
            continue;
        const Ref<GameObject> effect =
            engine.PlayPooledParticleSystem(particles->GetGameObject(), position, Quat::Identity);
        if (effect && parent)
            effect->SetParent(Ref<GameObject>(parent), Keep::WorldPose);
    }
}

void ExplosionClass::ApplyToAllSceneUnits(EngineWQD& engine, Sector*, const Vec3& position, Faction* sourceFaction,
                                          Unit* sourceUnit, Unit* excludedUnit) {
    if (!DamageEnabled)
        return;
    damageType.shieldDamageType = shieldDamageType;
    // Blasts never yield ore.
    damageType.MiningDamage = 0;
    // The span's length limits how many colliders one blast can report.
    const int count = Physics::OverlapSphere(position, MaxDistance, GameController::GetInstance()->DamageableMask,
                                             std::span(EngineWQD::ColliderCache), Triggers::Include);
    // The damage can kill a mine or a missile whose own blast fills the shared buffer again, so the walk runs over a
    // copy of what this blast found.
    const std::vector<Ref<Collider>> found(EngineWQD::ColliderCache.begin(),
                                           EngineWQD::ColliderCache.begin() + std::max(count, 0));
    for (const Ref<Collider>& collider : found) {
        const Ref<Unit> unit = collider ? collider->GetComponentInParent<Unit>() : nullptr;
        // Tested as the walk reaches each unit, so one that died from an earlier hit of the same
        // blast is skipped. Docked units take nothing.
        if (!unit || unit == excludedUnit || !unit->IsValidAndNotDestroyed() || unit->IsDocked())
            continue;
        applyToUnit(engine, position, sourceFaction, sourceUnit, *unit);
    }
}

void ExplosionClass::ApplyToUnit(EngineWQD& engine, Sector* scene, const Vec3& position, Faction* sourceFaction,
                                 Unit* sourceUnit, Unit& targetUnit) {
    if (DamageEnabled)
        applyToUnit(engine, position, sourceFaction, sourceUnit, targetUnit);
    // The effect does not depend on `DamageEnabled`; a harmless explosion still shows in the
    // active sector.
    if (scene && engine.GetActiveSector() == scene)
        CreateExplosionEffect(engine, position, nullptr);
}

void ExplosionClass::applyToUnit(EngineWQD& engine, const Vec3& blastPosition, Faction* sourceFaction, Unit* sourceUnit,
                                 Unit& targetUnit) {
    Vec3 position = blastPosition;
    const Vec3 targetPosition = targetUnit.GetTransform().GetPosition();
    // A blast inside the display radius without a hit on the hull gives a negative distance, and more than the
    // maximum damage.
    const Ref<UnitClass> targetClass = targetUnit.GetUnitClass();
    // This estimate stands when the target has no collider or the ray misses it: a blast 80 from
    // the centre of a unit with a ring radius of 30 counts as 50 away. Without a class nothing is
    // subtracted.
    double distance = Distance(position, targetPosition) - (targetClass ? targetClass->GetShieldRingRadius() : 0);
    if (const Ref<Collider> collider = targetUnit.GetComponent<Collider>()) {
        const Ray ray{position, (targetPosition - position).Normalized()};
        if (const std::optional<RaycastHit> hit = collider->Raycast(ray, MaxDistance)) {
            // Moving the position to the point of impact also matters later, since `ApplyDamage`
            // picks the shield facing from it.
            position = hit->point;
            distance = hit->distance;
        }
    }
    // Leaves `closeness` above zero, so the powers below never get a negative base, which would
    // give NaN for a fractional exponent.
    if (distance >= MaxDistance)
        return;
    // With the default values, a distance of 50 gives a closeness of 0.5 and 0.5^0.6 * 100, about
    // 66 damage. A distance of -10 gives 1.1 and about 106.
    const double closeness = 1 - distance / MaxDistance;
    const auto damage = static_cast<float>(std::pow(closeness, DamageFalloffPower) * MaxDamage);
    if (const Ref<Rigidbody> body = targetUnit.GetComponent<Rigidbody>()) {
        // The push falls off twice, once through `damage` and once through its own power: at
        // closeness 0.5 and a force power of 1, about 66 damage pushes like 33.
        const double push = damage * engine.GetGameSettings().ExplosionDamageToForceRatio * ExplosiveForceMultiplier *
                            std::pow(closeness, ForceFalloutPower);
        body->AddImpulse((targetPosition - position).Normalized() * push);
    }
    damageType.Damage = damage;
    const Ref<DestructableUnit> hull = targetUnit.GetComponent<DestructableUnit>();
    // The debug switch stops only the damage; the impulse above has already been applied.
    if (engine.GetDebugSettings().DamageEnabled && hull)
        hull->ApplyDamage(position, sourceFaction, sourceUnit, damageType);
}

} // namespace gatewake
