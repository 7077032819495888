/*
 * Lists the five ship-scoring weights by name so that they can be overridden; the defaults of 50
 * are in the header.
 */
#include "game/factions/spawning/FactionShipBuildSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionShipBuildSettings);

void FactionShipBuildSettings::Describe(Fields& fields) {
    fields("RandomScore", RandomScore);
    fields("HomeSceneScore", HomeSceneScore);
    fields("SameFactionShipyardScore", SameFactionShipyardScore);
    fields("CloakShipScore", CloakShipScore);
    fields("SizeScore", SizeScore);
}

} // namespace gatewake
