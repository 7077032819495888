/*
 * Runs a launcher that fires one selected projectile class and draws ammunition from the unit's
 * cargo bay. PopulateProjectileClasses filters the compatible classes into a static list, and the
 * random, first and next selections pick from it and set CurProjectileClass. The ammunition
 * queries, the readiness check and InactiveFire then work from that selection. Since the list is
 * shared by all launchers, a caller must take what it needs from it before another call refills
 * it.
 */
#include "game/universe/components/turrets/ProjectileTurretComponent.h"

#include "game/combat/damage/DamageType.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ProjectileTurretComponent);

// Projectile classes are read through `Get`, never followed: they belong to the flight simulation.

std::vector<Ref<ProjectileClass>> ProjectileTurretComponent::projectileClassScratch;

namespace {

// The list is defined above this object in the same source file, so it is initialised first and
// ResetScratch has a live vector to work on.
const StaticReset reset{[] { ProjectileTurretComponent::ResetScratch(); }};

/// Classes that need no ammunition count as free.
int ammoPrice(const Ref<ProjectileClass>& projectileClass) {
    // Serves as the sort key of PopulateProjectileClasses; an empty reference also yields 0, so
    // the sort needs no check of its own.
    const ProjectileClass* definition = projectileClass.Get();
    const CargoClass* ammo = definition ? definition->AmmoClass.Get() : nullptr;
    return ammo ? ammo->BasePrice : 0;
}

} // namespace

void ProjectileTurretComponent::ResetScratch() {
    projectileClassScratch.clear();
    // Clearing drops the references to projectile classes, and the reserve lets up to 20 of them
    // be added without a new allocation.
    projectileClassScratch.reserve(projectileClassScratchCapacity);
}

void ProjectileTurretComponent::Describe(Fields& fields) {
    TurretComponent::Describe(fields);
    fields("ProjectileTurretClass", projectileTurretClass, Optional);
}

bool ProjectileTurretComponent::CanUseCargoClass(const CargoClass& cargoClass) const {
    // Without a definition there is no list of compatible projectiles, so no cargo counts as
    // ammunition.
    if (!projectileTurretClass)
        return false;
    for (const Ref<ProjectileClass>& projectileClass : projectileTurretClass->CompatibleProjectiles) {
        const ProjectileClass* definition = projectileClass.Get();
        if (definition && definition->AmmoClass == &cargoClass)
            return true;
    }
    return false;
}

bool ProjectileTurretComponent::UsesAmmo() const {
    const ProjectileClass* selected = CurProjectileClass.Get();
    return selected && selected->AmmoClass;
}

int ProjectileTurretComponent::GetAvailableAmmoCount() const {
    if (!UsesAmmo())
        return -1;
    const Ref<CargoBayComponent> cargoBay = cargoBayOfUnit();
    // 0 means that ammunition is needed but the bay is missing or holds none, which callers can
    // tell apart from the -1 above. UsesAmmo has already established that a class is selected and
    // has an ammunition class, so both can be followed here.
    return cargoBay ? cargoBay->GetCountOf(*CurProjectileClass.Get()->AmmoClass) : 0;
}

bool ProjectileTurretComponent::HasRequiredAmmo() const {
    const ProjectileClass* selected = CurProjectileClass.Get();
    return selected && GetAvailableAmmoCount() >= selected->AmmoRequirement;
}

void ProjectileTurretComponent::RemoveAmmoForFiring() {
    const ProjectileClass* selected = CurProjectileClass.Get();
    const Ref<CargoBayComponent> cargoBay = cargoBayOfUnit();
    if (!selected || !selected->AmmoClass || !cargoBay)
        return;
    // The count is negative because firing takes cargo out: a requirement of 2 adds -2.
    cargoBay->AddToCargo(*selected->AmmoClass, -selected->AmmoRequirement);
}

bool ProjectileTurretComponent::IsReadyToFire(Unit* target, bool ignoreFiringArc) const {
    // The selection is checked here because the general turret check knows nothing of projectile
    // classes; the rest of the decision is left to it.
    if (!CurProjectileClass)
        return false;
    return TurretComponent::IsReadyToFire(target, ignoreFiringArc);
}

// The projectile classes it can use now.

int ProjectileTurretComponent::PopulateProjectileClasses(bool ignoreAmmo, bool sort) {
    // Cleared before the checks, so a launcher without a cargo bay ends with an empty list and not
    // with what another launcher left there.
    projectileClassScratch.clear();
    const Ref<CargoBayComponent> cargoBay = cargoBayOfUnit();
    if (cargoBay && projectileTurretClass)
        for (const Ref<ProjectileClass>& projectileClass : projectileTurretClass->CompatibleProjectiles)
            if (isUsable(projectileClass, ignoreAmmo, *cargoBay))
                projectileClassScratch.push_back(projectileClass);
    // Prices of 30, none and 10 come out as none, 10, 30. The sort is stable, so classes of equal
    // price keep their order from the definition and stepping through them stays predictable.
    if (sort)
        std::ranges::stable_sort(projectileClassScratch, std::less{}, ammoPrice);
    return static_cast<int>(projectileClassScratch.size());
}

void ProjectileTurretComponent::SelectFirstProjectileClass() {
    // Ammunition is ignored, so the selected class may be one the hold cannot supply yet.
    // Launchers that accept a class without ammunition get that one first, as it sorts as free.
    PopulateProjectileClasses(true, true);
    // An empty list clears any earlier selection, unlike the TrySelect methods, which keep the old
    // one when they fail.
    CurProjectileClass = projectileClassScratch.empty() ? Ref<ProjectileClass>() : projectileClassScratch.front();
}

Ref<ProjectileClass> ProjectileTurretComponent::GetRandomProjectileClass(bool ignoreAmmo) {
    if (!GetUnit())
        return nullptr;
    // The order has no bearing on a random pick, so the sort is skipped.
    PopulateProjectileClasses(ignoreAmmo, false);
    return CollectionExtensions::GetRandom(projectileClassScratch);
}

bool ProjectileTurretComponent::TrySelectRandomProjectileClass(bool ignoreAmmo) {
    const Ref<ProjectileClass> chosen = GetRandomProjectileClass(ignoreAmmo);
    if (!chosen)
        return false;
    CurProjectileClass = chosen;
    return true;
}

Ref<ProjectileClass> ProjectileTurretComponent::GetNextProjectileClass(bool ignoreAmmo) {
    if (!GetUnit())
        return nullptr;
    const int count = PopulateProjectileClasses(ignoreAmmo, true);
    // Leaving here on an empty list also keeps the remainder below from dividing by zero.
    if (count == 0)
        return nullptr;
    const auto current = std::ranges::find(projectileClassScratch, CurProjectileClass);
    // The step wraps round: with three classes and the last selected, (2 + 1) % 3 = 0 leads back
    // to the first. A selection that is not in the list, for example because its ammunition ran
    // out, also leads to the first.
    const int index = current == projectileClassScratch.end()
                          ? 0
                          : static_cast<int>(current - projectileClassScratch.begin() + 1) % count;
    // The reference is copied out of the shared list, so it stays valid after the next refill.
    const Ref<ProjectileClass> next = projectileClassScratch[index];
    // With one usable class that is already selected, (0 + 1) % 1 = 0 finds it again; returning
    // none tells callers there is nothing to switch to.
    return next == CurProjectileClass ? Ref<ProjectileClass>() : next;
}

bool ProjectileTurretComponent::TrySelectNextProjectileClass(bool ignoreAmmo) {
    const Ref<ProjectileClass> next = GetNextProjectileClass(ignoreAmmo);
    if (!next)
        return false;
    CurProjectileClass = next;
    return true;
}

bool ProjectileTurretComponent::CanSwitchProjectileClass(bool ignoreAmmo) {
    // Asking leaves the selection as it is but still refills the shared list, so a list populated
    // earlier must not be relied on after this call.
    const Ref<ProjectileClass> next = GetNextProjectileClass(ignoreAmmo);
    return next && next != CurProjectileClass;
}

// Firing.

Ref<ActiveTurret> ProjectileTurretComponent::AddActiveTurretComponent(GameObject& object) {
    const Ref<ActiveProjectileTurret> turret = object.AddComponent<ActiveProjectileTurret>();
    // The link back lets the in-sector turret reach this component and its current selection.
    turret->ProjectileTurret = this;
    return turret;
}

void ProjectileTurretComponent::InactiveFire(Unit* target) {
    const ProjectileClass* selected = CurProjectileClass.Get();
    if (!target || !selected)
        return;
    // Damage comes either from the turret's energy or from the projectile, where a whole burst
    // counts as one hit: 10 damage in 3 rounds is 30, and a multiplier of 0.5 leaves 15.
    const float baseDamage = selected->SetDamageUsingEnergyCost
                                 ? turretClass->GetDamageFromEnergy()
                                 : selected->Damage * static_cast<float>(selected->BurstRounds);
    applyDamage(*target, baseDamage * GetGameSettings().InactiveFireMultiplier);
}

void ProjectileTurretComponent::applyDamage(Unit& target, float damage) {
    const ProjectileClass* selected = CurProjectileClass.Get();
    // Launchers of a type other than Default stop here, so their shots outside the active sector
    // leave the target unharmed.
    if (!selected || !projectileTurretClass || projectileTurretClass->ProjectileTurretType != TurretType::Default)
        return;
    if (LogWrapper::LogMsgs())
        Log::Info("Applying damage {0} to {1}", damage, target);
    DamageType hit;
    hit.Damage = damage;
    // Mining multiplier and shield treatment come from the selected projectile, so switching the
    // class changes how the same launcher's hits act.
    hit.MiningDamage = selected->MiningDamageMultiplier;
    hit.shieldDamageType = selected->shieldDamageType;
    applyInactiveHit(target, hit);
}

Ref<CargoBayComponent> ProjectileTurretComponent::cargoBayOfUnit() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    // A unit without a holder and a holder without a cargo bay look the same to callers, which
    // test only the returned reference.
    return holder ? holder->cargoBayComponent : Ref<CargoBayComponent>();
}

bool ProjectileTurretComponent::isUsable(const Ref<ProjectileClass>& projectileClass, bool ignoreAmmo,
                                         const CargoBayComponent& cargoBay) {
    // Empty entries are rejected even when ammunition is ignored, so the shared list holds only
    // references that can be followed.
    const ProjectileClass* definition = projectileClass.Get();
    if (!definition)
        return false;
    const CargoClass* ammo = definition->AmmoClass.Get();
    // The order of the tests matters: the hold is asked only once ammo is known to be set, since
    // the call follows that pointer.
    return ignoreAmmo || !ammo || cargoBay.HasCargo(*ammo, definition->AmmoRequirement);
}

} // namespace gatewake
