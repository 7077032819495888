#include "game/worldgen/WorldPopulatorPlanetSettings.h"

#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPopulatorPlanetSettings);

void WorldPopulatorPlanetSettings::Describe(Fields& fields) {
    fields("PlanetPrefabs", PlanetPrefabs);
    fields("MoonPrefabs", MoonPrefabs);
    fields("MinPlanets", MinPlanets);
    fields("MaxPlanets", MaxPlanets);
    fields("ProbabilityOfPlanetMoon", ProbabilityOfPlanetMoon);
    fields("MinPlanetPositionY", MinPlanetPositionY);
    fields("MaxPlanetPositionY", MaxPlanetPositionY);
    fields("MinPlanetDistance", MinPlanetDistance);
    fields("MaxPlanetDistance", MaxPlanetDistance);
    fields("MinMoonDistanceFromPlanet", MinMoonDistanceFromPlanet);
    fields("MaxMoonDistanceFromPlanet", MaxMoonDistanceFromPlanet);
    fields("MaxMoonAngleXFromPlanet", MaxMoonAngleXFromPlanet);
}

} // namespace gatewake
