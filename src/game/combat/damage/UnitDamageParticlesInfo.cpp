/*
 * Shows one timed burst of smoke and fire, using pooled particle systems. The spot registers with
 * its active unit on waking; Play only raises a flag, which ShouldBeActive combines with the base
 * effect's own condition. Activation takes the particles and sets the end time, update lowers the
 * flag once that has passed, and RecycleObjects gives the copies back.
 */
#include "game/combat/damage/UnitDamageParticlesInfo.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(UnitDamageParticlesInfo);

namespace {

/// None from an empty list: a class without smoke or fire templates shows none.
Ref<ParticleSystem> pickTemplate(const std::vector<Ref<ParticleSystem>>& templates) {
    if (templates.empty())
        return nullptr;
    // Range has to leave out its upper bound here: three templates need an index from 0 to 2.
    return templates[static_cast<std::size_t>(Random::Cosmetic().Range(0, static_cast<int>(templates.size())))];
}

} // namespace

void UnitDamageParticlesInfo::Describe(Fields& fields) {
    fields("Duration", Duration);
}

void UnitDamageParticlesInfo::awake() {
    if (const Ref<ActiveUnit> activeUnit = GetActiveUnit())
        activeUnit->AddDamageParticlesInfo(*this);
}

void UnitDamageParticlesInfo::Play() {
    isPlaying = true;
}

bool UnitDamageParticlesInfo::ShouldBeActive() {
    return isPlaying && UnitFX::ShouldBeActive();
}

void UnitDamageParticlesInfo::OnActive() {
    CreateParticles();
    // Only an activation sets the end time, so calling Play again during a burst does not lengthen
    // it. At the default 12, a burst begun at 100 ends on the first update after 112.
    expiryTime = Time::Now() + Duration;
}

void UnitDamageParticlesInfo::update() {
    if (isPlaying && Time::Now() > expiryTime)
        isPlaying = false;
}

void UnitDamageParticlesInfo::CreateParticles() {
    const Ref<ActiveUnit> activeUnit = GetActiveUnit();
    const Ref<ActiveUnitClass> formClass = activeUnit ? activeUnit->activeUnitClass : nullptr;
    if (!formClass)
        return;
    const auto take = [&](Ref<ParticleSystem>& held, const std::vector<Ref<ParticleSystem>>& templates) {
        // A copy still held is not taken again, only put back in place below.
        if (!held) {
            const Ref<ParticleSystem> prefab = pickTemplate(templates);
            const Ref<EngineWQD> engine = GetEngine();
            if (!prefab || !engine)
                return;
            const Transform& place = activeUnit->GetTransform();
            const Ref<GameObject> copy =
                engine->PlayPooledParticleSystem(prefab->GetGameObject(), place.GetPosition(), place.GetRotation());
            // Stays null when the pool gives no copy or the copy has no particle system; the next
            // activation then tries again.
            held = copy ? copy->GetComponent<ParticleSystem>() : nullptr;
        }
        if (held)
            InitialiseParticleSystem(*held);
    };
    // Smoke and fire are taken separately, so a class may have just one of them.
    take(plumeParticleSystem, formClass->DamageSmokeParticlePrefabs);
    take(flameParticleSystem, formClass->DamageFlameParticlePrefabs);
}

void UnitDamageParticlesInfo::InitialiseParticleSystem(ParticleSystem& particleSystem) {
    GameObject& object = particleSystem.GetGameObject();
    object.SetParent(Ref<GameObject>(&GetGameObject()), Keep::WorldPose);
    object.GetTransform().SetPosition(GetTransform().GetPosition());
    // Set after the parent, because a local rotation is relative to it: the effect turns with this
    // spot.
    object.GetTransform().SetLocalRotation(Quat::Identity);
}

void UnitDamageParticlesInfo::RecycleObjects() {
    const Ref<ActiveUnit> activeUnit = GetActiveUnit();
    const Ref<EngineWQD> engine = activeUnit ? activeUnit->GetEngine() : nullptr;
    if (!engine)
        return;
    const auto recycle = [&](Ref<ParticleSystem>& held) {
        // A copy that now hangs under another object is neither stopped nor returned from here.
        if (!held || held->GetGameObject().GetParent() != &GetGameObject())
            return;
        // A copy ending with this spot cannot go back; the pool passes over it when it hands out copies.
        if (held->GetGameObject().IsDoomed()) {
            held = nullptr;
            return;
        }
        held->Stop();
        if (engine->Pooler)
            engine->Pooler->RecyclePoolObject(held->GetGameObject());
        // Forgotten once handed over, so it cannot be returned twice and the next activation takes
        // a fresh one.
        held = nullptr;
    };
    recycle(plumeParticleSystem);
    recycle(flameParticleSystem);
}

} // namespace gatewake
