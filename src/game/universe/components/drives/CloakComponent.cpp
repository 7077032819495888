/*
 * Runs a cycle of four states, from decloaked through cloaking and cloaked to decloaking and back.
 * The turret hooks for a shot and its cancelling start the two fades, and ticks move the progress
 * between 0 and 1. When the progress reaches its end, SetCloakProgress passes the final state to
 * SetState, which applies it to the unit. Applying a state silences turrets, plays sounds and sets
 * the alpha of the cloaked material. While a decloak runs without power, frame updates replace the
 * holder's ticks.
 */
#include "game/universe/components/drives/CloakComponent.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(CloakComponent);

void CloakComponent::Describe(Fields& fields) {
    TurretComponent::Describe(fields);
    fields("CloakComponentClass", cloakComponentClass, Optional);
}

void CloakComponent::SetState(CloakState value) {
    if (state == value)
        return;
    // The state is stored before the unit is looked up, because applyState switches on the member
    // and because onAttachedToUnit applies a state that was set while there was no unit.
    state = value;
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    if (!holder || !holder->GetUnit()) {
        if (value == CloakState::Cloaking || value == CloakState::Cloaked)
            Log::Error("Cannot apply cloak state. No unit attached");
        return;
    }
    applyState(*holder);
}

void CloakComponent::SetCloakProgress(float value) {
    if (state == CloakState::Decloaked || state == CloakState::Cloaked)
        throw std::invalid_argument("Cannot manually set cloak state when state is cloaked or decloaked");
    // An overshoot is cut off here: at progress 0.9 with a CloakTime of 3, a tick of 0.6 seconds
    // gives 1.1, which is stored as 1 and completes the cloak.
    cloakProgress = Clamp01(value);
    // Each change ends only at its own end, so that a tick without elapsed time leaves it where it is.
    if (state == CloakState::Cloaking && value >= 1)
        SetState(CloakState::Cloaked);
    else if (state == CloakState::Decloaking && value <= 0)
        SetState(CloakState::Decloaked);
    else
        UpdateActiveUnit();
}

bool CloakComponent::CanCloak() const {
    if (state != CloakState::Decloaked)
        return false;
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    const Ref<CapacitorComponent> capacitor = holder ? holder->Capacitor : Ref<CapacitorComponent>();
    // Without a holder or a capacitor the answer is no, even for a shot that costs nothing.
    return capacitor && capacitor->GetCharge() >= turretClass->EnergyCost;
}

bool CloakComponent::StartCloak() {
    return Fire();
}

void CloakComponent::StartDecloak() {
    CancelFiring();
}

void CloakComponent::UpdateActiveUnit() {
    const Ref<Unit> unit = GetUnit();
    if (unit)
        updateActiveUnit(*unit);
}

bool CloakComponent::IsFiring() const {
    return state != CloakState::Decloaked;
}

bool CloakComponent::IsReadyToFire(Unit* target, bool ignoreFiringArc) const {
    // A fade can't be interrupted by another shot. The cloaked state is not refused here but left
    // to the turret's own checks.
    if (state == CloakState::Cloaking || state == CloakState::Decloaking)
        return false;
    return TurretComponent::IsReadyToFire(target, ignoreFiringArc);
}

bool CloakComponent::CanCancelFire() const {
    return state == CloakState::Cloaked;
}

void CloakComponent::onFired(Unit*) {
    // Only a decloaked cloak reacts, so a shot reported in any other state can't restart the fade.
    if (state == CloakState::Decloaked)
        SetState(CloakState::Cloaking);
}

void CloakComponent::OnFiringCancelled() {
    if (state == CloakState::Cloaked)
        SetState(CloakState::Decloaking);
}

void CloakComponent::tick(float elapsedTime) {
    // Each tick adds its share of the whole fade: with a DecloakTime of 2, half a second takes
    // 0.25 off the progress. The two resting states must be skipped, since SetCloakProgress throws
    // in them.
    if (state == CloakState::Cloaking)
        SetCloakProgress(cloakProgress + elapsedTime / cloakComponentClass->CloakTime);
    else if (state == CloakState::Decloaking)
        SetCloakProgress(cloakProgress - elapsedTime / cloakComponentClass->DecloakTime);
}

void CloakComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    TurretComponent::onAttachedToUnit(holder);
    holder.cloakComponent = this;
    // Catches up on a state that was set before there was a unit. A decloaked cloak has nothing to
    // apply.
    if (state != CloakState::Decloaked && holder.GetUnit())
        applyState(holder);
}

void CloakComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    // The cloak has already left the holder, so the unit it leaves is decloaked through the holder given.
    if (state != CloakState::Decloaked) {
        // Written directly because SetState would look up the component's current holder, which is
        // no longer the one being left.
        state = CloakState::Decloaked;
        if (holder.GetUnit())
            applyState(holder);
    }
    TurretComponent::onDetachedFromUnit(holder);
    // The slot is cleared only while it still names this cloak, so that another one that has taken
    // it over stays registered.
    if (holder.cloakComponent == this)
        holder.cloakComponent = nullptr;
}

void CloakComponent::onUnitActive() {
    TurretComponent::onUnitActive();
    // The in-sector form may be new and know nothing of the cloak, so the current state and
    // progress are put on it again.
    const Ref<Unit> unit = GetUnit();
    if (unit && unit->GetActiveUnit())
        UpdateActiveUnit();
    else
        Log::Warning("Unit has become active but does not have an active unit component");
}

void CloakComponent::OnUserPoweredChanged() {
    TurretComponent::OnUserPoweredChanged();
    // A power change during a decloak also changes what drives it: frame updates without power,
    // the holder's ticks with it.
    watchUnpoweredDecloak();
}

void CloakComponent::Update() {
    // Listening ends here, one frame after the decloak has finished or the power has returned,
    // because reaching the decloaked state doesn't switch it off.
    if (!isDecloakingUnpowered()) {
        SetListening(FrameHook::Update, false);
        return;
    }
    tick(Time::Delta());
}

bool CloakComponent::isDecloakingUnpowered() const {
    return state == CloakState::Decloaking && !GetUserPowered();
}

void CloakComponent::watchUnpoweredDecloak() {
    SetListening(FrameHook::Update, isDecloakingUnpowered());
}

void CloakComponent::applyState(UnitComponentHolder& holder) {
    // Dereferenced unchecked, so each caller first makes sure that the holder has a unit.
    Unit& unit = *holder.GetUnit();
    switch (state) {
    case CloakState::Decloaked:
        cloakProgress = 0;
        break;
    case CloakState::Cloaking: {
        // The list is copied so that the loop doesn't depend on the holder's own list staying
        // unchanged while turrets are being cancelled.
        const std::vector<Ref<TurretComponent>> turrets = holder.Turrets;
        for (const Ref<TurretComponent>& turret : turrets)
            if (turret && turret->IsFiring())
                turret->CancelFiring();
        if (unit.IsActiveInEngine())
            playSound(&EngineWQD::DefaultCloakAudioSource);
        break;
    }
    case CloakState::Cloaked:
        cloakProgress = 1;
        break;
    case CloakState::Decloaking:
        if (unit.IsActiveInEngine())
            playSound(&EngineWQD::DefaultDecloakAudioSource);
        // A decloak can begin when the power is already off, and then no later power change would
        // start the frame updates.
        watchUnpoweredDecloak();
        break;
    }
    updateActiveUnit(unit);
}

void CloakComponent::updateActiveUnit(Unit& unit) {
    const Ref<ActiveUnit> activeUnit = unit.GetActiveUnit();
    if (!activeUnit)
        return;
    // Visibility is refreshed before the renderer check, so effects follow the cloak even on a
    // form without a renderer.
    activeUnit->UpdateFxVisibility();
    if (!activeUnit->UnitRenderer)
        return;
    activeUnit->SetupRenderersForCloak(state);
    // Decloaked, the model wears its own materials again and the cloaked one waits unseen for the next cloak.
    if (state == CloakState::Decloaked)
        return;
    const Ref<Material> material = activeUnit->GetCloakedMaterial();
    if (!material)
        return;
    // The range is how much alpha a full cloak takes away: with a range of 0.8, progress 0.5 gives
    // an alpha of 0.6 and progress 1 gives 0.2. Player and allied units have a range of their own.
    const GameSettings& settings = GetGameSettings();
    const float alphaRange =
        unit.IsPlayerOrAllied() ? settings.CloakedPlayerUnitAlphaRange : settings.CloakedUnitAlphaRange;
    // Both tones of a two-tone hull take the alpha, else the second would stay solid.
    const float alpha = 1 - cloakProgress * alphaRange;
    // The first colour becomes plain white at this alpha, while the second keeps its tone and
    // changes only in alpha.
    material->color = Color::White.WithAlpha(alpha);
    material->SecondColor = material->SecondColor.WithAlpha(alpha);
}

void CloakComponent::playSound(Ref<AudioSource> EngineWQD::* sound) {
    // The member pointer lets callers name a sound before any engine is known. The unit's own
    // engine is preferred, then the running instance.
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine || !((*engine).*sound))
        return;
    engine->PlayPooledAudioSource(*((*engine).*sound), GetTransform().GetPosition());
}

} // namespace gatewake
