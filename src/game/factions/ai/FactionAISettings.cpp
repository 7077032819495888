/*
 * Registers four component classes and hands their members to Fields by name. The tuning of a
 * faction's AI, the length of its patrol routes and the terms of a mercenary hire pass through
 * these Describe methods, so a new member takes part only once it has a line here. Default values
 * stay in the class declarations.
 */
#include "game/factions/ai/FactionAISettings.h"

#include "game/factions/ai/FactionAIPatrolSettings.h"
#include "game/factions/ai/MercenaryHireDurationSetting.h"
#include "game/factions/ai/MercenarySettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionAISettings);
GATEWAKE_COMPONENT(FactionAIPatrolSettings);
GATEWAKE_COMPONENT(MercenarySettings);
GATEWAKE_COMPONENT(MercenaryHireDurationSetting);

// The keys are plain strings, so renaming a member in the class leaves its key as it was. The
// excluded unit ids are not among the fields.
void FactionAISettings::Describe(Fields& fields) {
    fields("PatrolSettings", PatrolSettings, Optional);
    fields("IgnoreStationCreditsReserve", IgnoreStationCreditsReserve);
    fields("AllowForeignFactionToUseDocks", AllowForeignFactionToUseDocks);
    fields("RepairShips", RepairShips);
    fields("UpgradeShips", UpgradeShips);
    fields("PreferSingleShip", PreferSingleShip);
    fields("RepairMinHullDamage", RepairMinHullDamage);
    fields("RepairMinShieldDamage", RepairMinShieldDamage);
    fields("RepairMinCreditsBeforeRepair", RepairMinCreditsBeforeRepair);
    fields("PreferenceToPlaceBounty", PreferenceToPlaceBounty);
    fields("LargeShipPreference", LargeShipPreference);
    fields("DailyIncome", DailyIncome);
    fields("HostileWithAll", HostileWithAll);
    fields("MaxGroupUnitCount", MaxGroupUnitCount);
    fields("MinGroupUnitCount", MinGroupUnitCount);
    // Names the lower bound first and the upper second, by the same keys as the two lines above; a
    // change to either key has to be made here too.
    fields.Ordered("MinGroupUnitCount", "MaxGroupUnitCount");
    fields("OffensiveStance", OffensiveStance);
    fields("PreferenceToBuildStations", PreferenceToBuildStations);
    fields("PreferenceToBuildTurrets", PreferenceToBuildTurrets);
}

void FactionAIPatrolSettings::Describe(Fields& fields) {
    fields("MaxPatrolScenes", MaxPatrolScenes);
    fields("MinPatrolScenes", MinPatrolScenes);
}

void MercenarySettings::Describe(Fields& fields) {
    fields("HireDurationSettings", HireDurationSettings);
    fields("CombatRatingToHourRateConversion", CombatRatingToHourRateConversion);
}

void MercenaryHireDurationSetting::Describe(Fields& fields) {
    fields("DisplayText", DisplayText);
    fields("NumHours", NumHours);
}

} // namespace gatewake
