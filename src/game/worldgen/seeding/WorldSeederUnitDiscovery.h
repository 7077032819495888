#pragma once

#include "game/universe/unitclasses/UnitType.h"

namespace gatewake {

class Faction;
class FactionDiscoverySeedSettings;
class Sector;
class Unit;

/// Decides which stations, jump gates and asteroids near its home sector a faction knows when a new game starts:
/// the nearer, the likelier; explorers know more, bandits' stations are hard to know.
class WorldSeederUnitDiscovery {
public:
    /// Base chance of knowing a bandit's station, and any other station or unit that is not a gate or asteroid.
    static constexpr float BanditStationProbability = 0.2f;
    static constexpr float OtherUnitProbability = 0.75f;

    /// Warns and discovers nothing for a faction without a home sector. Sectors from which home cannot be reached
    /// are not near it and get no discovery.
    static void SeedFactionDiscoveryInScenes(Faction& faction, const FactionDiscoverySeedSettings& discoverySettings);
    static void TryDiscoverUnitsOfType(Faction& faction, Sector& sector, float prob, UnitType unitType);
    /// 1 within one jump, rising towards 1 again with distance beyond it.
    static float GetSectorDistanceProbabilityMultiplier(int sectorDistance,
                                                        const FactionDiscoverySeedSettings& discoverySettings);
    static float GetUnitDiscoveryBaseProbability(const Unit& unit);
    static void TryDiscoverUnitRandomly(Faction& faction, Sector& scene, float probabilityOfDiscovery, Unit* unit);
};

} // namespace gatewake
