#pragma once

#include "game/universe/components/holder/ComponentBase.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class ActiveTurret;
class ProjectileTurretComponent;
class TurretClass;
struct DamageType;

/// The lasting side of anything a unit fires: it fills its own charge from the capacitor, decides whether it is ready
/// and fires. In the active sector it hands the shot to its in-sector turret; elsewhere it resolves the shot at once.
class TurretComponent : public ComponentBase {
public:
    /// "TurretClass" in content.
    Ref<TurretClass> turretClass;
    /// None while the unit is outside the active sector.
    Ref<ActiveTurret> activeTurret;
    /// Engine clock, seconds: the earliest time the AI pilot lets it fire again.
    double AiNextFireTime = 0;

    void Describe(Fields& fields) override;

    Ref<ComponentClass> GetComponentClass() const override;
    /// While the component type asks for it and the charge is not full.
    bool RequiresRecharge() const override;

    // Charge, in energy units.

    float GetChargedEnergy() const { return chargedEnergy; }
    /// Clamped to 0..the class's `EnergyCost`.
    void SetChargedEnergy(float value);
    float GetChargedEnergyNormalized() const;
    bool HasFullEnergyCharge() const;
    bool HasMinimumEnergyCharge() const { return hasMinimumEnergyCharge; }
    /// Not while it fires, nor while it lacks ammunition.
    bool CanChargeTurret() const;

    /// This turret as a launcher of projectiles; none for any other kind. Cheap enough for a path run every frame.
    virtual ProjectileTurretComponent* AsProjectileTurret() { return nullptr; }

    // Firing.

    virtual bool UsesAmmo() const;
    virtual int GetAvailableAmmoCount() const;
    virtual bool HasRequiredAmmo() const;
    virtual bool IsFiring() const;
    /// Called by the in-sector turret for each shot of a burst.
    virtual void RemoveAmmoForFiring();
    virtual bool IsReadyToFire(Unit* target, bool ignoreFiringArc) const;
    virtual bool CanCancelFire() const;
    /// At the in-sector turret's current target, within the bay's arc.
    bool IsReadyToFire() const;
    /// Spends the whole charge, whatever follows; does not test readiness. False when the in-sector turret is
    /// already firing.
    bool Fire(Unit* target);
    /// At the in-sector turret's current target.
    bool Fire();
    void CancelFiring();

    // Conditions of firing.

    /// Not docked, and fully decloaked.
    bool IsUnitReadyToFire() const;
    bool IsTargetInFiringRange(const Unit& target) const;
    /// World units. The minimum range holds only while the unit is active in the engine.
    bool IsTargetInFiringRange(float distance) const;
    bool IsPositionInFiringArc(const Vec3& position) const;
    bool IsLocalPositionInFiringArc(const Vec3& localPosition) const;
    /// Against the horizontal width of the bay's weapon arc.
    bool IsLocalDirectionInFiringArc(const Vec3& direction) const;
    /// A random hull target point of the unit's in-sector form, in its local space; zero without one.
    Vec3 GetUnitSubTargetLocalPosition(const Unit& unit) const;

protected:
    /// The in-sector turret of the kind on the object; none in the base class.
    virtual Ref<ActiveTurret> AddActiveTurretComponent(GameObject& object);
    virtual void onFired(Unit* target);
    /// The shot of a unit outside the active sector.
    virtual void InactiveFire(Unit* target);
    virtual void OnFiringCancelled();

    void onUnitInactive() override;
    /// The class's turret template, or an empty object, with the in-sector turret of the kind on it.
    Ref<GameObject> CreateActiveGameObject() override;
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
    void rechargeFull() override;
    void removeCharge() override;
    void rechargeTick(float elapsedTime) override;
    /// Cancels firing once switched off, where the kind allows it.
    void OnUserPoweredChanged() override;

    /// A damaged turret pays for the full amount it draws but banks less of it.
    void chargeTurret(float elapsedTime);
    /// 1 at full health.
    float GetChargeMultiplierFromDamage() const;
    /// The hit of a shot outside the active sector, on a random facing; nothing while damage is switched off in the
    /// debug settings or when the target cannot be damaged.
    void applyInactiveHit(Unit& target, const DamageType& damage);

private:
    /// The in-sector turret's target; none without one.
    Ref<Unit> currentActiveTarget() const;

    /// 0..the class's `EnergyCost`.
    float chargedEnergy = 0;
    // Recomputed whenever the charge is set, and nowhere else.
    bool hasMinimumEnergyCharge = false;
    bool isCharged = false;
};

} // namespace gatewake
