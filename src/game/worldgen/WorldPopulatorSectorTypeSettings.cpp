/*
 * Registers the component and binds the two minimum counts and the list of weighted sector types
 * to the names under which Fields knows them.
 */
#include "game/worldgen/WorldPopulatorSectorTypeSettings.h"

#include "game/worldgen/WorldPopulatorSectorType.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPopulatorSectorTypeSettings);

void WorldPopulatorSectorTypeSettings::Describe(Fields& fields) {
    fields("MinNumberPlanetSectors", MinNumberPlanetSectors);
    fields("MinNumberAsteroidSectors", MinNumberAsteroidSectors);
    fields("SectorTypes", SectorTypes);
}

} // namespace gatewake
