#pragma once

#include "game/factions/FactionType.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/util/collections/IWeighted.h"
#include "game/worldgen/StationBuild.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <optional>
#include <utility>
#include <vector>

namespace gatewake {

class AsteroidCluster;
class EngineWQD;
class Faction;
class Sector;
class Unit;
class UnitClass;

/// Plans the stations of AI factions: which class a faction builds next, in which sector and where. It creates
/// nothing; new-game seeding, the faction AI and faction spawning build what it proposes.
class WorldStationSeeder {
public:
    using StationBuild = gatewake::StationBuild;

    /// A sector with its priority for a new station.
    struct StationSpawnSector : IWeighted {
        Ref<Sector> sector;
        float Weight = 0;

        StationSpawnSector(Ref<Sector> sector, float weight) : sector(std::move(sector)), Weight(weight) {}

        float GetWeight() const override { return Weight; }
    };

    /// World units around a station within which defence stations count as its defence.
    static constexpr float DefendedStationRadius = 500;
    /// World units from a cluster at which a refinery is placed.
    static constexpr float RefineryClusterDistance = 600;
    /// Degrees within which a position counts as in the direction of a jump gate.
    static constexpr float EdgeOfSectorGateAngle = 30;
    static constexpr int EdgeOfSectorPositionTries = 8;

    /// None when nothing may be built.
    static std::optional<StationBuild> GetNewStationBuild(EngineWQD& engine, Faction& faction, bool considerCredits,
                                                          std::optional<StationPurpose> stationPurposeFilter);
    static void GetPossibleStationsToBuild(EngineWQD& engine, Faction& faction,
                                           std::optional<StationPurpose> stationPurposeFilter, bool considerCredits,
                                           std::vector<StationBuild>& builds);
    static Ref<Sector> GetSectorForNewStation(EngineWQD& engine, Faction& faction, const UnitClass& unitClass);
    static std::optional<Vec3> GetNewStationPosition(const UnitClass& unitClass, Sector& sector, Faction& faction);
    static float GetFactionStationPriority(Faction& faction, const UnitClass& unitClass, Sector& sector);
    /// At least 1.
    static float GetSectorSpawnPriority(const Sector& sector, const Faction& faction, const UnitClass& unitClass);
    static bool CanBuildStation(EngineWQD& engine, std::optional<StationPurpose> stationPurposeFilter,
                                const UnitClass& unitClass);
    static bool CanFactionHaveStation(const Faction& faction, const UnitClass& unitClass, bool considerCredits);
    static bool CanFactionHaveStationType(const Faction& faction, const UnitClass& unitClass);
    static bool CanSpawnStationInSector(const UnitClass& unitClass, Faction& faction, const Sector& sector);
    static int GetMinCountOfUnitClass(EngineWQD& engine, const UnitClass& unitClass);
    /// The faction type is not used.
    static int GetFactionTypeMaxCountOfUnitClass(EngineWQD& engine, const UnitClass& unitClass, FactionType type);
    static int GetFactionTypeCountOfUnitClass(EngineWQD& engine, const UnitClass& unitClass, FactionType type);
    static int GetFactionTypeCountOfStationPurpose(StationPurpose purpose, FactionType type);
    static int GetFactionSameStationPurposeCount(const Faction& faction, StationPurpose purpose);
    static int GetSectorCountOfStationClass(const Sector& sector, const UnitClass& unitClass);
    static int GetPreferredDefensiveTurretsCount(const Faction& faction, const UnitClass& unitClass);
    static int GetDefensiveTurretCountAroundUnit(const Unit& unit, float maxDistance);
    /// The faction's least defended station, the first on a tie.
    static Ref<Unit> GetBestStationToDefend(const Faction& faction);
    static Ref<Unit> GetBestStationToDefendInSector(const Faction& faction, const Sector& sector);
    static Ref<Unit> GetSingleFactionValidNonDefensiveStationOrNull(const Faction& faction);
    static bool HostileStationsWithinDistanceOfPosition(const Faction& faction, const Sector& sector,
                                                        const Vec3& position, float distance);
    /// Whether a bandit station of the first class may stand next to one of the second.
    static bool CanGroupStationsTogether(const UnitClass& unitClass1, const UnitClass& unitClass2);
    /// Degrees.
    static bool SectorPositionWithinAngleOfWormhole(const Sector& sector, const Vec3& position, float maxAngle);
    static std::optional<Vec3> GetNewRefineryPosition(Sector& sector, const UnitClass& unitClass);
    static Ref<AsteroidCluster> GetBestAsteroidClusterForRefinery(Sector& sector);
    static bool AsteroidClusterContainsRefinery(const AsteroidCluster& cluster);
    static std::optional<Vec3> GetNewDefensiveStationPosition(const Faction& faction, const Sector& sector);
    /// Always yields a position.
    static Vec3 GetNewStationPositionOfEdgeOfSector(Sector& sector, const UnitClass& unitClass);
    /// Beside one of the faction's stations in this sector that may stand with the class, else at the edge.
    static Vec3 GetNewStationPositionForBandits(const UnitClass& unitClass, Sector& sector, const Faction& faction);
    /// Empties the scratch lists between games.
    static void ResetCaches();

private:
    static constexpr int cacheCapacity = 30;

    /// Scratch lists. Reset between games.
    static std::vector<StationBuild> stationBuildCache;
    static std::vector<StationSpawnSector> spawnSectorCache;
};

} // namespace gatewake
