#include "game/worldgen/WorldPopulatorPlanetSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPopulatorPlanetSettings);

void WorldPopulatorPlanetSettings::Describe(Fields& fields) {
    // TODO(worldgen): the planet and moon templates, counts and placement that the world populator draws from.
    fields("MinMoonDistanceFromPlanet", MinMoonDistanceFromPlanet);
    fields("MaxMoonDistanceFromPlanet", MaxMoonDistanceFromPlanet);
    fields("MaxMoonAngleXFromPlanet", MaxMoonAngleXFromPlanet);
}

} // namespace gatewake
