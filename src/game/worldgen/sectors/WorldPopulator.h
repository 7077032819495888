#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace gatewake {

class Asteroid;
class AsteroidCluster;
class AsteroidType;
class EngineWQD;
class Sector;
class WorldPopulatorPlanetSettings;
class WorldPopulatorSettings;

/// Fills the sectors of a new universe once they have their types: names every sector, puts planets with moons into
/// planet sectors, lays out asteroid clusters on a grid in asteroid sectors and scatters asteroids round each cluster.
class WorldPopulator : public Component {
public:
    /// A cell of the asteroid-cluster grid.
    struct Point {
        int X = 0;
        int Y = 0;
    };

    bool NameSectorsEnabled = true;
    bool CreatePlanetsEnabled = true;
    bool CreateAsteroidClustersEnabled = true;
    bool CreateAsteroidsEnabled = true;

    /// Attempts at a sector name that is not too like another.
    static constexpr int NameAttempts = 20;
    /// The fallback name is "Unknown " and a number in this range, the upper end excluded.
    static constexpr int UnknownNameMin = 101;
    static constexpr int UnknownNameLimit = 873;
    /// Rings of trial points round a cluster's centre for a free asteroid place.
    static constexpr int AsteroidPlacementIterations = 4;

    void Describe(Fields& fields) override;

    /// The enabled steps in order: names, planets, clusters, asteroids.
    void Populate(EngineWQD& engine, const WorldPopulatorSettings& settings);
    void LogMessage(std::string_view message) const;

    // ---- Names ----

    static void NameSectors(EngineWQD& engine, const WorldPopulatorSettings& settings);
    static void NameSector(EngineWQD& engine, const WorldPopulatorSettings& settings, Sector& scene);

    // ---- Planets ----

    static void CreatePlanets(EngineWQD& engine, const WorldPopulatorSettings& settings);
    static void CreateScenePlanets(Sector& sector, const WorldPopulatorSettings& settings);
    /// In the sector's plane, within 100 degrees of the heading in which its light shines.
    static Vec3 GetPlanetLocalPosition(const Sector& sector, const WorldPopulatorPlanetSettings& planetSettings);
    static Vec3 GetDirectionOfPlanet(const Sector& sector);

    // ---- Asteroid clusters ----

    static void CreateAsteroidClusters(EngineWQD& engine, const WorldPopulatorSettings& settings);
    static void CreateSectorAsteroidClusters(Sector& sector, const WorldPopulatorSettings& settings);
    static void CreateSectorAsteroidClusters(Sector& sector, const WorldPopulatorSettings& settings,
                                             AsteroidCluster& asteroidClusterPrefab);
    static int GetRandomAsteroidClusterCount(const WorldPopulatorSettings& settings);
    /// None when no cell of the grid is free.
    static Ref<AsteroidCluster> GenerateAsteroidCluster(Sector& sector, const WorldPopulatorSettings& settings,
                                                        AsteroidCluster& asteroidClusterPrefab,
                                                        std::vector<std::vector<bool>>& occupiedCells);
    /// A free cell's centre moved at random, in world space; marks the cell. None when every cell is taken.
    static std::optional<Vec3> GenerateAsteroidClusterPosition(const Sector& sector,
                                                               const WorldPopulatorSettings& settings,
                                                               std::vector<std::vector<bool>>& occupiedCells);
    /// None when the sector has no type or its type no cluster template.
    static Ref<AsteroidCluster> GetAsteroidClusterPrefab(const WorldPopulatorSettings& settings);
    /// A type that no sector holds yet, else the one furthest below its preferred share.
    static Ref<AsteroidType> GetAsteroidType(const WorldPopulatorSettings& settings);
    static std::vector<Ref<AsteroidType>> GetMissingAsteroidTypes(const WorldPopulatorSettings& settings);
    static Ref<AsteroidType> GetRandomAsteroidTypeForSector(const WorldPopulatorSettings& settings);
    static int GetNumAsteroidSectors();
    static int GetEngineSectorCountOfAsteroidType(const AsteroidType& asteroidType);
    static bool DoesSectorHaveAsteroidType(const Sector& sector, const AsteroidType& asteroidType);

    // ---- Asteroids ----

    static void CreateAsteroids(EngineWQD& engine, const WorldPopulatorSettings& settings);
    static void PopulateAsteroidsAroundCluster(AsteroidCluster& asteroidCluster,
                                               const WorldPopulatorSettings& settings);
    static void PopulateAsteroidsAroundCluster(AsteroidCluster& asteroidCluster, const WorldPopulatorSettings& settings,
                                               Asteroid& asteroidPrefab);
    static Ref<Asteroid> GenerateAsteroid(AsteroidCluster& asteroidCluster, const WorldPopulatorSettings& settings,
                                          Asteroid& asteroidPrefab);
    static Vec3 GenerateAsteroidPosition(const AsteroidCluster& asteroidCluster,
                                         const WorldPopulatorSettings& settings);
};

} // namespace gatewake
