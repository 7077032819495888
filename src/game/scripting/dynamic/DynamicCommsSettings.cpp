/*
 * Hands each field of the welcome settings to a Fields object together with the name it is known
 * by there. The quoted names are independent of the member names: neutrality is listed as
 * Neutrality, and renaming a member leaves its listed name unchanged.
 */
#include "game/scripting/dynamic/DynamicCommsSettings.h"

namespace gatewake {

GATEWAKE_COMPONENT(DynamicCommsProfile);
GATEWAKE_COMPONENT(DynamicCommsSubstitutionSettings);
GATEWAKE_COMPONENT(DynamicCommsSettings);

void DynamicCommsProfile::Describe(Fields& fields) {
    fields("Neutrality", neutrality);
    fields("Opinion", Opinion);
    fields("Messages", Messages);
}

void DynamicCommsSubstitutionSettings::Describe(Fields& fields) {
    fields("PlayerName", PlayerName);
    fields("WeOrI", WeOrI);
}

void DynamicCommsSettings::Describe(Fields& fields) {
    fields("DynamicCommsSubstitutionSettings", dynamicCommsSubstitutionSettings);
    fields("WelcomeMessageProfiles", WelcomeMessageProfiles);
    fields("RepeatWelcomeMessageProfiles", RepeatWelcomeMessageProfiles);
}

} // namespace gatewake
