#include "game/worldgen/WorldGeneratorSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldGeneratorSettings);

void WorldGeneratorSettings::Describe(Fields& fields) {
    fields("SnapNodesEnabled", snapNodesEnabled);
    fields("MinNumScenes", minNumScenes);
    fields("MaxNumScenes", maxNumScenes);
    fields("Snakiness", snakiness);
    fields("MinGateDistanceMultiplier", minGateDistanceMultiplier);
    fields("MaxGateDistanceMultiplier", maxGateDistanceMultiplier);
    fields("MaxConnections", maxConnections);
    fields("MinAngleBetweenGates", minAngleBetweenGates);
    fields("MinDistanceBetweenSectors", minDistanceBetweenSectors);
    fields("MaxDistanceBetweenSectors", maxDistanceBetweenSectors);
    fields("MinSectorSnapRadius", minSectorSnapRadius);
    fields("MaxSectorSnapRadius", maxSectorSnapRadius);
    fields("MinSectorDistance", minSectorDistance);
}

} // namespace gatewake
