#pragma once

#include "platform/core/OrderedSet.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace gatewake {

class Faction;
class WorldBase;
class WorldGenerator;
class WorldPopulator;
class WorldSeedSettings;
class WorldTraderCargoSeeder;

/// Turns an empty open-universe world into a living one when a new game begins: sectors and gates, their contents,
/// factions, stations, fleets, cargo, passengers, knowledge, bounties, leaders, first orders, damage, spawn points,
/// and last the separation of overlapping ships. Runs once per new game, never for a loaded one.
class WorldSeeder : public Component {
public:
    bool SeedSpawnPoints = true;
    Ref<WorldTraderCargoSeeder> TraderCargoSeeder;
    bool SeedFactionsEnabled = true;
    bool SeedSectorsEnabled = true;
    bool SeedStationsEnabled = true;
    bool SeedTraderCargoEnabled = true;
    /// Without it the population step is skipped.
    Ref<WorldPopulator> worldPopulator;
    Ref<WorldGenerator> worldGenerator;
    bool SeedFactionRandomnessEnabled = true;
    bool SeedFactionBountiesEnabled = true;
    bool SeedNewGameUnitsEnabled = true;
    bool SeedPassengersEnabled = true;
    bool SeedDamageToShipsEnabled = true;

    void Describe(Fields& fields) override;

    Ref<WorldSeedSettings> GetSettings() const { return settings; }
    void SetSettings(WorldSeedSettings* value);

    void SeedWorld(WorldBase& world);
    /// Written only while the verbose log is on.
    void LogMessage(std::string_view message) const;

    // ---- Steps ----

    void GetWorldGroups(WorldBase& world);
    void SeedSectors(WorldBase& world);
    void SeedFactions(WorldBase& world);
    void SeedStations(WorldBase& world);
    void SeedPassengers(WorldBase& world);
    void SeedFactionShips(WorldBase& world);
    void SeedFactionsDiscovery(WorldBase& world);
    void SeedFactionBounties(WorldBase& world);
    void RefreshFactionBountySightings(WorldBase& world);
    void SeedFactionLeaders(WorldBase& world);
    void SeedFactionGroupRandomness(WorldBase& world, const OrderedSet<int>& groupsToIgnore);
    float GetRpMultiplier(const Faction& faction) const;
    void SeedFactionDiscovery(WorldBase& world, Faction& faction);
    void SeedFactionDiscoveryOfOtherFactions(WorldBase& world, Faction& faction);
    void FactionDiscoverOtherFactionsInSameScene(Faction& faction);
    void RandomizeFactionGroups(WorldBase& world, Faction& faction, const OrderedSet<int>& groupsToIgnore);
    void PopulateFactionValidTraderTargets();
    /// Gives every registered unit's scene object its descriptive name.
    void AutoNameAllEngineUnits(WorldBase& world);
    void FactionSetSpawnTime(WorldBase& world);

private:
    /// The station step asks the station plan to consider the faction's credits.
    static constexpr bool seededStationsRequireCredits = true;

    Ref<WorldSeedSettings> settings;
    /// The `UniqueId`s of the AI groups to keep, for the length of `SeedWorld`.
    OrderedSet<int> groupsToKeep;
};

} // namespace gatewake
