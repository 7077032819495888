/*
 * Lists the tunable values of the faction settings under fixed string names, so that each can be
 * found by name and overridden. The numbers used when nothing overrides them are the member
 * initialisers in the header. Three pairs of minimum and maximum are also declared as ordered, and
 * the references at the end are marked optional.
 */
#include "game/factions/setup/FactionSettings.h"

#include "game/factions/ai/FactionAIPatrolSettings.h"
#include "game/factions/spawning/FactionShipBuildSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionSettings);

void FactionSettings::Describe(Fields& fields) {
    fields("BanditsHostileVirtueThreshold", BanditsHostileVirtueThreshold);
    // A share between 0 and 1: the default of 0.05 stands for 5 in 100.
    fields("ProbabilityOfDistressCall", ProbabilityOfDistressCall, Fraction);
    fields("FactionRetireNotificationMinHighestNetWorth", FactionRetireNotificationMinHighestNetWorth);
    fields("FactionRetireMaxTimeWithNoUnitsBuilt", FactionRetireMaxTimeWithNoUnitsBuilt);
    fields("FactionRetireMinFactionAge", FactionRetireMinFactionAge);
    fields("MinAIBuildUnitsInterval", MinAIBuildUnitsInterval);
    fields("MaxAIBuildUnitsInterval", MaxAIBuildUnitsInterval);
    // The pair is named by the same strings as the two fields, lower bound first, so renaming a
    // field means changing its string here as well.
    fields.Ordered("MinAIBuildUnitsInterval", "MaxAIBuildUnitsInterval");
    fields("TradeOpinionChangePerMillionCr", TradeOpinionChangePerMillionCr);
    fields("RecentAttacksThreshold", RecentAttacksThreshold);
    fields("RecentAttacksOpinionAddition", RecentAttacksOpinionAddition);
    fields("RecentAttacksAgressionFactor", RecentAttacksAgressionFactor);
    fields("RecentAttacksDamageScale", RecentAttacksDamageScale);
    // At the default of 0.02, 10 units of new damage come to an opinion drop of 0.2.
    fields("OpinionChangeBasedOnRecentDamage", OpinionChangeBasedOnRecentDamage);
    fields("MaxOpinionChangePerMakeEnemy", MaxOpinionChangePerMakeEnemy);
    fields("MinOpinionChangePerMakeEnemy", MinOpinionChangePerMakeEnemy);
    fields.Ordered("MinOpinionChangePerMakeEnemy", "MaxOpinionChangePerMakeEnemy");
    fields("RecentAttacksDissipationRatePerSecond", RecentAttacksDissipationRatePerSecond);
    fields("RecentAttacksDissipationChkRate", RecentAttacksDissipationChkRate);
    fields("RecentAttacksTimeBeforeDissipation", RecentAttacksTimeBeforeDissipation);
    fields("RecentAttacksExistingDamageFactor", RecentAttacksExistingDamageFactor);
    fields("MaxRecentAttackAmount", MaxRecentAttackAmount);
    fields("MaxHostilityCoolDownTime", MaxHostilityCoolDownTime);
    fields("MinHostilityCoolDownTime", MinHostilityCoolDownTime);
    fields.Ordered("MinHostilityCoolDownTime", "MaxHostilityCoolDownTime");
    fields("HostilityCoolDownTimePower", HostilityCoolDownTimePower);
    fields("HostilityCoolDownTimeAggressionPower", HostilityCoolDownTimeAggressionPower);
    fields("WarDeclarationDelay", WarDeclarationDelay);
    fields("DamageReceivedPerDestroyedUnit", DamageReceivedPerDestroyedUnit);
    // At the default of 0.25, an opinion change of 0.4 passes on 0.1.
    fields("OpinionRolloverScale", OpinionRolloverScale);
    fields("StolenCargoDamageConversion", StolenCargoDamageConversion);
    fields("StolenCargoBaseDamage", StolenCargoBaseDamage);
    fields("ShipScanDamageEnabled", ShipScanDamageEnabled);
    fields("ScannedShipMaxDamage", ScannedShipMaxDamage);
    fields("ScannedShipDamageMinAggression", ScannedShipDamageMinAggression);
    fields("ScannedShipDamageMaxOpinion", ScannedShipDamageMaxOpinion);
    fields("InCombatFriendlyFireDamageMultiplier", InCombatFriendlyFireDamageMultiplier);
    fields("AssistedDamageOpinionEffect", AssistedDamageOpinionEffect);
    // These three references may be left unset, so code that reads them has to test for null. The
    // ship builder, for one, falls back to default weights when ShipBuildSettings is missing.
    fields("StationBuilderUnitPrefab", StationBuilderUnitPrefab, Optional);
    fields("ShipBuildSettings", ShipBuildSettings, Optional);
    fields("AIPatrolSettings", AIPatrolSettings, Optional);
}

} // namespace gatewake
