/*
 * Binds the generator's settings to named fields and declares the low and high ends of its ranges
 * as ordered pairs.
 */
#include "game/worldgen/WorldGeneratorSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldGeneratorSettings);

void WorldGeneratorSettings::Describe(Fields& fields) {
    fields("SnapNodesEnabled", snapNodesEnabled);
    fields("MinNumScenes", minNumScenes);
    fields("MaxNumScenes", maxNumScenes);
    // `Ordered` refers to its fields by name, so a renamed field must change here too. The
    // generator draws from the low end up to the high end.
    fields.Ordered("MinNumScenes", "MaxNumScenes");
    fields("Snakiness", snakiness);
    fields("MinGateDistanceMultiplier", minGateDistanceMultiplier);
    fields("MaxGateDistanceMultiplier", maxGateDistanceMultiplier);
    fields.Ordered("MinGateDistanceMultiplier", "MaxGateDistanceMultiplier");
    fields("MaxConnections", maxConnections);
    // Held in degrees; the generator converts it to radians before comparing angles.
    fields("MinAngleBetweenGates", minAngleBetweenGates);
    fields("MinDistanceBetweenSectors", minDistanceBetweenSectors);
    fields("MaxDistanceBetweenSectors", maxDistanceBetweenSectors);
    fields.Ordered("MinDistanceBetweenSectors", "MaxDistanceBetweenSectors");
    fields("MinSectorSnapRadius", minSectorSnapRadius);
    fields("MaxSectorSnapRadius", maxSectorSnapRadius);
    fields.Ordered("MinSectorSnapRadius", "MaxSectorSnapRadius");
    fields("MinSectorDistance", minSectorDistance);
}

} // namespace gatewake
