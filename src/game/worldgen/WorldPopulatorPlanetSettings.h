#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The tuning of planets and moons. Of it, flight reads the shape of the moons' orbits.
class WorldPopulatorPlanetSettings : public Component {
public:
    /// World units of a moon's orbit radius, both ends possible.
    float MinMoonDistanceFromPlanet = 20;
    float MaxMoonDistanceFromPlanet = 20;
    /// Degrees by which a moon's orbit may tilt either way.
    float MaxMoonAngleXFromPlanet = 30;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
