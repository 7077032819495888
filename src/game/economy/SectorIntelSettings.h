#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The credits that intelligence on one unit of a sector costs, by kind of unit, in the game settings.
class SectorIntelSettings : public Component {
public:
    int BuyIntelCostPerTurret = 200;
    int BuyIntelCostPerStation = 1000;
    int BuyIntelCostPerAsteroid = 300;
    int BuyIntelCostPerWormhole = 1000;
    int BuyIntelCostMiscCost = 100;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
