#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AsteroidType;
class JumpGate;
class Sector;
class UniverseGameTypeInfo;
class WorldPopulatorPlanetSettings;
class WorldPopulatorSectorTypeSettings;

/// The tuning of universe population: sector templates and types, planets, asteroid clusters and the start types
/// that get spawn points. One belongs to the new-game seed settings, another to the game settings.
class WorldPopulatorSettings : public Component {
public:
    Ref<WorldPopulatorSectorTypeSettings> SectorTypeSettings;
    Ref<WorldPopulatorPlanetSettings> PlanetSettings;
    /// Asteroids around one cluster, both ends possible.
    int MinAsteroidCount = 5;
    int MaxAsteroidCount = 10;
    /// Clusters in one asteroid sector, both ends possible.
    int MinAsteroidClusterCount = 3;
    int MaxAsteroidClusterCount = 5;
    float MinDistanceBetweenAsteroidClusters = 1500;
    /// Free radius sought for each new asteroid.
    float MinDistanceBetweenAsteroids = 200;
    float AsteroidClusterCellSize = 2500;
    /// Largest offset of a cluster from its cell centre.
    float AsteroidClusterMaxPositionRandomness = 500;
    /// Cells per side of the cluster grid.
    int AsteroidClusterCellWithAndHeight = 3;
    std::vector<Ref<Sector>> SectorPrefabs;
    Ref<JumpGate> JumpGatePrefab;
    std::vector<Ref<AsteroidType>> AsteroidTypes;
    /// Random share in the asteroid-type score.
    float AsteroidTypeWeightRandomness = 0.2f;
    /// The start types that get spawn points.
    std::vector<Ref<UniverseGameTypeInfo>> GameTypeInfos;
    /// Factor from graph position to map position.
    float SceneMapPositionScaleFudge = 2;

    void Describe(Fields& fields) override;

    int GetSceneNameSimilarityTolerance() const { return sceneNameSimilarityTolerance; }

private:
    /// Passed to the sector namer.
    int sceneNameSimilarityTolerance = 3;
};

} // namespace gatewake
