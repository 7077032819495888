#pragma once

#include "game/combat/turrets/ActiveTurret.h"

#include <optional>

namespace gatewake {

class Projectile;
class ProjectileClass;
class ProjectileTurretClass;
class ProjectileTurretComponent;

/// An in-sector turret that launches pooled projectiles of its component's loaded class, in bursts.
class ActiveProjectileTurret : public ActiveTurret {
public:
    /// The component; set by the component when it creates the turret.
    Ref<ProjectileTurretComponent> ProjectileTurret;

    Ref<ProjectileTurretClass> GetProjectileTurretClass() const { return projectileTurretClass; }
    void SetProjectileTurretClass(ProjectileTurretClass* value);
    /// The component's loaded class; setting changes it on the component.
    Ref<ProjectileClass> GetCurProjectileClass() const;
    void SetCurProjectileClass(ProjectileClass* value);
    Ref<Projectile> GetLastFiredProjectile() const { return lastFiredProjectile; }

    void UpdateBurstCharge() override;
    /// The loaded class's burst, 1 without one.
    int GetFireBurstRounds() override;
    void OnFireStateChanged(TurretFireState oldFireState) override;

protected:
    void onInit() override;
    void fire(Unit* target) override;

private:
    /// Takes a pooled shot of the loaded class and sends it off; warns without a class or template.
    void launchRound(Unit* target);

    Ref<Projectile> lastFiredProjectile;
    Ref<ProjectileTurretClass> projectileTurretClass;
    /// The aim point in the target's own coordinates; none when the shot has no target.
    std::optional<Vec3> targetFireLocalPosition;
};

} // namespace gatewake
