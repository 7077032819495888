#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Unit;

/// The tuning of planets and moons: which templates planet sectors draw, how many and how far out. Of it, flight
/// reads the shape of the moons' orbits.
class WorldPopulatorPlanetSettings : public Component {
public:
    /// Planet templates, drawn evenly.
    std::vector<Ref<Unit>> PlanetPrefabs;
    /// Moon templates, drawn evenly; each must carry a `Moon`.
    std::vector<Ref<Unit>> MoonPrefabs;
    /// Planets in one planet sector, both ends possible.
    int MinPlanets = 1;
    int MaxPlanets = 1;
    /// Chance that a planet gets a moon.
    float ProbabilityOfPlanetMoon = 1;
    /// A planet's height above the sector's plane, as a share of its distance from the centre: a little above or
    /// below the lanes rather than always on the horizon.
    float MinPlanetPositionY = -0.2f;
    float MaxPlanetPositionY = 0.2f;
    /// Local units of a planet from the sector centre, both ends possible.
    float MinPlanetDistance = 12;
    float MaxPlanetDistance = 30;
    /// World units of a moon's orbit radius, both ends possible.
    float MinMoonDistanceFromPlanet = 20;
    float MaxMoonDistanceFromPlanet = 20;
    /// Degrees by which a moon's orbit may tilt either way.
    float MaxMoonAngleXFromPlanet = 30;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
