/*
 * Binds the tuning values and nested settings objects of a new game's seeding to string keys
 * through `Fields`. The nested objects are marked optional here, and their absence shows only when
 * a step asks for one: `WorldSeeder` throws if the populator, generator or trader cargo settings
 * it needs are null.
 */
#include "game/worldgen/seeding/WorldSeedSettings.h"

#include "game/engine/settings/WorldDiscoverySettings.h"
#include "game/factions/FactionDiscoverySeedSettings.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "game/worldgen/seeding/WorldTraderCargoSeederSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldSeedSettings);

void WorldSeedSettings::Describe(Fields& fields) {
    fields("WorldTraderCargoSeederSettings", worldTraderCargoSeederSettings, Optional);
    fields("ModdedUnitSettings", moddedUnitSettings, Optional);
    fields("FactionDiscoverySeedSettings", factionDiscoverySeedSettings, Optional);
    fields("ProbabilityOfDiscoveringOtherFaction", ProbabilityOfDiscoveringOtherFaction, Fraction);
    fields("SpawnedShipProbabilityOfDamage", SpawnedShipProbabilityOfDamage, Fraction);
    fields("SpawnedShipDamageMinDamage", SpawnedShipDamageMinDamage);
    fields("SpawnedShipDamageMaxDamage", SpawnedShipDamageMaxDamage);
    fields.Ordered("SpawnedShipDamageMinDamage", "SpawnedShipDamageMaxDamage");
    // An exponent, not a probability: it is applied to a random draw, so for draws between 0 and 1
    // a larger value pulls the damage towards the minimum, and 1 leaves the draw as it is.
    fields("SpawnedShipDamagePower", SpawnedShipDamagePower);
    fields("ProbabilityOfRandomGroupPositionWhenSeeding", ProbabilityOfRandomGroupPositionWhenSeeding, Fraction);
    fields("DiscoverySettings", DiscoverySettings, Optional);
    fields("WorldPopulatorSettings", worldPopulatorSettings, Optional);
    fields("WorldGeneratorSettings", worldGeneratorSettings, Optional);
    fields("MinSpawnedStationCreditsBonus", MinSpawnedStationCreditsBonus);
    fields("MaxSpawnedStationCreditsBonus", MaxSpawnedStationCreditsBonus);
    fields.Ordered("MinSpawnedStationCreditsBonus", "MaxSpawnedStationCreditsBonus");
    // The station step compares this with one draw per faction, so 0.5 is a faction's chance of
    // going on to build, not a share of stations.
    fields("InitialStationPopulation", InitialStationPopulation, NotNegative);
    fields("FactionsMinRpUsedOnNewGame", FactionsMinRpUsedOnNewGame);
    fields("FactionsMaxRpUsedOnNewGame", FactionsMaxRpUsedOnNewGame);
    fields.Ordered("FactionsMinRpUsedOnNewGame", "FactionsMaxRpUsedOnNewGame");
    fields("FactionsRpUsedOnNewGamePower", FactionsRpUsedOnNewGamePower);
    fields("BanditsRpUsedOnNewGamePower", BanditsRpUsedOnNewGamePower);
    fields("FactionsInitialWealthPower", FactionsInitialWealthPower);
    fields("BanditsInitialWealthPower", BanditsInitialWealthPower);
}

} // namespace gatewake
