/*
 * Borrows pooled particle systems for an engine nozzle and drives them from the ship's engine
 * component. Update decides visibility first; switching on takes copies of the templates, and
 * while shown each frame sets whether the copies emit and how strongly. Switching off, or
 * destroying the nozzle, hands them back. `particleSystems` and `initialEmissionRates` are
 * parallel lists and have to grow and empty together.
 */
#include "game/combat/effects/UnitThruster.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitThruster);

namespace {

// Each link may be absent, and a gap gives null, on which the callers leave the particles as they
// are.
Ref<UnitEngineComponent> engineComponentOf(const ActiveUnit* activeUnit) {
    const Ref<Unit> unit = activeUnit ? activeUnit->GetUnit() : nullptr;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    return holder ? holder->EngineComponent : nullptr;
}

} // namespace

void UnitThruster::Describe(Fields& fields) {
    fields("ParticleSystemPrefabs", ParticleSystemPrefabs);
    fields("MinEmissionRates", MinEmissionRates);
}

void UnitThruster::Awake() {
    activeUnit = VarnObjectHelper::FindInParentsOrSelf<ActiveUnit>(&GetGameObject());
    if (!activeUnit)
        Log::Error("{0}: Missing ActiveUnit", *this);
}

void UnitThruster::Update() {
    SetIsActive(activeUnit && activeUnit->ShouldEffectsBeDrawn() && InDrawRange());
    if (!isActive)
        return;
    const Ref<UnitEngineComponent> engineComponent = engineComponentOf(activeUnit.Get());
    if (!engineComponent)
        return;
    for (const Ref<ParticleSystem>& particles : particleSystems)
        if (particles)
            particles->Emitting = engineComponent->GetUserPowered();
    SetParticleEmissionRates();
}

void UnitThruster::OnDestroy() {
    SetIsActive(false);
}

void UnitThruster::SetIsActive(bool value) {
    if (value == isActive)
        return;
    isActive = value;
    // Recycling comes before creating, since `CreateParticles` appends to the lists; the early
    // return above keeps a repeated value from taking a second set of copies.
    RecycleParticles();
    if (isActive)
        CreateParticles();
}

bool UnitThruster::InDrawRange() const {
    const Ref<ActiveUnitClass> formClass = activeUnit ? activeUnit->activeUnitClass : nullptr;
    if (!formClass)
        return isActive;
    const float distance = activeUnit->GetLastDistanceFromCamera();
    if (distance <= 0)
        return isActive;
    if (isActive && distance > formClass->ThrusterDrawFar)
        return false;
    if (!isActive && distance < formClass->ThrusterDrawNear)
        return true;
    return isActive;
}

void UnitThruster::CreateParticles() {
    const Ref<EngineWQD> engine = activeUnit ? activeUnit->GetEngine() : nullptr;
    if (!engine)
        return;
    const Transform& place = GetTransform();
    for (const Ref<ParticleSystem>& prefab : ParticleSystemPrefabs) {
        if (!prefab)
            continue;
        const Ref<GameObject> copy =
            engine->PlayPooledParticleSystem(prefab->GetGameObject(), place.GetPosition(), place.GetRotation());
        const Ref<ParticleSystem> particles = copy ? copy->GetComponent<ParticleSystem>() : nullptr;
        if (!particles)
            continue;
        // Keeping the world pose leaves the copy at the nozzle's position and rotation, where it
        // was just played; as a child it then moves with the nozzle.
        copy->SetParent(Ref<GameObject>(&GetGameObject()), Keep::WorldPose);
        particleSystems.push_back(particles);
        // Read before the throttle scales the copy. Later rates are computed from this value and
        // not from the current rate, so the scaling does not build up over frames.
        initialEmissionRates.push_back(particles->Rate);
    }
}

void UnitThruster::SetParticleEmissionRates() {
    const Ref<UnitEngineComponent> engineComponent = engineComponentOf(activeUnit.Get());
    if (!engineComponent)
        return;
    const float supply = engineComponent->GetEnergySupply();
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        if (!particleSystems[i])
            continue;
        // A template without its entry runs from nothing at the smallest throttle.
        const float minimum = i < MinEmissionRates.size() ? MinEmissionRates[i] : 0;
        // With minimum 0.2, supply 0.5 gives 0.2 + 0.5 × 0.8 = 0.6, so a copy taken at rate 50
        // emits at 30. Supply 1 gives the full initial rate, and supply 0 gives none rather than
        // the minimum.
        const float share = supply > 0 ? minimum + supply * (1 - minimum) : 0;
        particleSystems[i]->Rate = share * initialEmissionRates[i];
    }
}

void UnitThruster::RecycleParticles() {
    const Ref<EngineWQD> engine = activeUnit ? activeUnit->GetEngine() : nullptr;
    if (!engine || !engine->Pooler)
        return;
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        const Ref<ParticleSystem>& particles = particleSystems[i];
        // A copy that ends with this nozzle cannot go back; the pool passes over it.
        if (!particles || particles->GetGameObject().IsDoomed())
            continue;
        // Pooled copies are reused, so the rate goes back to what it was on taking; otherwise the
        // next user could record a throttled rate as the initial one.
        particles->Rate = initialEmissionRates[i];
        engine->Pooler->RecyclePoolObject(particles->GetGameObject());
        particles->Clear();
        particles->Stop();
    }
    particleSystems.clear();
    initialEmissionRates.clear();
}

} // namespace gatewake
