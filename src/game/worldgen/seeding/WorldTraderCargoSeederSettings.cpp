/*
 * Binds the traders' starting-stock settings to their field names and declares the two multipliers
 * an ordered pair.
 */
#include "game/worldgen/seeding/WorldTraderCargoSeederSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldTraderCargoSeederSettings);

void WorldTraderCargoSeederSettings::Describe(Fields& fields) {
    fields("InitialTradeMaxCargo", InitialTradeMaxCargo);
    fields("InitialTraderCargoMaxStockMultiplier", InitialTraderCargoMaxStockMultiplier);
    fields("InitialTraderCargoMinStockMultiplier", InitialTraderCargoMinStockMultiplier);
    // The minimum is named first: were it above the maximum, the lean that the power gives the
    // draw would turn round.
    fields.Ordered("InitialTraderCargoMinStockMultiplier", "InitialTraderCargoMaxStockMultiplier");
    fields("InitialTraderCargoPower", InitialTraderCargoPower);
}

} // namespace gatewake
