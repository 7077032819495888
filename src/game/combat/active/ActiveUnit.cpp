/*
 * Carries a unit's in-sector presence: what is shown, heard and worn by the model as the camera
 * distance, cloak state and damage change. SetUnit links the unit and this object both ways and
 * has to come before Init, which applies the draw state and sets up the ship part. From then on
 * Update refreshes the cloak overlay on each call and remeasures the camera distance on a
 * real-time interval; that one distance drives both draw range and ambient sound. Damage effects
 * register themselves in a list from which CreateDamageParticles picks. OnDestroy lets go of the
 * sounds, the copied material and the unit's link back.
 */
#include "game/combat/active/ActiveUnit.h"

#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/AnimatedUnitExplosion.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/UnitDamageParticlesInfo.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/sound/EngineAmbientSoundManager.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/HullTargetPosition.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnit);

namespace {

constexpr int DeathAnimationLogLevel = 3;
// Room reserved up front, not a limit: the list still grows when a unit has more inactive effects.
constexpr std::size_t InactiveParticleCacheCapacity = 8;
/// How strongly low health pulls the next damage budget toward its minimum.
constexpr float DamageBudgetHealthExponent = 25;

/// Scratch list shared by every unit for picking a random inactive damage effect.
std::vector<Ref<UnitDamageParticlesInfo>> inactiveParticleCache;

// The list outlives any single unit and holds references, so a reset has to empty it before the
// room is reserved again.
void resetInactiveParticleCache() {
    inactiveParticleCache = {};
    inactiveParticleCache.reserve(InactiveParticleCacheCapacity);
}

const StaticReset reset{resetInactiveParticleCache};

} // namespace

void ActiveUnit::Describe(Fields& fields) {
    fields("ActiveUnitClass", activeUnitClass);
    fields("CloakedUnitMaterial", CloakedUnitMaterial, Optional);
    fields("CommsDialogPositioner", CommsDialogPositioner, Optional);
    fields("DrawRangeObjects", DrawRangeObjects);
    fields("CloakedRenderer", CloakedRenderer, Optional);
    fields("UnitRenderer", UnitRenderer, Optional);
}

// Records the model as it was made, which is what decloaking later restores. Running it after a
// cloak would record the cloaked material as the original.
void ActiveUnit::Awake() {
    if (CloakedRenderer)
        CloakedRenderer->SetActive(false);
    if (UnitRenderer) {
        DefaultUnitMaterial = UnitRenderer->GetMaterial();
        // Inactive renderers are included so that a part hidden now, such as a glow that is
        // switched off, still changes with the rest of the model. The material list is stored as a
        // copy, because cloaking overwrites the renderer's own.
        for (const Ref<MeshRenderer>& renderer :
             UnitRenderer->GetGameObject().GetComponentsInChildren<MeshRenderer>(Inactive::Include))
            modelRenderers.push_back({renderer, renderer->Materials});
    }
    for (const Ref<HullTargetPosition>& marker : GetGameObject().GetComponentsInDirectChildren<HullTargetPosition>())
        hullTargetPositions.push_back(&marker->GetGameObject());
}

// Null only forgets the unit. For a new unit the field is set before the calls below, so that code
// reaching this object through the unit's link already finds its unit. The cloak component is told
// last, once both links stand.
void ActiveUnit::SetUnit(Unit* value) {
    if (unit == value)
        return;
    unit = value;
    if (!value)
        return;
    value->SetActiveUnit(this);
    const Ref<UnitComponentHolder> holder = value->GetComponents();
    if (holder && holder->cloakComponent)
        holder->cloakComponent->UpdateActiveUnit();
}

Ref<EngineWQD> ActiveUnit::GetEngine() const {
    return unit ? unit->GetEngine() : nullptr;
}

Ref<Rigidbody> ActiveUnit::GetUnitRigidBody() const {
    return unit ? unit->GetRBody() : nullptr;
}

void ActiveUnit::SetActiveUnitShip(ActiveUnitShip* value) {
    activeUnitShip = value;
}

void ActiveUnit::AddDamageParticlesInfo(UnitDamageParticlesInfo& info) {
    for (const Ref<UnitDamageParticlesInfo>& entry : damageParticlesInfo)
        if (entry == &info)
            return;
    damageParticlesInfo.push_back(&info);
}

// Call after SetUnit; a missing unit is logged but does not stop the rest. Draw range starts out
// false, so the draw-range objects are hidden here until a measurement brings them in.
void ActiveUnit::Init() {
    if (!unit)
        Log::Error("Must set unit before initialising ActiveUnit");
    SetDrawObjectsActive();
    activeUnitShip = GetComponent<ActiveUnitShip>();
    if (activeUnitShip)
        activeUnitShip->Init();
}

void ActiveUnit::Update() {
    if (!unit)
        return;
    UpdateCloakedRendererActive();
    // The camera is tested before UpdateVisibility moves the timer on. Without a camera the check
    // stays due, and the distance is measured in the first update that finds one.
    if (Time::RealNow() > nextCameraDistanceChk && GameController::FindMainCamera())
        UpdateVisibility();
}

void ActiveUnit::UpdateVisibility() {
    nextCameraDistanceChk = Time::RealNow() + cameraDistanceCheckFrequency;
    UpdateCameraDistance();
    UpdateInCameraRangeChanged();
}

// Measures at once without touching the timer, so the regular check still comes when it was due.
void ActiveUnit::UpdateFxVisibility() {
    UpdateCameraDistance();
    UpdateInCameraRangeChanged();
}

// Without a camera the last distance stays, so the range states derived from it stay as well.
void ActiveUnit::UpdateCameraDistance() {
    const Ref<Camera> camera = GameController::FindMainCamera();
    if (!camera)
        return;
    lastDistanceFromCamera =
        static_cast<float>(Distance(GetTransform().GetPosition(), camera->GetTransform().GetPosition()));
}

// Both ranges switch with a gap between Near and Far, which stops flicker at the border. With
// DrawDistNear 800 and DrawDistFar 1000, a unit at 900 keeps its state: drawn if it came from 700,
// hidden if it came from 1100.
void ActiveUnit::UpdateInCameraRangeChanged() {
    if (!activeUnitClass)
        return;
    const ActiveUnitClass& settings = *activeUnitClass;
    // The flag follows the distance alone and turns with the crossing, so sounds are started or
    // recycled once per crossing and not at each measurement.
    if (inAudioRange && lastDistanceFromCamera > settings.AmbientSoundPlayFar) {
        inAudioRange = false;
        RecycleAmbientSounds();
    } else if (!inAudioRange && lastDistanceFromCamera < settings.AmbientSoundPlayNear) {
        inAudioRange = true;
        PlayAmbientSounds();
    }

    const bool wasInDrawRange = inDrawRange;
    if (inDrawRange && lastDistanceFromCamera > settings.DrawDistFar)
        inDrawRange = false;
    else if (!inDrawRange && lastDistanceFromCamera < settings.DrawDistNear)
        inDrawRange = true;
    if (inDrawRange != wasInDrawRange)
        SetDrawObjectsActive();
}

// Pushes the current flag to the objects without measuring anything. Empty entries in the list are
// skipped.
void ActiveUnit::SetDrawObjectsActive() {
    for (const Ref<GameObject>& object : DrawRangeObjects)
        if (object)
            object->SetActive(inDrawRange);
}

void ActiveUnit::SetupRenderersForCloak(CloakState cloakState) {
    const bool cloaked = cloakState != CloakState::Decloaked;
    const Ref<Material> material = cloaked ? GetCloakedMaterial() : nullptr;
    // Going from one cloaked state to another changes nothing, since the material is already worn.
    // Without a cloaked material the model keeps its own materials and wearsCloak stays false, so
    // a later decloak has nothing to undo.
    if (cloaked == wearsCloak || (cloaked && !material))
        return;
    wearsCloak = cloaked;
    // One material serves every sub-mesh of a renderer whose list holds only it.
    for (const ModelRenderer& model : modelRenderers)
        if (model.renderer)
            model.renderer->Materials = cloaked ? std::vector<Ref<Material>>{material} : model.materials;
}

// Works on a copy so that fading this ship does not fade others that share the same source
// material. The copy belongs to this object and is destroyed in OnDestroy.
Ref<Material> ActiveUnit::GetCloakedMaterial() {
    if (!cloakedMaterial && CloakedUnitMaterial)
        cloakedMaterial = CloakedUnitMaterial->MakeCopy(GetObjectName() + " (cloaked)");
    return cloakedMaterial;
}

void ActiveUnit::UpdateCloakedRendererActive() {
    UpdateCloakedRendererActive(unit ? unit->GetCloakState() : CloakState::Decloaked);
}

void ActiveUnit::UpdateCloakedRendererActive(CloakState cloakState) {
    if (!CloakedRenderer)
        return;
    // Needs the full Cloaked state, so the overlay stays hidden during the transitions, while
    // SetupRenderersForCloak already counts those as cloaked.
    const bool shown = cloakState == CloakState::Cloaked && unit && unit->IsPlayerOrAllied();
    if (CloakedRenderer->IsActiveSelf() != shown)
        CloakedRenderer->SetActive(shown);
}

// Looks at the unit's state only; draw range is not part of the answer.
bool ActiveUnit::ShouldEffectsBeDrawn() const {
    return unit && !unit->IsDocked() && !unit->IsDestroyed() && !unit->IsCloaked();
}

// Damage is spent from a budget held as a share of maximum health, and an effect is due when the
// budget runs out. With the starting 0.1 and a maximum health of 1000, a hit of 60 leaves 0.04 and
// a second one reaches -0.02, which triggers. Hits that return early, such as those taken while
// health is at or above the threshold, spend nothing.
void ActiveUnit::CreateDamageParticles(float damage) {
    if (damage <= 0 || !unit)
        return;
    const Ref<DestructableUnit> destructable = unit->GetDestructable();
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!destructable || !unitClass || unitClass->GetMaxHealth() <= 0 || !engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const float health = destructable->GetHealthNormalized();
    if (health >= settings.DamageParticlesThreshold)
        return;
    const int activeCount = CountActiveDamageParticles();
    // With every registered effect running, or none registered, there is nothing to start, so the
    // budget is left as it is.
    if (activeCount >= static_cast<int>(damageParticlesInfo.size()))
        return;

    nextDamageParticlesGen -= damage / unitClass->GetMaxHealth();
    if (nextDamageParticlesGen > 0)
        return;
    // At the maximum count no effect starts, but a new budget is still drawn below.
    if (activeCount < settings.DamageParticlesMaxCount) {
        // Shows the smoke and fire from a later frame on.
        if (const Ref<UnitDamageParticlesInfo> effect = GetInactiveDamageParticles())
            effect->Play();
    }
    // The exponent grows from 1 at full health to 26 at none, and a random value below 1 shrinks
    // as it rises. A roll of 0.9 gives about 0.24 at half health (exponent 13.5) and about 0.11 at
    // health 0.2 (exponent 21), so badly damaged units gain effects after smaller losses.
    const float exponent = (1 - health) * DamageBudgetHealthExponent + 1;
    const float draw = std::pow(Random::Cosmetic().Value(), exponent);
    // Replaces the budget instead of adding to it, so damage beyond the old budget is not carried
    // over.
    nextDamageParticlesGen = Lerp(settings.DamageParticlesMinHealth, settings.DamageParticlesMaxHealth, draw);
}

int ActiveUnit::GetActiveDamageParticles() const {
    return CountActiveDamageParticles();
}

int ActiveUnit::CountActiveDamageParticles() const {
    int count = 0;
    for (const Ref<UnitDamageParticlesInfo>& entry : damageParticlesInfo)
        if (entry && entry->IsActive())
            ++count;
    return count;
}

Ref<UnitDamageParticlesInfo> ActiveUnit::GetInactiveDamageParticles() const {
    inactiveParticleCache.clear();
    for (const Ref<UnitDamageParticlesInfo>& entry : damageParticlesInfo)
        if (entry && !entry->IsActive())
            inactiveParticleCache.push_back(entry);
    if (inactiveParticleCache.empty())
        return nullptr;
    const int index = Random::Cosmetic().Range(0, static_cast<int>(inactiveParticleCache.size()));
    // Copied out before the shared list is cleared, which keeps the list from holding on to
    // effects of this unit between calls.
    const Ref<UnitDamageParticlesInfo> picked = inactiveParticleCache[index];
    inactiveParticleCache.clear();
    return picked;
}

// Measures right away instead of waiting for the timer, so range states are current at the moment
// of death, then ends the ship's turn.
void ActiveUnit::OnUnitDestroyed() {
    UpdateCameraDistance();
    UpdateInCameraRangeChanged();
    if (activeUnitShip)
        activeUnitShip->SetDesiredTurn(0);
}

Ref<AnimatedUnitExplosion> ActiveUnit::GetDestructionAnimation() const {
    // The animation's own unit is compared because a pooled object may already be playing for
    // another one.
    if (!DestructionAnimGameObject || !unit || DestructionAnimGameObject->unit != unit)
        return nullptr;
    return DestructionAnimGameObject;
}

Ref<AnimatedUnitExplosion> ActiveUnit::RequestAnimatedExplosion() {
    if (!unit || !unit->IsActiveInEngine())
        return nullptr;
    return StartDeathAnimation();
}

// Returns none without an engine, a destruction prefab or a sector, but the ship's turn is zeroed
// in any case. The result goes to the caller and is not stored in DestructionAnimGameObject here.
Ref<AnimatedUnitExplosion> ActiveUnit::StartDeathAnimation() {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: StartDeathAnimation", *this), &GetGameObject(), DeathAnimationLogLevel);
    Ref<AnimatedUnitExplosion> explosion;
    const Ref<EngineWQD> engine = GetEngine();
    if (engine && activeUnitClass && activeUnitClass->DestructionPrefab && unit->GetSector())
        explosion = engine->PlayPooledAnimatedUnitExplosion(*activeUnitClass->DestructionPrefab, *unit);
    if (activeUnitShip)
        activeUnitShip->SetDesiredTurn(0);
    return explosion;
}

void ActiveUnit::PropelFromJumpGate() {
    const Ref<Rigidbody> body = GetUnitRigidBody();
    if (!body)
        return;
    // Overwrites the velocity, so whatever the unit carried before is gone and it leaves at 40
    // along its own forward direction.
    body->SetVelocity(GetTransform().GetRotation() * Vec3::Forward * JumpGateExitSpeed);
}

void ActiveUnit::PlayAmbientSounds() {
    const Ref<EngineWQD> engine = GetEngine();
    if (!engine || !engine->UnitAmbientSoundsEnabled)
        return;
    // Drops the earlier set first, so repeated calls do not stack loops.
    RecycleAmbientSounds();
    if (!engine->AmbientSoundManager || !activeUnitClass)
        return;
    const float volume =
        unit && unit->IsPlayerCurrentUnit() ? engine->GetGameSettings().PlayerAmbientSoundVolumeMultiplier : 1.0f;
    for (const Ref<AudioSource>& prefab : activeUnitClass->AmbientSounds) {
        if (!prefab)
            continue;
        if (std::shared_ptr<AmbientSound> sound =
                engine->AmbientSoundManager->PlayAmbientSound(*prefab, &GetGameObject(), volume))
            ambientSounds.push_back(std::move(sound));
    }
}

// Detaches the sounds by clearing their parent and gives up this object's share of them; calling
// it with none is harmless.
void ActiveUnit::RecycleAmbientSounds() {
    for (const std::shared_ptr<AmbientSound>& sound : ambientSounds)
        if (sound)
            sound->Parent = nullptr;
    ambientSounds.clear();
}

// Applies to objects below this one, inactive ones included, or hidden children could not be shown
// again. It overrides what draw range or cloaking set on them.
void ActiveUnit::SetChildrenVisible(bool visible) {
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!component || &component->GetGameObject() == &GetGameObject())
            continue;
        component->GetGameObject().SetActive(visible);
    }
}

void ActiveUnit::OnDestroy() {
    RecycleAmbientSounds();
    if (cloakedMaterial)
        Destroy(&cloakedMaterial->GetGameObject());
    // The unit may already be linked to a newer in-sector form, whose link must survive.
    if (unit && unit->GetActiveUnit() == this)
        unit->SetActiveUnit(nullptr);
}

void ActiveUnit::OnJointBroken(float breakForce) {
    if (const Ref<ActiveTractorTurret> tractor = GetComponentInChildren<ActiveTractorTurret>(Inactive::Include))
        tractor->NotifyJointBroken(breakForce);
}

} // namespace gatewake
