#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class FactionDiscoverySeedSettings;
class ModdedUnitSettings;
class WorldDiscoverySettings;
class WorldGeneratorSettings;
class WorldPopulatorSettings;
class WorldTraderCargoSeederSettings;

/// The tuning of a new open universe's seeding.
class WorldSeedSettings : public Component {
public:
    Ref<WorldTraderCargoSeederSettings> worldTraderCargoSeederSettings;
    /// No seeding step reads it.
    Ref<ModdedUnitSettings> moddedUnitSettings;
    Ref<FactionDiscoverySeedSettings> factionDiscoverySeedSettings;
    /// No seeding step reads it; the discovery step reads the one of the discovery seed settings.
    float ProbabilityOfDiscoveringOtherFaction = 0.3f;
    float SpawnedShipProbabilityOfDamage = 0.125f;
    float SpawnedShipDamageMinDamage = 0.05f;
    float SpawnedShipDamageMaxDamage = 0.3f;
    float SpawnedShipDamagePower = 8;
    float ProbabilityOfRandomGroupPositionWhenSeeding = 0.95f;
    /// Read by the world, not by the seeder.
    Ref<WorldDiscoverySettings> DiscoverySettings;
    Ref<WorldPopulatorSettings> worldPopulatorSettings;
    Ref<WorldGeneratorSettings> worldGeneratorSettings;
    /// No seeding step reads these two.
    float MinSpawnedStationCreditsBonus = 0.25f;
    float MaxSpawnedStationCreditsBonus = 0.75f;
    float InitialStationPopulation = 0.5f;
    float FactionsMinRpUsedOnNewGame = 0.75f;
    float FactionsMaxRpUsedOnNewGame = 0.75f;
    float FactionsRpUsedOnNewGamePower = 2;
    float BanditsRpUsedOnNewGamePower = 2;
    float FactionsInitialWealthPower = 2;
    float BanditsInitialWealthPower = 4;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
