#pragma once

#include "game/universe/components/power/ShieldDamageType.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class CargoClass;
class ExplosionClass;
class GameObject;

/// The definition of one kind of ammunition for projectile turrets: shells, mines, missiles and decoys.
class ProjectileClass : public Component {
public:
    /// The cargo used up as ammunition; none when the shot needs none.
    Ref<CargoClass> AmmoClass;
    /// Units of ammunition a shot.
    int AmmoRequirement = 1;
    /// Also the divisor of damage drawn from the turret's energy.
    int BurstRounds = 1;
    /// Seconds between the rounds of a burst.
    float BurstTimeBetweenRounds = 0.2f;
    /// The shot ray-tests against its target's collider.
    bool CollisionEnabled = true;
    bool CreateExplosionWhenExpired = false;
    float Damage = 10;
    /// Relative spread of `Damage`.
    float DamageFuzziness = 0.1f;
    /// Rounds a holder loads when it loads default ammunition.
    int DefaultAmmoComplement = 3;
    /// Trigger contact with the target counts as a hit.
    bool DestroyOnCollide = false;
    /// Seconds of scenario time after firing before trigger contact counts.
    float DestroyOnCollideDelayTime = 2;
    /// Made when the shot ends with an explosion; optional.
    Ref<ExplosionClass> explosionClass;
    /// A missile has acquired its target once the cosine toward it exceeds this.
    float HomingAquiredTargetThreshold = 0.5f;
    bool HomingCanLoseTarget = true;
    /// An acquired missile loses its target for good once the cosine toward it falls below this.
    float HomingLostTargetDotThreshold = 0.25f;
    /// Locks its target and launches level.
    bool IsHoming = false;
    /// Sorts the class among the equipment on the trade screens.
    bool IsMine = false;
    /// World units a shot travels before its fuel is gone.
    float MaxMoveRange = 200;
    float MiningDamageMultiplier = 0.1f;
    /// World units a second of a plain shot; also the shot speed for interception.
    float MoveSpeed = 100;
    /// Pooled.
    Ref<GameObject> ProjectilePrefab;
    /// A shot that does not home is turned toward its led aim point when fired.
    bool RotateTowardsTarget = true;
    /// Damage comes from the turret's energy rather than from `Damage`.
    bool SetDamageUsingEnergyCost = true;
    ShieldDamageType shieldDamageType = ShieldDamageType::Normal;
    /// A missile's thrust.
    float ThrustPower = 1;
    /// The travel distance is cut to the distance of the aim point, for a flak burst.
    bool TimedDestruction = false;
    /// World units, at most, added at random to a timed shot's travel.
    float TimedExplosionInaccuracy = 30;
    /// A missile's degrees a second.
    float TurnRate = 90;

    void Describe(Fields& fields) override;

    /// Uniform within `DamageFuzziness` of `Damage`.
    float GetFuzzyDamage() const;
    /// From the thrust and the drag and mass of the template's physics body.
    float GetMissileMaxSpd() const;
};

} // namespace gatewake
