#pragma once

#include "game/universe/components/turrets/TurretComponent.h"

#include <vector>

namespace gatewake {

class CargoBayComponent;
class ProjectileClass;
class ProjectileTurretClass;

/// A launcher of projectiles: it fires the selected projectile class, drawing its ammunition from the unit's hold,
/// and switches among the classes it can use.
class ProjectileTurretComponent : public TurretComponent {
public:
    /// "ProjectileTurretClass" in content.
    Ref<ProjectileTurretClass> projectileTurretClass;
    /// The selected projectile class; none for none.
    Ref<ProjectileClass> CurProjectileClass;

    void Describe(Fields& fields) override;

    ProjectileTurretComponent* AsProjectileTurret() override { return this; }

    /// Some compatible projectile class takes it as ammunition.
    bool CanUseCargoClass(const CargoClass& cargoClass) const override;
    /// The selected projectile class needs ammunition.
    bool UsesAmmo() const override;
    /// -1 unless the selected projectile class needs ammunition.
    int GetAvailableAmmoCount() const override;
    bool HasRequiredAmmo() const override;
    /// Takes at most what is held.
    void RemoveAmmoForFiring() override;
    using TurretComponent::IsReadyToFire;
    /// Never without a selected projectile class.
    bool IsReadyToFire(Unit* target, bool ignoreFiringArc) const override;

    // The projectile classes it can use now. These refill one list shared by all projectile turrets, whose contents
    // hold only until the next such call on any of them.

    /// None without a cargo bay. Sorting puts cheaper ammunition first, classes without ammunition counting as free.
    int PopulateProjectileClasses(bool ignoreAmmo, bool sort);
    /// None when there is none.
    void SelectFirstProjectileClass();
    Ref<ProjectileClass> GetRandomProjectileClass(bool ignoreAmmo);
    bool TrySelectRandomProjectileClass(bool ignoreAmmo);
    /// The one after the selected class in price order; none when that is the selected one itself.
    Ref<ProjectileClass> GetNextProjectileClass(bool ignoreAmmo);
    bool TrySelectNextProjectileClass(bool ignoreAmmo);
    bool CanSwitchProjectileClass(bool ignoreAmmo);

    /// Empties the shared list; run between games.
    static void ResetScratch();

protected:
    Ref<ActiveTurret> AddActiveTurretComponent(GameObject& object) override;
    /// Uses no ammunition; only the default kind of launcher does damage.
    void InactiveFire(Unit* target) override;

private:
    void applyDamage(Unit& target, float damage);
    /// None without a holder or a cargo bay.
    Ref<CargoBayComponent> cargoBayOfUnit() const;
    /// It needs no ammunition, ammunition is ignored, or the hold has a shot's worth.
    static bool isUsable(const Ref<ProjectileClass>& projectileClass, bool ignoreAmmo,
                         const CargoBayComponent& cargoBay);

    static constexpr int projectileClassScratchCapacity = 20;
    /// Reset between games.
    static std::vector<Ref<ProjectileClass>> projectileClassScratch;
};

} // namespace gatewake
