#pragma once

#include "game/combat/damage/DamageType.h"
#include "game/combat/turrets/ActiveLaserState.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "platform/core/Vec2.h"

#include <vector>

namespace gatewake {

class Beam;
class Collider;
class GameObject;
class LaserTurretClass;
class LaserTurretComponent;
class ShieldHitInfo;
struct DestroyedUnitArgs;

/// An in-sector laser: grows a beam toward its target, damages it while the beam holds and fades the beam out.
class ActiveLaserTurret : public ActiveTurret {
public:
    /// The component; set by the component when it creates the turret.
    Ref<LaserTurretComponent> LaserTurret;

    ActiveLaserState GetLaserState() const { return laserState; }
    void SetLaserState(ActiveLaserState value);
    Ref<LaserTurretClass> GetLaserTurretClass() const { return laserTurretClass; }
    void SetLaserTurretClass(LaserTurretClass* value);

    virtual bool DetectTargetUnitCollision(Unit& unit, const Vec3& vectorToTarget, float& distance,
                                           Vec3& intersectPoint);
    virtual void OnLaserHitTarget();
    virtual void OnLaserStateChanged(ActiveLaserState oldState);

    void OnFireStateChanged(TurretFireState oldFireState) override;

    void SetLineColors(float alpha);
    bool IsLastFireTargetValid() const;
    void UpdateLastTargetPosition();
    int GetTargetShieldIndex() const;
    void IncreaseLaserLength();
    void UpdateShieldImpact();
    void UpdateLineRenderer(bool lastFireTargetValid, const Vec3& vectorToTarget);
    void CreateImpactParticles();
    void ApplyDamage();
    /// The damage multiplier for the beam's length; `damageDistMultiplier` at or beyond the firing range.
    float ReduceLaserDamageWithRange(float damageDistMultiplier);

    /// The damage type every laser fills before it applies damage.
    static const DamageType& GetSharedDamageType();
    static void ResetSharedDamageType();

protected:
    void onInit() override;
    void update() override;
    void fire(Unit* target) override;
    void applyDamage(const Vec3& sourcePosition, float damage);
    void OnDestroy() override;
    float GetLastDistToTarget() const { return lastDistToTarget; }

    bool hasHitTarget = false;
    /// World units.
    float laserLength = 0;

private:
    /// Pooled impact particles played below a target, handed back to the pool when that target is killed.
    struct ImpactParticles {
        Ref<GameObject> copy;
        Ref<Unit> target;

        bool isBelowTarget() const;
    };

    void takeBeam();
    Ref<Collider> getLastFireTargetCollider() const;
    bool isShieldFacingTurret() const;
    void updateFadeOut();
    void updateOnTarget(bool valid);
    void updateGrowing(bool valid, const Vec3& vectorToTarget);
    void watchImpactParticles(GameObject& copy, Unit& target);
    void onImpactTargetKilled(Unit& target, const DestroyedUnitArgs& args);

    /// Shared by every laser; overwritten before each damage application. Reset between games.
    static DamageType damageType;

    ActiveLaserState laserState = ActiveLaserState::NotActive;
    double laserStateChangeTime = 0;
    Ref<LaserTurretClass> laserTurretClass;
    /// To the aim point, shortened to the shield ring when the shield faces the beam.
    float lastDistToTarget = 0;
    Ref<Beam> lastFireLineRenderer;
    /// In the target's own coordinates.
    Vec3 lastFireSubTargetPosition;
    /// In the target's own coordinates.
    Vec3 lastLaserHitRelativePosition;
    Ref<ShieldHitInfo> lastShieldHitInfo;
    /// In world coordinates, refreshed each frame while the target is valid.
    Vec3 lastTargetPosition;
    Vec2 lineRendererTextureOffset;
    std::vector<ImpactParticles> impactParticles;
    /// The last fire target's collider, found again only when the target changes or the collider is gone, since a
    /// beam asks for it every frame.
    mutable Ref<Collider> lastFireTargetCollider;
    /// The unit whose collider `lastFireTargetCollider` is.
    mutable Ref<Unit> lastFireTargetColliderOwner;
};

} // namespace gatewake
