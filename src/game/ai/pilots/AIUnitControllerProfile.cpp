/*
 * Registers the pilot profile component and describes its skill and habit values by name; of
 * these, the chance of entering combat cloaked is marked as a fraction.
 */
#include "game/ai/pilots/AIUnitControllerProfile.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIUnitControllerProfile);

void AIUnitControllerProfile::Describe(Fields& fields) {
    fields("CombatEfficiency", CombatEfficiency);
    fields("EnterCombatCloakedProbability", EnterCombatCloakedProbability, Fraction);
    fields("RestrictedWeaponPreference", RestrictedWeaponPreference);
    fields("UseCloakPreference", UseCloakPreference);
    fields("UsesCloak", UsesCloak);
    fields("AICheatAmmo", AICheatAmmo);
}

} // namespace gatewake
