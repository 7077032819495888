/*
 * Runs a turret's shot as a small state machine and keeps the target, range, energy and sounds
 * that go with it. Fire starts the prewarm, Update moves it on to Firing through firingStep, and a
 * derived class ends the round with FinishFiring, which goes back to rest or into BurstCharge.
 * State changes pass through SetFireState, so the entry work, the hook and the event stay
 * together. Init has to come first, because sounds and aiming error need the engine it fetches.
 */
#include "game/combat/turrets/ActiveTurret.h"

#include "game/combat/active/ActiveUnitComponents.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <cmath>
#include <limits>

namespace gatewake {

namespace {

/// Seconds after the last round before a firing loop that still plays is cleaned up.
constexpr double FireLoopLingerTime = 1.0;

} // namespace

void ActiveTurret::Describe(Fields& fields) {
    fields("AutoFindTarget", AutoFindTarget);
}

std::string ActiveTurret::ToString() const {
    return Format("[ActiveTurret {0}]", GetObjectName());
}

// Lifecycle.

void ActiveTurret::Init() {
    engine = EngineWQD::GetInstance();
    nextTargetSearch = Time::Now() + minTimeBeforeSelectTarget;
    onInit();
}

void ActiveTurret::OnDestroy() {
    // The shot ends while the unit and its list are still set, so OnFireStateChanged and the
    // event's listeners can still reach them. The next call clears both.
    SetFireState(TurretFireState::NotFiring);
    SetActiveUnitComponents(nullptr);
    CleanUpAudioSources();
}

void ActiveTurret::SetActiveUnitComponents(ActiveUnitComponents* value) {
    // Setting the same list again stops here, so the turret is not added or announced twice.
    if (activeUnitComponents == value)
        return;
    if (const Ref<ActiveUnitComponents> old = activeUnitComponents) {
        old->RemoveTurret(*this);
        // The unit field still holds the previous owner at this point, so that owner's controller
        // gets the removal notice. It is replaced only further down.
        if (const Ref<UnitController> controller = unit ? unit->GetController() : nullptr)
            controller->NotifyTurretRemoved(*this);
    }
    activeUnitComponents = value;
    if (!value) {
        unit = nullptr;
        return;
    }
    unit = value->GetUnit();
    value->AddTurret(*this);
    if (const Ref<UnitController> controller = unit ? unit->GetController() : nullptr)
        controller->NotifyTurretAdded(*this);
}

// Firing.

bool ActiveTurret::Fire(Unit* target) {
    // Only the state is tested here; target, arc and range are not. A caller that cares asks
    // IsReadyToFire first.
    if (fireState != TurretFireState::NotFiring)
        return false;
    // The shot keeps its own target, so a later SetCurrentTarget does not redirect a round that is
    // already warming up.
    lastFireTarget = target;
    const Ref<TurretClass> turretClass = GetTurretClass();
    lastFireEnergy = turretClass ? turretClass->EnergyCost : 0;
    // A burst of 3 counts 3, 2, 1, 0: enterFiring takes one off per round, and FinishFiring goes
    // to BurstCharge at 2 and 1 and to NotFiring at 0.
    burstRoundsRemaining = GetFireBurstRounds();
    SetFireState(TurretFireState::Prewarm);
    return true;
}

bool ActiveTurret::Fire() {
    return Fire(currentTarget.Get());
}

void ActiveTurret::CancelFiring() {
    SetFireState(TurretFireState::NotFiring);
}

void ActiveTurret::FinishFiring() {
    // A late call, for example after CancelFiring, finds another state and changes nothing.
    if (fireState != TurretFireState::Firing)
        return;
    SetFireState(burstRoundsRemaining < 1 ? TurretFireState::NotFiring : TurretFireState::BurstCharge);
}

void ActiveTurret::OnNotEnoughEnergy() {
    SetFireState(TurretFireState::NotFiring);
}

// Does nothing here, so a kind whose GetFireBurstRounds gives more than 1 has to override it and
// set Firing again when the next round is due.
void ActiveTurret::UpdateBurstCharge() {}

int ActiveTurret::GetFireBurstRounds() {
    return 1;
}

void ActiveTurret::fire(Unit*) {}

void ActiveTurret::onTargetChanged(Unit*, Unit*) {}

void ActiveTurret::OnFireStateChanged(TurretFireState) {}

void ActiveTurret::SetFireState(TurretFireState value) {
    if (fireState == value)
        return;
    const TurretFireState old = fireState;
    // The state is stored before the entry work runs. A kind may therefore call FinishFiring from
    // inside fire, as that call is accepted only in Firing.
    fireState = value;
    switch (value) {
    case TurretFireState::NotFiring:
        // Drops the rest of a cancelled burst. The next Fire sets the count afresh.
        burstRoundsRemaining = 0;
        break;
    case TurretFireState::Prewarm:
        enterPrewarm();
        break;
    case TurretFireState::Firing:
        enterFiring();
        break;
    case TurretFireState::BurstCharge:
        break;
    }
    OnFireStateChanged(old);
    FireStateChanged.Raise(*this, old);
}

void ActiveTurret::enterPrewarm() {
    firePrewarmStartTime = Time::Now();
    const Ref<TurretClass> turretClass = GetTurretClass();
    // The charge sound is neither attached nor remembered, so cancelling the prewarm does not stop
    // it.
    if (engine && turretClass && turretClass->FireChargeAudioPrefab)
        engine->PlayPooledAudioSource(*turretClass->FireChargeAudioPrefab, GetTransform().GetPosition());
}

void ActiveTurret::enterFiring() {
    const Ref<TurretClass> turretClass = GetTurretClass();
    // The target can leave the sector, or be gone, during the prewarm. A class that needs one then
    // gives up before a sound is played or ammunition is used.
    if (turretClass && turretClass->RequiresTarget && !isShotTargetInUnitSector()) {
        SetFireState(TurretFireState::NotFiring);
        return;
    }
    lastFireTime = Time::Now();
    if (unit && unit->IsActiveInEngine()) {
        fireAudioSource = PlayFireSound();
        fireLoopAudioSource = PlayFireLoopSound();
    }
    // Drawn before fire, so the kind can read the error of this very round. Each round of a burst
    // gets a new one.
    LastFireInaccuracy = GenerateInaccuracy();
    --burstRoundsRemaining;
    if (turretComponent && turretComponent->UsesAmmo())
        turretComponent->RemoveAmmoForFiring();
    // The target may be none when the class does not require one, so an override of fire has to
    // allow for that.
    fire(lastFireTarget.Get());
    Fired.Raise(*this);
}

bool ActiveTurret::isShotTargetInUnitSector() const {
    if (!lastFireTarget)
        return false;
    return unit && lastFireTarget->GetSector() == unit->GetSector();
}

bool ActiveTurret::IsReadyToFire(Unit* target, bool ignoreFiringArc) {
    if (fireState != TurretFireState::NotFiring)
        return false;
    const Ref<TurretClass> turretClass = GetTurretClass();
    // Without a class, or with one that needs no target, an idle turret is ready and the target
    // argument is ignored.
    if (!turretClass || !turretClass->RequiresTarget)
        return true;
    return target && CanFireAt(*target, ignoreFiringArc);
}

bool ActiveTurret::CanFireAt(Unit& target, bool ignoreFiringArc) {
    if (!unit || target.GetSector() != unit->GetSector())
        return false;
    if (const Ref<UnitClass> targetClass = target.GetUnitClass(); targetClass && !targetClass->CanFireAt)
        return false;
    const Ref<TurretClass> turretClass = GetTurretClass();
    const bool classAllows = turretClass && turretClass->CanFireAt(target);
    // From here on the class has allowed the shot, which also proves that turretClass is set. The
    // arc is the last test, and either the argument or the class's own flag can waive it.
    if (ignoreFiringArc || !classAllows)
        return classAllows;
    if (turretClass->IgnoreFiringArc)
        return true;
    return IsPositionInFiringArc(target.GetTransform().GetPosition());
}

bool ActiveTurret::IsTargetValid(const Unit* target) const {
    // A turret never accepts its own unit as a target.
    if (!target || target == unit.Get())
        return false;
    return target->IsTargettable(GetFaction().Get());
}

bool ActiveTurret::IsPositionInFiringArc(const Vec3& position) const {
    return turretComponent && turretComponent->IsPositionInFiringArc(position);
}

Ref<Unit> ActiveTurret::GetBestTarget() const {
    return nullptr;
}

void ActiveTurret::ResetRecharge() {
    if (turretComponent)
        turretComponent->RemoveCharge();
}

void ActiveTurret::SetCurrentTarget(Unit* value) {
    if (currentTarget == value)
        return;
    // The old target is copied before the field is overwritten, as the hook needs both. The hook
    // runs before the range is reset, so it still sees the figures measured for the old target.
    const Ref<Unit> old = currentTarget;
    currentTarget = value;
    onTargetChanged(old.Get(), value);
    lastTargetRange = std::numeric_limits<float>::max();
    targetInRange = false;
}

// Energy and aim.

void ActiveTurret::ApplyEnergyCostPerSecond(float elapsedTime) {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    const Ref<TurretClass> turretClass = GetTurretClass();
    if (!holder || !turretClass)
        return;
    // A charge of 10 at a cost of 40 per second is 6 after 0.1 seconds and 0 after 0.25, which
    // ends the firing. The test below uses this computed value and not what the holder stores.
    const float lowered = holder->GetCapacitorCharge() - turretClass->EnergyCostPerSecond * elapsedTime;
    holder->SetCapacitorCharge(lowered);
    if (lowered <= 0)
        SetFireState(TurretFireState::NotFiring);
}

Quat ActiveTurret::GenerateInaccuracy() {
    const Ref<TurretClass> turretClass = GetTurretClass();
    const GameSettings* settings = engine ? &engine->GetGameSettings() : nullptr;
    // A missing engine, settings with inaccuracy switched off, no class or a multiplier of zero or
    // less all mean a perfectly straight shot.
    if (!settings || !settings->TurretInaccuracyEnabled || !turretClass || turretClass->InaccuracyMultiplier <= 0)
        return Quat::Identity;
    float weight = settings->TurretInaccuracyNormalWeight;
    if (turretComponent && turretComponent->GetCondition() < 1)
        weight += turretComponent->GetNormalizedDamage() * settings->TurretInaccuracyDmgWeight;
    Random& random = Random::Shared();
    const float spread = std::pow(random.Value(), turretClass->InaccuracyPower);
    // With a weight of 0.5, a multiplier of 1, a draw of 0.5 at power 2 and a maximum of 4
    // degrees, the angle is 0.5 * 1 * 0.25 * 4 = 0.5 degrees. Damage raises the weight and so
    // widens the error.
    float angle = weight * turretClass->InaccuracyMultiplier * spread * settings->TurretMaxInaccuracyDegrees;
    if (random.Range(0, 2) == 0)
        angle = -angle;
    const float share = random.Value();
    // The angle is split between the first two axes: 0.5 degrees at a share of 0.25 gives 0.125
    // and 0.375. Both parts have the same sign.
    return Quat::Euler(angle * share, angle * (1 - share), 0);
}

// Frame work.

void ActiveTurret::Update() {
    const double now = Time::Now();
    // The linger counts from the start of the last round, not from its end. A round begun at 10.0
    // and over at 10.2 keeps its loop until just after 11.0, while one that lasted 3 seconds loses
    // it on the next frame.
    if (fireLoopAudioSource && fireState != TurretFireState::Firing && now - lastFireTime > FireLoopLingerTime)
        CleanupFireLoopAudioSource();
    // ParentUnitIsAlive also proves that unit is set, so it has to stay the first operand.
    if (ParentUnitIsAlive() && unit->IsFullyDecloaked()) {
        if (currentTarget) {
            if (!IsTargetValid(currentTarget.Get()))
                SetCurrentTarget(nullptr);
            else if (autoFire)
                autoFireStep();
        }
        if (AutoFindTarget && now > nextTargetSearch) {
            SetCurrentTarget(GetBestTarget().Get());
            nextTargetSearch = now + TargetSearchInterval;
        }
    }
    // Runs whether or not the unit is cloaked, so a shot already begun goes on. Only targeting and
    // automatic fire wait for the unit to be decloaked.
    firingStep(Time::Delta());
    update();
}

void ActiveTurret::autoFireStep() {
    // Update has already made sure that there is a current target, which is used below without
    // another test.
    if (!turretComponent)
        return;
    const double now = Time::Now();
    // The distance is measured once per interval, not per frame. After a change of target the
    // range stays at its reset value until the next measurement.
    if (now > nextRangeCheck) {
        lastTargetRange =
            static_cast<float>((currentTarget->GetTransform().GetPosition() - GetTransform().GetPosition()).Length());
        nextRangeCheck = now + rangeCheckFreq;
        targetInRange = turretComponent->IsTargetInFiringRange(lastTargetRange);
    }
    // The decision to fire is left to the component; targetInRange is not consulted here.
    if (turretComponent->IsReadyToFire(currentTarget.Get(), false))
        turretComponent->Fire();
}

void ActiveTurret::firingStep(float elapsedTime) {
    const Ref<TurretClass> turretClass = GetTurretClass();
    switch (fireState) {
    case TurretFireState::Prewarm:
        // A prewarm of 0.5 seconds begun at 20.0 ends on the first update after 20.5. Ammunition
        // is checked at that moment, so an empty turret returns to rest without entering Firing.
        if (turretClass && Time::Now() > firePrewarmStartTime + turretClass->FirePrewarmTime)
            SetFireState(hasAmmoForRound() ? TurretFireState::Firing : TurretFireState::NotFiring);
        break;
    case TurretFireState::BurstCharge:
        UpdateBurstCharge();
        break;
    case TurretFireState::Firing:
        if (turretClass && turretClass->EnergyCostPerSecond > 0)
            ApplyEnergyCostPerSecond(elapsedTime);
        break;
    case TurretFireState::NotFiring:
        break;
    }
}

bool ActiveTurret::hasAmmoForRound() const {
    // A turret without a component, or one that uses no ammunition, always passes.
    return !turretComponent || !turretComponent->UsesAmmo() || turretComponent->HasRequiredAmmo();
}

// Queries.

Ref<Faction> ActiveTurret::GetFaction() const {
    return unit ? unit->GetFaction() : nullptr;
}

Ref<Sector> ActiveTurret::GetSector() const {
    return unit ? unit->GetSector() : nullptr;
}

Ref<UnitComponentHolder> ActiveTurret::GetUnitComponents() const {
    return activeUnitComponents ? activeUnitComponents->GetUnitComponents() : nullptr;
}

Ref<TurretClass> ActiveTurret::GetTurretClass() const {
    return turretComponent ? turretComponent->turretClass : nullptr;
}

bool ActiveTurret::ParentUnitIsAlive() const {
    return unit && !unit->IsDestroyed();
}

float ActiveTurret::GetMaxTargettingRange() const {
    const Ref<TurretClass> turretClass = GetTurretClass();
    return turretClass ? 0.9f * turretClass->MaxFiringRange : 0;
}

float ActiveTurret::GetChargedEnergyNormalized() const {
    const Ref<TurretClass> turretClass = GetTurretClass();
    if (!turretComponent || !turretClass)
        return 0;
    return turretComponent->GetChargedEnergy() / turretClass->EnergyCost;
}

// Sounds.

Ref<AudioSource> ActiveTurret::PlayFireSound() {
    const Ref<TurretClass> turretClass = GetTurretClass();
    return playAttachedSound(turretClass ? turretClass->FireAudioPrefab : nullptr);
}

Ref<AudioSource> ActiveTurret::PlayFireLoopSound() {
    const Ref<TurretClass> turretClass = GetTurretClass();
    return playAttachedSound(turretClass ? turretClass->FireLoopAudioSource : nullptr);
}

Ref<AudioSource> ActiveTurret::playAttachedSound(const Ref<AudioSource>& prefab) {
    if (!prefab || !engine)
        return nullptr;
    const Ref<AudioSource> source = engine->PlayPooledAudioSource(*prefab, GetTransform().GetPosition());
    // The source becomes a child of the turret so that it moves along with it. That parent link is
    // also the mark by which CleanupAudioSource knows the source as its own.
    if (source)
        source->GetGameObject().SetParent(Ref<GameObject>(GetGameObject()), Keep::WorldPose);
    return source;
}

void ActiveTurret::CleanupAudioSource(AudioSource* source) {
    // A pooled source may have been handed on since it was played. If its parent is no longer this
    // turret it belongs to someone else and must not be stopped.
    if (!source || source->GetGameObject().GetParent() != &GetGameObject())
        return;
    source->Stop();
    if (engine && engine->Pooler)
        engine->Pooler->RecyclePoolObject(source->GetGameObject());
}

void ActiveTurret::CleanupFireLoopAudioSource() {
    CleanupAudioSource(fireLoopAudioSource.Get());
    // The reference is dropped even if the source was no longer attached, so Update does not try
    // again each frame.
    fireLoopAudioSource = nullptr;
}

void ActiveTurret::CleanUpAudioSources() {
    CleanupAudioSource(fireAudioSource.Get());
    fireAudioSource = nullptr;
    CleanupFireLoopAudioSource();
}

} // namespace gatewake
