#pragma once

#include "game/combat/damage/DamageType.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Component.h"

#include <optional>

namespace gatewake {

class ActiveTurret;
class Collider;
class Countermeasure;
class EngineWQD;
class Faction;
class Missile;
class ProjectileClass;
class Rigidbody;
class Sector;
class TurretClass;
class Unit;
struct DestroyedUnitArgs;

/// A pooled shot of a projectile turret, whose object is itself a unit of type Projectile that has a faction and can be
/// shot down. A plain shot flies straight and can hit only its target; a missile or decoy part on the same object adds
/// guidance or the luring of missiles. It ends by a hit, by running out of fuel or by being killed.
class Projectile : public Component, public PhysicsListener {
public:
    Ref<ProjectileClass> projectileClass;

    void Describe(Fields& fields) override;

    /// Called by the turret after it has placed the shot; the target position, when given, is what the shot leads.
    void Initialise(Sector& scene, ProjectileClass& projectileClass, ActiveTurret& sourceActiveUnit, Unit* target,
                    std::optional<Vec3> targetPosition);
    /// At the current target.
    void OnHitTarget();
    /// Without a target the shot only explodes.
    void OnHitTarget(Unit* target);
    /// Detaches the unit and hands the object back to the pool.
    void FinalizeProjectile(bool createExplosion);
    /// False when the fuel ran out and the shot has ended.
    bool ReduceFuel(float distance);
    /// Warns in verbose builds when the target cannot be ray-tested.
    void CheckTargetHasCollider() const;

    Ref<Unit> GetTarget() const { return target; }
    /// Caches the target's collider and body.
    void SetTarget(Unit* value);
    Ref<Unit> GetSourceUnit() const { return sourceUnit; }
    void SetSourceUnit(Unit* value);
    /// Scenario time.
    double GetFireTime() const { return fireTime; }
    void SetFireTime(double value) { fireTime = value; }
    const DamageType& GetDamage() const { return damageType; }
    void SetDamage(const DamageType& value) { damageType = value; }
    /// World units of fuel.
    float GetRemainingMovement() const { return remainingMovement; }
    void SetRemainingMovement(float value) { remainingMovement = value; }
    Ref<Unit> GetUnit() const { return unit; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// The faction of the shot's own unit, taken from the source at firing.
    Ref<Faction> GetSourceFaction() const;
    bool IsMine() const;
    bool IsMissile() const;
    /// Scenario seconds since firing.
    double GetLifeTime() const;
    /// Seconds.
    float GetRemainingTimeBeforeFuelDepletionAtMaxMoveSpeed() const;
    /// The set-up that a saved shot does not keep: guidance, decoy, the kill handler. A shot read from a save was not
    /// made by the pool, so it is destroyed when it ends rather than handed back.
    void RestoreAfterLoad();

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void SetDamage(const TurretClass& turretClass);
    /// The shot turns toward a given target position to lead it.
    bool UsesAimPoint(const std::optional<Vec3>& targetPosition) const;
    /// Zero unless the shot turns toward a given target position.
    Vec3 GetAdjustedTargetPosition(const std::optional<Vec3>& targetPosition) const;
    /// Without an aim point the burst is measured to the target.
    void ApplyTimedExplosion(const std::optional<Vec3>& aimPoint);
    void Orient(const ActiveTurret& sourceTurret, const std::optional<Vec3>& targetPosition);
    void Explode();
    void UpdateCollision(float distance);
    static bool IsTargetValid(const Unit* target);
    void OnUnitKilled(Unit& sender, const DestroyedUnitArgs& args);

    Ref<Countermeasure> countermeasure;
    /// One record per shot object, kept across uses.
    DamageType damageType;
    Ref<EngineWQD> engine;
    /// Set before the blast, so that a shot ends once even when its blast kills a shot whose blast reaches it.
    bool ended = false;
    double fireTime = 0;
    Ref<Missile> missile;
    float remainingMovement = 0;
    /// Read from a save rather than taken from the pool.
    bool restoredFromSave = false;
    Ref<Unit> sourceUnit;
    Ref<Unit> target;
    /// Only while collisions are enabled and the target has its in-sector form.
    Ref<Collider> targetCollider;
    /// For leading the target.
    Ref<Rigidbody> targetRigidBody;
    Ref<Unit> unit;
};

} // namespace gatewake
