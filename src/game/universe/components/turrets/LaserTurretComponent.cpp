/*
 * Gives a laser turret its two ways of firing. In the active sector it adds an ActiveLaserTurret
 * that points back to this component; elsewhere InactiveFire works out one damage figure and hands
 * it on as a single hit.
 */
#include "game/universe/components/turrets/LaserTurretComponent.h"

#include "game/combat/damage/DamageType.h"
#include "game/combat/turrets/ActiveLaserTurret.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"

namespace gatewake {

GATEWAKE_COMPONENT(LaserTurretComponent);

Ref<ActiveTurret> LaserTurretComponent::AddActiveTurretComponent(GameObject& object) {
    const Ref<ActiveLaserTurret> turret = object.AddComponent<ActiveLaserTurret>();
    turret->LaserTurret = this;
    return turret;
}

void LaserTurretComponent::InactiveFire(Unit* target) {
    if (!target)
        return;
    // Damage of 200 from energy with a multiplier of 0.5 makes a hit of 100.
    const float damage = turretClass->GetDamageFromEnergy() * GetGameSettings().InactiveFireMultiplier;
    applyDamageInactive(*target, damage);
}

void LaserTurretComponent::applyDamageInactive(Unit& target, float damage) {
    if (LogWrapper::LogMsgs())
        Log::Info("Applying damage {0} to {1}", damage, target);
    // turretClass is held as the general turret type, so the mining multiplier needs this cast. If
    // the class is of another kind, the hit keeps its damage but carries a mining multiplier of 0.
    const Ref<LaserTurretClass> laserClass = turretClass.As<LaserTurretClass>();
    DamageType hit;
    hit.Damage = damage;
    hit.MiningDamage = laserClass ? laserClass->MiningDamageMultiplier : 0;
    hit.shieldDamageType = turretClass->shieldDamageType;
    applyInactiveHit(target, hit);
}

} // namespace gatewake
