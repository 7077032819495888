/*
 * Runs a turret's cycle of charging, readiness check and shot. A recharge tick moves energy from
 * the holder's capacitor into the turret's own charge, and SetChargedEnergy derives from it the
 * flags that the readiness check and the tick read. Fire spends the charge and then takes one of
 * two paths, depending on whether an in-sector turret exists. That turret is made by
 * CreateActiveGameObject and dropped when the unit turns inactive, so code here tests for it
 * before use. Kinds of turret change the behaviour through the virtual hooks.
 */
#include "game/universe/components/turrets/TurretComponent.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gatewake {

// Not registered: content names one of the kinds of turret, never a plain one.

void TurretComponent::Describe(Fields& fields) {
    fields("TurretClass", turretClass, Optional);
}

Ref<ComponentClass> TurretComponent::GetComponentClass() const {
    return turretClass;
}

bool TurretComponent::RequiresRecharge() const {
    return ComponentBase::RequiresRecharge() && chargedEnergy < turretClass->EnergyCost;
}

// Charge.

void TurretComponent::SetChargedEnergy(float value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    chargedEnergy = std::clamp(value, 0.0f, std::max(0.0f, turretClass->EnergyCost));
    isCharged = chargedEnergy >= turretClass->EnergyCost;
    // Kept apart from isCharged because a kind may be able to fire below a full charge: the first
    // flag stops charging, this one permits a shot.
    hasMinimumEnergyCharge = chargedEnergy >= turretClass->GetMinFireRequiredEnergy();
}

float TurretComponent::GetChargedEnergyNormalized() const {
    return chargedEnergy / turretClass->EnergyCost;
}

bool TurretComponent::HasFullEnergyCharge() const {
    return chargedEnergy >= turretClass->EnergyCost;
}

bool TurretComponent::CanChargeTurret() const {
    // The base class uses no ammunition, so its HasRequiredAmmo answer of false blocks nothing; a
    // kind that turns UsesAmmo on must override both.
    if (UsesAmmo() && !HasRequiredAmmo())
        return false;
    return !IsFiring();
}

// Firing.

bool TurretComponent::UsesAmmo() const {
    return false;
}

int TurretComponent::GetAvailableAmmoCount() const {
    return 0;
}

bool TurretComponent::HasRequiredAmmo() const {
    return false;
}

bool TurretComponent::IsFiring() const {
    if (!activeTurret)
        return false;
    return activeTurret->IsFiring();
}

void TurretComponent::RemoveAmmoForFiring() {}

bool TurretComponent::IsReadyToFire(Unit* target, bool ignoreFiringArc) const {
    if (!IsPoweredAndEnergySupplied() || !IsEnabled() || !hasMinimumEnergyCharge || !IsUnitReadyToFire())
        return false;
    // The in-sector turret can only add a refusal. Without one the firing arc is not tested at
    // all.
    if (activeTurret && !activeTurret->IsReadyToFire(target, ignoreFiringArc))
        return false;
    if (UsesAmmo() && !HasRequiredAmmo())
        return false;
    // From here on the target no longer matters: a turret that needs none is ready with a null or
    // distant one.
    if (!turretClass->RequiresTarget)
        return true;
    return target && !target->IsDestroyed() && IsTargetInFiringRange(*target);
}

bool TurretComponent::CanCancelFire() const {
    return false;
}

bool TurretComponent::IsReadyToFire() const {
    return IsReadyToFire(currentActiveTarget().Get(), false);
}

bool TurretComponent::Fire(Unit* target) {
    RemoveCharge();
    // Runs before the shot is handed on, and so also when the in-sector turret then returns false.
    onFired(target);
    if (activeTurret)
        return activeTurret->Fire(target);
    InactiveFire(target);
    return true;
}

bool TurretComponent::Fire() {
    // Outside the active sector there is no current target, so this passes null on to
    // InactiveFire; use the overload with a target there.
    return Fire(currentActiveTarget().Get());
}

void TurretComponent::CancelFiring() {
    if (IsFiring())
        OnFiringCancelled();
}

Ref<Unit> TurretComponent::currentActiveTarget() const {
    if (!activeTurret)
        return nullptr;
    return activeTurret->GetCurrentTarget();
}

// Conditions of firing.

bool TurretComponent::IsUnitReadyToFire() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    if (!holder || holder->IsDocked())
        return false;
    return holder->IsFullyDecloaked();
}

bool TurretComponent::IsTargetInFiringRange(const Unit& target) const {
    const Vec3 offset = target.GetTransform().GetPosition() - GetTransform().GetPosition();
    return IsTargetInFiringRange(static_cast<float>(offset.Length()));
}

bool TurretComponent::IsTargetInFiringRange(float distance) const {
    // The maximum itself is out of range: with a limit of 100, 99.9 passes and 100 does not.
    if (distance >= turretClass->MaxFiringRange)
        return false;
    const Ref<Unit> unit = GetUnit();
    // The minimum is exclusive too. Outside the active sector a target at distance 0 is still in
    // range.
    if (unit && unit->IsActiveInEngine())
        return distance > turretClass->MinFiringRange;
    return true;
}

bool TurretComponent::IsPositionInFiringArc(const Vec3& position) const {
    // The point is brought into the turret's own space first, so the arc turns with the turret.
    return IsLocalPositionInFiringArc(GetTransform().InverseTransformPoint(position));
}

bool TurretComponent::IsLocalPositionInFiringArc(const Vec3& localPosition) const {
    return IsLocalDirectionInFiringArc(localPosition.Normalized());
}

bool TurretComponent::IsLocalDirectionInFiringArc(const Vec3& direction) const {
    const double yaw = Quat::LookRotation(direction, Vec3::Up).ToEuler().y;
    // Wraps the yaw to the signed angle from straight ahead: 350 degrees becomes -10, which an arc
    // of 60 accepts because 10 is less than 30. Without it, directions just left of the centre
    // would fail.
    const double wrapped = DeltaAngle(0.0, yaw);
    const Ref<ComponentBay> bay = GetBay();
    // Without a bay the half arc is 0, and the strict comparison then rejects every direction,
    // even dead ahead.
    const double halfArc = bay ? bay->WeaponArc.y / 2 : 0;
    return std::abs(wrapped) < halfArc;
}

Vec3 TurretComponent::GetUnitSubTargetLocalPosition(const Unit& unit) const {
    const Ref<ActiveUnit> activeUnit = unit.GetActiveUnit();
    if (!activeUnit)
        return Vec3();
    const Ref<GameObject> point = CollectionExtensions::GetRandom(activeUnit->GetHullTargetPositions());
    return point ? point->GetTransform().GetLocalPosition() : Vec3();
}

// The kinds' hooks.

Ref<ActiveTurret> TurretComponent::AddActiveTurretComponent(GameObject&) {
    return nullptr;
}

void TurretComponent::onFired(Unit*) {}

void TurretComponent::InactiveFire(Unit*) {}

void TurretComponent::OnFiringCancelled() {
    if (!activeTurret)
        return;
    activeTurret->CancelFiring();
}

void TurretComponent::onUnitInactive() {
    ComponentBase::onUnitInactive();
    // Makes the next Fire resolve through InactiveFire and IsFiring answer false.
    activeTurret = nullptr;
}

Ref<GameObject> TurretComponent::CreateActiveGameObject() {
    if (!turretClass)
        return nullptr;
    const std::string& name = turretClass->GetObjectName();
    const Ref<GameObject> object =
        turretClass->TurretPrefab ? Instantiate(turretClass->TurretPrefab) : GameObject::Create(name);
    object->SetName(name);
    // The base hook returns null; the object is then returned bare, and the turret goes on as if
    // outside the active sector.
    activeTurret = AddActiveTurretComponent(*object);
    if (activeTurret) {
        // Both links are set before Init, so that it can already reach this component and the
        // unit's in-sector parts.
        activeTurret->turretComponent = this;
        const Ref<UnitComponentHolder> holder = GetUnitComponents();
        activeTurret->SetActiveUnitComponents(holder ? holder->activeUnitComponents.Get() : nullptr);
        activeTurret->Init();
    }
    return object;
}

void TurretComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    const Ref<TurretComponent> self(this);
    // Attaching twice must not list the turret twice.
    if (std::ranges::find(holder.Turrets, self) == holder.Turrets.end())
        holder.Turrets.push_back(self);
}

void TurretComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    std::erase(holder.Turrets, Ref<TurretComponent>(this));
}

void TurretComponent::rechargeFull() {
    SetChargedEnergy(turretClass->EnergyCost);
}

void TurretComponent::removeCharge() {
    SetChargedEnergy(0);
}

void TurretComponent::rechargeTick(float elapsedTime) {
    // Energy is drawn only below a full charge and while not firing, so a running shot does not
    // refill itself.
    if (!isCharged && CanChargeTurret())
        chargeTurret(elapsedTime);
}

void TurretComponent::OnUserPoweredChanged() {
    // A kind that cannot cancel finishes its shot after losing power; in the base class that is
    // the case.
    if (!IsPoweredAndEnergySupplied() && CanCancelFire())
        CancelFiring();
}

void TurretComponent::chargeTurret(float elapsedTime) {
    UnitComponentHolder& holder = *GetUnitComponents();
    // The smallest of three limits wins: what is missing to a full charge, what the rate allows in
    // this time, and what the capacitor holds. With 95 of 100 charged, a rate of 20, full supply
    // and half a second, 5 is drawn rather than 10.
    float amount = std::min(turretClass->EnergyCost - chargedEnergy,
                            turretClass->EnergyChargeRate * GetEnergySupply() * elapsedTime);
    amount = std::min(amount, holder.GetCapacitorCharge());
    // The multiplier applies to the gain, not to the draw: at 0.8, a draw of 10 adds 8 to the
    // charge and takes 10 from the capacitor. The last stretch to full therefore takes a damaged
    // turret several ticks.
    SetChargedEnergy(chargedEnergy + amount * GetChargeMultiplierFromDamage());
    holder.SetCapacitorCharge(holder.GetCapacitorCharge() - amount);
}

float TurretComponent::GetChargeMultiplierFromDamage() const {
    const float condition = GetCondition();
    if (condition >= 1)
        return 1;
    // The setting is the share of the rate lost at zero condition. With 0.4 and a condition of 0.5
    // the result is 1 - 0.5 * 0.4 = 0.8.
    return 1 - (1 - condition) * GetGameSettings().DamageModelMaxTurretChargeRateEffect;
}

void TurretComponent::applyInactiveHit(Unit& target, const DamageType& damage) {
    const DebugSettings* debug = GetGameSettings().debugSettings.Get();
    // Missing debug settings count as damage switched on.
    if (debug && !debug->DamageEnabled)
        return;
    const Ref<DestructableUnit> destructable = target.GetDestructable();
    if (!destructable)
        return;
    const int shieldIndex = Random::Shared().Range(0, ShieldClass::FacingCount);
    destructable->ApplyDamage(GetTransform().GetPosition(), GetFaction().Get(), GetUnit().Get(), damage, shieldIndex);
}

} // namespace gatewake
