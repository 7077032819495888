/*
 * Registers the shared pilot tuning and describes its distance, its two pairs of cooldown bounds
 * and an optional reference to the combat settings. Each cooldown pair is declared ordered.
 */
#include "game/ai/pilots/AIUnitControllerSettings.h"

#include "game/ai/pilots/AIUnitControllerCombatSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIUnitControllerSettings);

void AIUnitControllerSettings::Describe(Fields& fields) {
    fields("MinAttackRunDistance", MinAttackRunDistance);
    fields("CombatSettings", CombatSettings, Optional);
    fields("MinWeaponFireCooldownTime", MinWeaponFireCooldownTime);
    fields("MaxWeaponFireCooldownTime", MaxWeaponFireCooldownTime);
    // Pairs the bounds by name, so these strings must match the ones described just above.
    fields.Ordered("MinWeaponFireCooldownTime", "MaxWeaponFireCooldownTime");
    fields("MinUndockComponentUseCooldownTime", MinUndockComponentUseCooldownTime);
    fields("MaxUndockComponentUseCooldownTime", MaxUndockComponentUseCooldownTime);
    fields.Ordered("MinUndockComponentUseCooldownTime", "MaxUndockComponentUseCooldownTime");
}

} // namespace gatewake
