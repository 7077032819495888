/*
 * Turns the laser beam into a hold on one unit. When the beam arrives, OnLaserHitTarget registers
 * this turret as the target's tractorer and enters HitTarget; OnLaserStateChanged gives that claim
 * up when HitTarget is left. During the hold FixedUpdate either moves a cargo pod closer by
 * setting its position or drags another kind of unit with impulses. Losing the target, exceeding
 * the break distance, a broken joint or a change of target ends the hold.
 */
#include "game/combat/turrets/ActiveTractorTurret.h"

#include "game/economy/cargo/Cargo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveTractorTurret);

namespace {

constexpr int JointLogLevel = 1;
/// A pod this close to the turret is in the hold.
constexpr double CollectDistance = 1;

Ref<Rigidbody> bodyOf(const Cargo& pod) {
    return Rigidbody::FindOn(pod.GetGameObject());
}

} // namespace

void ActiveTractorTurret::onInit() {
    ActiveLaserTurret::onInit();
    tractorTurretClass = GetTurretClass().As<TractorTurretClass>();
}

bool ActiveTractorTurret::CanFireAt(Unit& target, bool ignoreFiringArc) {
    if (!ActiveTurret::CanFireAt(target, ignoreFiringArc))
        return false;
    // A target this turret already holds stays a valid one, so its own claim does not rule it out.
    const Ref<ActiveTractorTurret> holder = target.GetTractorer();
    return !holder || holder == this;
}

void ActiveTractorTurret::ApplyEnergyCostPerSecond(float elapsedTime) {
    if (!lastFireTarget || lastFireTarget->GetUnitType() == UnitType::Cargo)
        return;
    ActiveTurret::ApplyEnergyCostPerSecond(elapsedTime);
}

void ActiveTractorTurret::fire(Unit* target) {
    ActiveLaserTurret::fire(target);
    // Cleared when a new shot starts, not when a hold ends, so the flag alone does not prove a
    // current hold; FixedUpdate checks the laser state as well.
    isPullingUnit = false;
    // A pod of an earlier hold must not be reeled in by this one.
    tractorCargo = nullptr;
}

void ActiveTractorTurret::onTargetChanged(Unit*, Unit*) {
    if (GetLaserState() == ActiveLaserState::HitTarget)
        SetLaserState(ActiveLaserState::FadeOut);
}

void ActiveTractorTurret::OnFireStateChanged(TurretFireState oldFireState) {
    // pullUnit raises the mass of the turret's own unit while it drags a load; leaving Firing
    // takes that extra mass off again.
    if (oldFireState == TurretFireState::Firing && GetUnit())
        GetUnit()->ResetMass();
    if (GetFireState() != TurretFireState::Firing)
        SetLaserState(ActiveLaserState::NotActive);
}

void ActiveTractorTurret::OnLaserHitTarget() {
    if (!lastFireTarget)
        return;
    // A target that was free when the shot began may have been claimed while the beam was growing;
    // the beam is then dropped and the existing claim stays.
    if (lastFireTarget->GetTractorer()) {
        SetLaserState(ActiveLaserState::NotActive);
        return;
    }
    const Ref<Unit> unit = GetUnit();
    // Movement needs a rigid body on both sides. Without them the target is still claimed below,
    // but it is neither reeled in nor pulled.
    if (unit && unit->GetRBody() && lastFireTarget->GetRBody()) {
        tractorCargo = lastFireTarget->CargoComponent;
        if (tractorCargo)
            SetTargetVector();
        else
            isPullingUnit = true;
    }
    lastFireTarget->SetTractorer(this);
    SetLaserState(ActiveLaserState::HitTarget);
}

void ActiveTractorTurret::OnLaserStateChanged(ActiveLaserState oldState) {
    ActiveLaserTurret::OnLaserStateChanged(oldState);
    if (oldState == ActiveLaserState::HitTarget) {
        // Only this turret's own claim is removed, so a target that another tractor holds by now
        // keeps its holder.
        if (lastFireTarget && lastFireTarget->GetTractorer() == this)
            lastFireTarget->SetTractorer(nullptr);
        // The hold is over: nothing is reeled in any more.
        tractorCargo = nullptr;
    }
    // A tractor beam does not linger in FadeOut: it goes straight on to NotActive, after the claim
    // has been released above.
    if (GetLaserState() == ActiveLaserState::FadeOut)
        SetLaserState(ActiveLaserState::NotActive);
}

bool ActiveTractorTurret::IsRetracting() const {
    return tractorCargo && GetLaserState() == ActiveLaserState::HitTarget;
}

void ActiveTractorTurret::NotifyJointBroken(float breakForce) {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Spring joint broken. Force: {1}", ToString(), breakForce), &GetGameObject(),
                        JointLogLevel);
    if (GetLaserState() == ActiveLaserState::HitTarget)
        SetLaserState(ActiveLaserState::FadeOut);
}

bool ActiveTractorTurret::CanTractorUnitThroughGate(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    if (type != UnitType::Cargo && type != UnitType::Debris && type != UnitType::Ship)
        return false;
    // Any pilot aboard keeps the ship out, whether or not a controller flies for it.
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return !holder || !holder->GetPilot();
}

void ActiveTractorTurret::SetTargetVector() {
    if (tractorCargo)
        targetVector = tractorCargo->GetTransform().GetPosition() - GetTransform().GetPosition();
}

void ActiveTractorTurret::OnCargoTractored() {
    // The pod is handed over before firing stops, because ending the hold clears tractorCargo.
    if (TractorTurret && tractorCargo)
        TractorTurret->TractorInCargo(*tractorCargo);
    SetFireState(TurretFireState::NotFiring);
}

// Each frame and each physics step.

void ActiveTractorTurret::update() {
    ActiveLaserTurret::update();
    if (GetLaserState() == ActiveLaserState::NotActive)
        return;
    if (!lastFireTarget || !lastFireTarget->IsTargettable(nullptr)) {
        SetFireState(TurretFireState::NotFiring);
        return;
    }
    const Ref<EngineWQD> engine = GetEngine();
    if (engine && GetLastDistToTarget() > engine->GetGameSettings().TractorBreakDistance)
        SetLaserState(ActiveLaserState::NotActive);
}

void ActiveTractorTurret::FixedUpdate() {
    if (GetFireState() == TurretFireState::NotFiring || GetLaserState() != ActiveLaserState::HitTarget)
        return;
    const Ref<EngineWQD> engine = GetEngine();
    if (!engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    // Cargo takes precedence, and a pod is never also pulled by force.
    if (tractorCargo) {
        reelInCargo(settings);
        return;
    }
    if (isPullingUnit && lastFireTarget)
        pullUnit(settings);
}

void ActiveTractorTurret::reelInCargo(const GameSettings& settings) {
    SetTargetVector();
    // The offset is measured afresh each step and shortened by speed times time. A pod 10 away at
    // speed 5 and a step of 0.02 ends up 9.9 away.
    const double length = targetVector.Length() - settings.TractorBeamRetractSpeed * Time::Delta();
    targetVector = targetVector.Normalized() * length;
    // A step longer than the remaining distance makes the length negative; that also counts as
    // collected, so the pod is not placed on the far side of the turret.
    if (length < CollectDistance) {
        OnCargoTractored();
        return;
    }
    // The new position is relative to the turret's current one, so the pod follows along when the
    // turret's unit moves.
    if (const Ref<Rigidbody> body = bodyOf(*tractorCargo))
        body->MovePosition(GetTransform().GetPosition() + targetVector);
}

void ActiveTractorTurret::pullUnit(const GameSettings& settings) {
    const Ref<Unit> unit = GetUnit();
    const Ref<Rigidbody> targetBody = lastFireTarget->GetRBody();
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    const Ref<UnitEngineComponent> engineComponent = holder ? holder->EngineComponent : nullptr;
    const Ref<Rigidbody> body = unit ? unit->GetRBody() : nullptr;
    if (!lastFireTarget->GetActiveUnit() || !targetBody || !engineComponent || !body)
        return;
    const Vec3 offset = lastFireTarget->GetTransform().GetPosition() - GetTransform().GetPosition();
    const double distance = offset.Length();
    const float minDistance = settings.TractorMinForceApplyDist;
    // Close loads are left to drift, without an impulse or a mass update. With a minimum of zero
    // or more, this also keeps a zero distance out of the division below.
    if (distance <= minDistance)
        return;
    const Vec3 direction = offset / distance;
    // Grows linearly from 0 at the minimum distance to 1 at the maximum and stays there. With
    // limits of 2 and 10, a distance of 6 gives 0.5.
    const float share = std::clamp(
        static_cast<float>(distance - minDistance) / (settings.TractorMaxForceApplyDist - minDistance), 0.0f, 1.0f);
    // The class mass is the base because the body's mass is overwritten below; starting from it
    // each step keeps the load from piling up.
    const float ownMass = unit->GetUnitClass() ? unit->GetUnitClass()->Mass : body->Mass;
    const float loadMass = lastFireTarget->GetUnitClass() ? lastFireTarget->GetUnitClass()->Mass : 0;
    // The pulling unit feels the load in proportion to the share: an own mass of 100, a load of 40
    // and a share of 0.5 give 120.
    body->Mass = ownMass + share * loadMass;
    const float force = engineComponent->CalculateRelativeForce(false);
    // The direction points from turret to target, so the minus sign pulls the target in. A force
    // of 200 at a share of 0.5 gives an impulse of 100.
    targetBody->AddImpulse(-direction * (share * force));
}

} // namespace gatewake
