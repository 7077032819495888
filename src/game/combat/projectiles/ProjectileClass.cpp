/*
 * Holds the settings that shots of one kind share and derives two figures from them: a randomly
 * varied damage and a missile's top speed. Describe ties each setting to a named field, and the
 * settings are then read directly by the shots. Neither calculation changes the definition, so one
 * object can serve many shots.
 */
#include "game/combat/projectiles/ProjectileClass.h"

#include "game/combat/damage/ExplosionClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(ProjectileClass);

void ProjectileClass::Describe(Fields& fields) {
    // The references marked Optional may be left unset, and code that uses them has to allow for
    // null.
    fields("AmmoClass", AmmoClass, Optional);
    fields("AmmoRequirement", AmmoRequirement);
    fields("BurstRounds", BurstRounds);
    fields("BurstTimeBetweenRounds", BurstTimeBetweenRounds);
    fields("CollisionEnabled", CollisionEnabled);
    fields("CreateExplosionWhenExpired", CreateExplosionWhenExpired);
    fields("Damage", Damage);
    fields("DamageFuzziness", DamageFuzziness);
    fields("DefaultAmmoComplement", DefaultAmmoComplement);
    fields("DestroyOnCollide", DestroyOnCollide);
    fields("DestroyOnCollideDelayTime", DestroyOnCollideDelayTime);
    fields("ExplosionClass", explosionClass, Optional);
    fields("HomingAquiredTargetThreshold", HomingAquiredTargetThreshold);
    fields("HomingCanLoseTarget", HomingCanLoseTarget);
    fields("HomingLostTargetDotThreshold", HomingLostTargetDotThreshold);
    fields("IsHoming", IsHoming);
    fields("IsMine", IsMine);
    fields("MaxMoveRange", MaxMoveRange);
    fields("MiningDamageMultiplier", MiningDamageMultiplier);
    fields("MoveSpeed", MoveSpeed);
    fields("ProjectilePrefab", ProjectilePrefab, Optional);
    fields("RotateTowardsTarget", RotateTowardsTarget);
    fields("SetDamageUsingEnergyCost", SetDamageUsingEnergyCost);
    fields("ShieldDamageType", shieldDamageType);
    fields("ThrustPower", ThrustPower);
    fields("TimedDestruction", TimedDestruction);
    fields("TimedExplosionInaccuracy", TimedExplosionInaccuracy);
    fields("TurnRate", TurnRate);
}

float ProjectileClass::GetFuzzyDamage() const {
    // Each call draws anew: a damage of 10 with a fuzziness of 0.1 gives a value from 9 to 11, and
    // a fuzziness of 0 gives the plain damage.
    return Random::Shared().Range(Damage * (1 - DamageFuzziness), Damage * (1 + DamageFuzziness));
}

float ProjectileClass::GetMissileMaxSpd() const {
    // Drag and mass are read from the template, so no missile has to be in flight. Without a
    // template or a body on it the speed is reported as 0.
    const Ref<Rigidbody> body = ProjectilePrefab ? ProjectilePrefab->GetComponent<Rigidbody>() : nullptr;
    if (!body)
        return 0;
    return UnitEngineClass::CalculateMaxSpeed(ThrustPower, body->Drag, body->Mass);
}

} // namespace gatewake
