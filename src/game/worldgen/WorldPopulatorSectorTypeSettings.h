#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class WorldPopulatorSectorType;

/// How a new universe's sectors divide into planet, asteroid and deep-space sectors.
class WorldPopulatorSectorTypeSettings : public Component {
public:
    /// At least this many planet sectors.
    int MinNumberPlanetSectors = 1;
    /// At least this many asteroid sectors, as far as sectors remain.
    int MinNumberAsteroidSectors = 1;
    /// Must hold a Planet and an Asteroid entry; every entry's weight counts in the total.
    std::vector<Ref<WorldPopulatorSectorType>> SectorTypes;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
