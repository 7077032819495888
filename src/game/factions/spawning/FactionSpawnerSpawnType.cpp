/*
 * Registers the tunable values of one kind of faction under their names, so that its counts,
 * credits, personality and fleet ranges can be described as data. Lower and upper bounds that must
 * keep their order are paired through Ordered, after both fields have been listed. The names are
 * plain strings that repeat the member names, so renaming a member does not change its string.
 */
#include "game/factions/spawning/FactionSpawnerSpawnType.h"

#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionSpawnerSpawnType);

void FactionSpawnerSpawnType::Describe(Fields& fields) {
    fields("MinTimeBeforeSpawn", MinTimeBeforeSpawn);
    fields("SeedOnNewGame", SeedOnNewGame);
    fields("SeedCountMultiplier", SeedCountMultiplier);
    fields("MinPreferenceToPlaceBounty", MinPreferenceToPlaceBounty);
    fields("MaxPreferenceToPlaceBounty", MaxPreferenceToPlaceBounty);
    // The bounty preference is interpolated from the first bound to the second, so the pair is
    // declared as ordered.
    fields.Ordered("MinPreferenceToPlaceBounty", "MaxPreferenceToPlaceBounty");
    fields("CreditsPower", CreditsPower);
    fields("MinCredits", MinCredits);
    fields("MaxCredits", MaxCredits);
    fields.Ordered("MinCredits", "MaxCredits");
    fields("FreelancerMinCredits", FreelancerMinCredits);
    fields("FreelancerMaxCredits", FreelancerMaxCredits);
    fields.Ordered("FreelancerMinCredits", "FreelancerMaxCredits");
    fields("SpawnPriority", SpawnPriority);
    fields("NumFactionsPerScene", NumFactionsPerScene);
    // Both references are optional here, yet CreateFaction refuses a kind that lacks either one.
    fields("TypeInfo", TypeInfo, Optional);
    fields("FactionPrefab", FactionPrefab, Optional);
    fields("MinShipsInGroup", MinShipsInGroup);
    fields("MaxShipsInGroup", MaxShipsInGroup);
    fields.Ordered("MinShipsInGroup", "MaxShipsInGroup");
    fields("MinVirtue", MinVirtue);
    fields("MaxVirtue", MaxVirtue);
    fields.Ordered("MinVirtue", "MaxVirtue");
    fields("VirtueRandomPower", VirtueRandomPower);
    fields("MinAggresion", MinAggresion);
    fields("MaxAggresion", MaxAggresion);
    fields.Ordered("MinAggresion", "MaxAggresion");
    fields("AggressionRandomPower", AggressionRandomPower);
    fields("CustomUnitDesignation", CustomUnitDesignation);
    // Marked as a fraction because one minus this value is used as the share of major factions.
    fields("ProbabilityOfPreferSingleShip", ProbabilityOfPreferSingleShip, Fraction);
    fields("LargeShipPreferenceLower", LargeShipPreferenceLower);
    fields("LargeShipPreferenceUpper", LargeShipPreferenceUpper);
}

} // namespace gatewake
