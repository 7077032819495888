/*
 * Binds the tuning values of universe population to named fields. The two nested settings and the
 * jump gate prefab are marked Optional, so code that reads them has to reckon with null. Each
 * asteroid range is bound as two fields and then declared an ordered pair.
 */
#include "game/worldgen/WorldPopulatorSettings.h"

#include "game/economy/asteroids/AsteroidType.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/worldgen/WorldPopulatorPlanetSettings.h"
#include "game/worldgen/WorldPopulatorSectorTypeSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPopulatorSettings);

void WorldPopulatorSettings::Describe(Fields& fields) {
    fields("SectorTypeSettings", SectorTypeSettings, Optional);
    fields("PlanetSettings", PlanetSettings, Optional);
    fields("MinAsteroidCount", MinAsteroidCount);
    fields("MaxAsteroidCount", MaxAsteroidCount);
    // Refers to the two fields by their names, so these strings must change together with the ones
    // bound above. The defaults are 5 and 10.
    fields.Ordered("MinAsteroidCount", "MaxAsteroidCount");
    fields("MinAsteroidClusterCount", MinAsteroidClusterCount);
    fields("MaxAsteroidClusterCount", MaxAsteroidClusterCount);
    fields.Ordered("MinAsteroidClusterCount", "MaxAsteroidClusterCount");
    fields("MinDistanceBetweenAsteroidClusters", MinDistanceBetweenAsteroidClusters);
    fields("MinDistanceBetweenAsteroids", MinDistanceBetweenAsteroids);
    fields("AsteroidClusterCellSize", AsteroidClusterCellSize);
    fields("AsteroidClusterMaxPositionRandomness", AsteroidClusterMaxPositionRandomness);
    fields("AsteroidClusterCellWithAndHeight", AsteroidClusterCellWithAndHeight);
    // The name starts with a capital letter although the private member does not.
    fields("SceneNameSimilarityTolerance", sceneNameSimilarityTolerance);
    fields("SectorPrefabs", SectorPrefabs);
    fields("JumpGatePrefab", JumpGatePrefab, Optional);
    fields("AsteroidTypes", AsteroidTypes);
    fields("AsteroidTypeWeightRandomness", AsteroidTypeWeightRandomness);
    fields("GameTypeInfos", GameTypeInfos);
    fields("SceneMapPositionScaleFudge", SceneMapPositionScaleFudge);
}

} // namespace gatewake
