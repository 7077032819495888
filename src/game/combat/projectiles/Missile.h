#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Projectile;
class ProjectileClass;
class Rigidbody;
class Unit;

/// The guidance of a projectile shot pushed by its physics body: turns toward its target, leads it when close, may
/// acquire and lose it by angle and can be lured by a decoy. A homing missile holds a lock on its target in the
/// engine's registry.
class Missile : public Component {
public:
    /// World units within which the missile aims at the interception point rather than the target.
    static constexpr float InterceptionDistance = 200;
    static constexpr float MinHomingDot = 0.5f;
    static constexpr float MinThrust = 0.5f;

    /// Set-up for a new shot; called by the projectile.
    void Init();
    /// The set-up of a missile read from a save, whose body already has its motion.
    void InitAfterLoad();
    /// The decoy's unit becomes the target, counted as acquired so that the missile can lose it by angle.
    void Disrupt(Unit& decoy);

    Ref<Unit> GetTarget() const;
    Ref<ProjectileClass> GetProjectileClass() const;
    Ref<Projectile> GetProjectile() const { return projectile; }
    Ref<Rigidbody> GetRBody() const { return rBody; }
    bool IsDisrupted() const { return disrupted; }
    void SetIsDisrupted(bool value) { disrupted = value; }
    bool HasAquiredTarget() const { return hasAquiredTarget; }
    float GetThrust() const { return thrust; }
    /// Never below `MinThrust`.
    void SetThrust(float value);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    /// Drops the lock on the last target.
    void OnDisable() override;

    /// Moves the lock when the projectile's target has changed.
    void UpdateTarget();
    void RotateTowardsTarget();
    void UpdateHomingTargetting();
    void UpdateThrust();
    /// Thrust, flags and top speed; the launcher's motion is not inherited here.
    void resetFlight();

    bool disrupted = false;
    bool hasAquiredTarget = false;
    /// Cosine between forward and the way to the target, last frame.
    float lastDotToTarget = 0;
    float lastTargetDist = 0;
    /// World units a second; the shot speed for interception.
    float maxSpd = 0;
    /// The target the lock registry knows about.
    Ref<Unit> oldTarget;
    Ref<Projectile> projectile;
    Ref<Rigidbody> rBody;
    /// 0.5 to 1 in flight.
    float thrust = 1;
};

} // namespace gatewake
