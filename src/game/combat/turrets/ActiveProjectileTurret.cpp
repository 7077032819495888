/*
 * Launches one pooled projectile of the component's loaded class for each call to fire, then ends
 * that shot through FinishFiring. The aim point is picked on entering Prewarm and kept in the
 * target's own coordinates, so each launch turns it into a world position from where the target is
 * by then. UpdateBurstCharge either stops the firing or starts the next round once the burst delay
 * has passed.
 */
#include "game/combat/turrets/ActiveProjectileTurret.h"

#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveProjectileTurret);

void ActiveProjectileTurret::SetProjectileTurretClass(ProjectileTurretClass* value) {
    projectileTurretClass = value;
}

Ref<ProjectileClass> ActiveProjectileTurret::GetCurProjectileClass() const {
    return ProjectileTurret ? ProjectileTurret->CurProjectileClass : nullptr;
}

void ActiveProjectileTurret::SetCurProjectileClass(ProjectileClass* value) {
    if (ProjectileTurret)
        ProjectileTurret->CurProjectileClass = value;
}

void ActiveProjectileTurret::onInit() {
    projectileTurretClass = GetTurretClass().As<ProjectileTurretClass>();
}

int ActiveProjectileTurret::GetFireBurstRounds() {
    const Ref<ProjectileClass> projectileClass = GetCurProjectileClass();
    return projectileClass ? projectileClass->BurstRounds : 1;
}

void ActiveProjectileTurret::OnFireStateChanged(TurretFireState) {
    if (GetFireState() != TurretFireState::Prewarm)
        return;
    // Cleared first, so a prewarm without a target or component does not keep the aim point of an
    // earlier target.
    targetFireLocalPosition.reset();
    if (lastFireTarget && turretComponent)
        targetFireLocalPosition = turretComponent->GetUnitSubTargetLocalPosition(*lastFireTarget);
}

void ActiveProjectileTurret::fire(Unit* target) {
    launchRound(target);
    // Runs even when launchRound gave up early, so a missing class or prefab still ends the shot.
    FinishFiring();
}

void ActiveProjectileTurret::launchRound(Unit* target) {
    const Ref<ProjectileClass> projectileClass = GetCurProjectileClass();
    if (!projectileClass || !projectileClass->ProjectilePrefab) {
        Log::Warning("Projectile turret fired but doesn't have an assigned projectile type or the projectile type "
                     "has no prefab. ProjectileType: {0}",
                     projectileClass ? projectileClass->GetObjectName() : std::string());
        return;
    }
    const Ref<EngineWQD> engine = GetEngine();
    const Ref<Sector> sector = GetSector();
    if (!engine || !engine->Pooler || !sector)
        return;
    const Ref<GameObject> copy = engine->Pooler->GetPooledObjectOrCreate(*projectileClass->ProjectilePrefab);
    if (!copy)
        return;
    copy->SetActive(true);
    copy->GetTransform().SetPosition(GetTransform().GetPosition());
    // Stays empty without a target or a stored aim point; the projectile is then initialised with
    // no position to aim at.
    std::optional<Vec3> targetPosition;
    if (targetFireLocalPosition && target)
        targetPosition = target->GetTransform().TransformPoint(*targetFireLocalPosition);
    const Ref<Projectile> projectile = PooledPartOf<Projectile>(*copy);
    if (!projectile)
        return;
    projectile->Initialise(*sector, *projectileClass, *this, target, targetPosition);
    lastFiredProjectile = projectile;
}

void ActiveProjectileTurret::UpdateBurstCharge() {
    const Ref<ProjectileClass> projectileClass = GetCurProjectileClass();
    if (!projectileClass) {
        SetFireState(TurretFireState::NotFiring);
        return;
    }
    // Ammo is counted only for classes that use it. With a requirement of 2, one unit left ends
    // the burst and two let it go on.
    if (projectileClass->AmmoClass && ProjectileTurret &&
        ProjectileTurret->GetAvailableAmmoCount() < projectileClass->AmmoRequirement) {
        SetFireState(TurretFireState::NotFiring);
        return;
    }
    // Until the delay is over the state is left alone. With the last shot at 10.0 and 0.5 between
    // rounds, the first call after 10.5 fires.
    if (Time::Now() > lastFireTime + projectileClass->BurstTimeBetweenRounds)
        SetFireState(TurretFireState::Firing);
}

} // namespace gatewake
