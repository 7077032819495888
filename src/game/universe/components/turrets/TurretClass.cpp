/*
 * Reads a turret's definition from content and derives the charge time and damage of a shot from
 * it. The virtual methods give the plain answers, any target and a full charge, which a kind of
 * turret overrides to be stricter or different. The component created here gets a link back to the
 * definition and reads its limits through it, so one definition can serve many turrets.
 */
#include "game/universe/components/turrets/TurretClass.h"

#include "game/universe/components/turrets/TurretComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

namespace gatewake {

// Not registered: content names one of the kinds of turret, never a plain one.

void TurretClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("AIConventionalWeapon", AIConventionalWeapon);
    fields("AiFireProbabilityPower", AiFireProbabilityPower);
    fields("AIMaxTimeBeforeFire", AIMaxTimeBeforeFire);
    fields("AIMinTimeBeforeFire", AIMinTimeBeforeFire);
    fields.Ordered("AIMinTimeBeforeFire", "AIMaxTimeBeforeFire");
    fields("AIPointDefenseEffectiveness", AIPointDefenseEffectiveness);
    fields("AIUseAsPointDefense", AIUseAsPointDefense);
    fields("DefaultTurretGroup", DefaultTurretGroup);
    fields("EnergyCost", EnergyCost);
    fields("EnergyCostPerSecond", EnergyCostPerSecond);
    fields("EnergyToDamageConversion", EnergyToDamageConversion);
    fields("FireAudioPrefab", FireAudioPrefab, Optional);
    fields("FireChargeAudioPrefab", FireChargeAudioPrefab, Optional);
    fields("FireLoopAudioSource", FireLoopAudioSource, Optional);
    fields("FirePrewarmTime", FirePrewarmTime);
    fields("InaccuracyPower", InaccuracyPower);
    fields("MaxFiringRange", MaxFiringRange);
    fields("InaccuracyMultiplier", InaccuracyMultiplier);
    fields("MinAppliedDamage", MinAppliedDamage);
    fields("MinFiringRange", MinFiringRange);
    fields.Ordered("MinFiringRange", "MaxFiringRange");
    fields("RequiresTarget", RequiresTarget);
    fields("RestrictAIUsage", RestrictAIUsage);
    fields("ShieldDamageType", shieldDamageType);
    fields("TurretPrefab", TurretPrefab, Optional);
}

float TurretClass::GetFireInterval() const {
    // With a cost of 100 and a rate of 20 a second this is 5 seconds. It assumes full supply: a
    // weak energy supply, a low capacitor or damage make the component's real charging slower.
    return EnergyCost / EnergyChargeRate;
}

float TurretClass::GetDamageFromEnergy() const {
    // A cost of 100, a conversion of 1 and a minimum of 0.8 give between 80 and 100. The factor is
    // drawn anew on each call, so keep the result where the same shot needs it twice.
    return EnergyCost * EnergyToDamageConversion * Random::Shared().Range(MinAppliedDamage, 1.0f);
}

bool TurretClass::CanFireAt(const Unit&) const {
    return true;
}

float TurretClass::GetMinFireRequiredEnergy() const {
    return EnergyCost;
}

Ref<ComponentBase> TurretClass::createComponent(GameObject& target) {
    const Ref<TurretComponent> component = target.AddComponent<TurretComponent>();
    component->turretClass = this;
    return component;
}

} // namespace gatewake
