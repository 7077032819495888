/*
 * Registers the settings components for running missions and for mission offers, and describes
 * their fields by name. They form two trees: MissionSettings refers to the courier and breakdown
 * settings, while MissionSpecSettings refers to those for breakdown and destroy group offers.
 */
#include "game/economy/missions/MissionSettings.h"

#include "game/economy/missions/MissionSpecSettings.h"
#include "game/economy/missions/courier/CourierMissionSettings.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpecSettings.h"
#include "game/economy/missions/recovery/BreakdownMissionSettings.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissionSettings);
GATEWAKE_COMPONENT(MissionSpecSettings);
GATEWAKE_COMPONENT(CourierMissionSettings);
GATEWAKE_COMPONENT(BreakdownMissionSettings);
GATEWAKE_COMPONENT(BreakdownMissionSpecSettings);
GATEWAKE_COMPONENT(DestroyGroupMissionSpecSettings);

void MissionSettings::Describe(Fields& fields) {
    fields("CourierMissionSettings", courierMissionSettings);
    fields("BreakdownMissionSettings", breakdownMissionSettings);
    // Divides an offer's profit in MissionSpec::CalculateCompletionOpinionChange, so it must not
    // be zero. Doubling it halves the part of the opinion change that comes from profit.
    fields("CompletionOpinionChangeReferenceValue", CompletionOpinionChangeReferenceValue);
    // Added to that quotient, so an offer with zero profit still changes opinion by this amount.
    fields("CompletionMinOpinionChange", CompletionMinOpinionChange);
}

void MissionSpecSettings::Describe(Fields& fields) {
    fields("BreakdownMissionSpecSettings", breakdownMissionSpecSettings);
    fields("DestroyGroupMissionSpecSettings", destroyGroupMissionSpecSettings);
}

void CourierMissionSettings::Describe(Fields& fields) {
    fields("RewardMultiplierPerMetreTravelled", RewardMultiplierPerMetreTravelled);
    fields("RewardLoadMultiplier", RewardLoadMultiplier);
    fields("MinReward", MinReward);
}

void BreakdownMissionSettings::Describe(Fields& fields) {
    fields("RequiredDistanceFromBreakdownUnit", RequiredDistanceFromBreakdownUnit);
    fields("RequiredDistanceFromBase", RequiredDistanceFromBase);
}

// Distinct from BreakdownMissionSettings despite the similar name: this one hangs from
// MissionSpecSettings and holds reward values, the other hangs from MissionSettings and holds
// distances.
void BreakdownMissionSpecSettings::Describe(Fields& fields) {
    fields("BaseReward", BaseReward);
    fields("RewardPerMetreTravelled", RewardPerMetreTravelled);
    fields("RewardUnitSizeMultiplier", RewardUnitSizeMultiplier);
}

void DestroyGroupMissionSpecSettings::Describe(Fields& fields) {
    // The one field of this component that may be absent.
    fields("ModdedUnitSettings", moddedUnitSettings, Optional);
    fields("EnemyShipTypeMultiplier", EnemyShipTypeMultiplier);
    fields("MaxEnemyNetWorthMultiplier", MaxEnemyNetWorthMultiplier);
    fields("MinEnemyNetWorthMultiplier", MinEnemyNetWorthMultiplier);
    fields("MinPlayerNetWorthBasis", MinPlayerNetWorthBasis);
    fields("MinReward", MinReward);
    fields("RewardCombatRatingMultiplier", RewardCombatRatingMultiplier);
}

} // namespace gatewake
