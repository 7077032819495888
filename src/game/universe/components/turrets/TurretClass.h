#pragma once

#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/power/ShieldDamageType.h"
#include "game/universe/components/turrets/TurretGroups.h"

namespace gatewake {

class AudioSource;
class Unit;

/// The definition of anything a unit fires: its shot's energy and damage, its range, how the AI pilots use it and the
/// in-sector turret that plays it. Each kind of turret derives its own definition from this one.
class TurretClass : public ComponentClass {
public:
    // Read by the AI pilots.
    bool AIConventionalWeapon = true;
    float AiFireProbabilityPower = 0.5f;
    /// Seconds.
    float AIMaxTimeBeforeFire = 240;
    /// Seconds.
    float AIMinTimeBeforeFire = 5;
    float AIPointDefenseEffectiveness = 1;
    bool AIUseAsPointDefense = false;

    TurretGroups DefaultTurretGroup = TurretGroups::Conventional;
    /// Energy units one shot takes; the turret's own charge is full at this value.
    float EnergyCost = 100;
    /// Energy units a second drawn while the in-sector turret fires continuously.
    float EnergyCostPerSecond = 0;
    /// Damage per energy unit of a shot.
    float EnergyToDamageConversion = 1;

    // Played by the in-sector turret.
    Ref<AudioSource> FireAudioPrefab;
    Ref<AudioSource> FireChargeAudioPrefab;
    Ref<AudioSource> FireLoopAudioSource;
    /// Seconds.
    float FirePrewarmTime = 0;

    float InaccuracyPower = 2;
    /// World units.
    float MaxFiringRange = 100;
    float InaccuracyMultiplier = 1;
    /// The lower end of the random damage factor, whose upper end is 1.
    float MinAppliedDamage = 0.8f;
    /// World units; only in the active sector.
    float MinFiringRange = 0;
    bool RequiresTarget = true;
    /// The AI pilots fire it only now and then.
    bool RestrictAIUsage = false;
    /// "ShieldDamageType" in content.
    ShieldDamageType shieldDamageType = ShieldDamageType::Normal;
    /// The in-sector turret's template; without one the turret gets an empty object.
    Ref<GameObject> TurretPrefab;

    void Describe(Fields& fields) override;

    /// Seconds to charge one shot.
    float GetFireInterval() const;
    /// One shot's damage, with its random factor.
    float GetDamageFromEnergy() const;

    virtual bool CanFireAt(const Unit& target) const;
    /// The charge from which the turret counts as able to fire.
    virtual float GetMinFireRequiredEnergy() const;

protected:
    /// A plain turret.
    Ref<ComponentBase> createComponent(GameObject& target) override;
};

} // namespace gatewake
