/*
 * Registers the intel prices as component fields, each under the name of its own member, with the
 * header's defaults as starting values.
 */
#include "game/economy/SectorIntelSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SectorIntelSettings);

void SectorIntelSettings::Describe(Fields& fields) {
    fields("BuyIntelCostPerTurret", BuyIntelCostPerTurret);
    fields("BuyIntelCostPerStation", BuyIntelCostPerStation);
    fields("BuyIntelCostPerAsteroid", BuyIntelCostPerAsteroid);
    fields("BuyIntelCostPerWormhole", BuyIntelCostPerWormhole);
    fields("BuyIntelCostMiscCost", BuyIntelCostMiscCost);
}

} // namespace gatewake
