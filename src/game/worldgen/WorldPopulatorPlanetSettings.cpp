/*
 * Binds the templates, counts, distances and angles for planets and moons to named fields, with
 * the low and high ends of ranges declared as ordered pairs.
 */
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
    fields.Ordered("MinPlanets", "MaxPlanets");
    fields("ProbabilityOfPlanetMoon", ProbabilityOfPlanetMoon, Fraction);
    fields("MinPlanetPositionY", MinPlanetPositionY);
    fields("MaxPlanetPositionY", MaxPlanetPositionY);
    // The order is that of signed values: -0.2 is the low end and 0.2 the high one.
    fields.Ordered("MinPlanetPositionY", "MaxPlanetPositionY");
    fields("MinPlanetDistance", MinPlanetDistance);
    fields("MaxPlanetDistance", MaxPlanetDistance);
    fields.Ordered("MinPlanetDistance", "MaxPlanetDistance");
    fields("MinMoonDistanceFromPlanet", MinMoonDistanceFromPlanet);
    fields("MaxMoonDistanceFromPlanet", MaxMoonDistanceFromPlanet);
    fields.Ordered("MinMoonDistanceFromPlanet", "MaxMoonDistanceFromPlanet");
    // A single limit serves both ways, so 30 allows tilts from -30 to 30 and needs no ordered
    // pair.
    fields("MaxMoonAngleXFromPlanet", MaxMoonAngleXFromPlanet);
}

} // namespace gatewake
