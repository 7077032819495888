/*
 * Copies the registry's missile locks for a unit into the caller's list, sorts and caps that copy,
 * and resolves a single missile to its unit or ammunition class. No state is kept between calls,
 * and a link missing on the way gives an empty list or a null reference.
 */
#include "ui/hud/missiles/MissileLockOrder.h"

#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"

#include <algorithm>

namespace gatewake {

void MissileLockOrder::GetSortedLocks(const EngineWQD* engine, const Unit& unit, std::vector<Ref<Missile>>& locks,
                                      std::size_t maxCount) {
    locks.clear();
    const MissileLockController* registry = engine ? engine->missileLockController.get() : nullptr;
    const std::vector<Ref<Missile>>* registered = registry ? registry->GetMissileLocks(unit) : nullptr;
    if (!registered)
        return;
    // Empty references are dropped here because the sort below dereferences both sides of each
    // comparison.
    for (const Ref<Missile>& missile : *registered)
        if (missile)
            locks.push_back(missile);
    const Vec3 from = unit.GetTransform().GetPosition();
    // Stable, so that missiles at the same distance stay in the order in which they locked.
    std::stable_sort(locks.begin(), locks.end(), [&from](const Ref<Missile>& a, const Ref<Missile>& b) {
        return Distance(a->GetTransform().GetPosition(), from) < Distance(b->GetTransform().GetPosition(), from);
    });
    // The cut has to follow the sort, so that the farthest locks are the ones dropped: distances
    // 300, 100 and 200 with a `maxCount` of 2 leave 100 and 200.
    if (locks.size() > maxCount)
        locks.resize(maxCount);
}

Ref<Unit> MissileLockOrder::GetTargetableUnit(const Missile* missile) {
    const Projectile* projectile = missile ? missile->GetProjectile().Get() : nullptr;
    const Ref<Unit> unit = projectile ? projectile->GetUnit() : nullptr;
    return unit && unit->IsValidAndNotDestroyed() ? unit : nullptr;
}

Ref<CargoClass> MissileLockOrder::GetAmmoClass(const Missile* missile) {
    const Ref<ProjectileClass> projectileClass = missile ? missile->GetProjectileClass() : nullptr;
    return projectileClass ? projectileClass->AmmoClass : nullptr;
}

} // namespace gatewake
