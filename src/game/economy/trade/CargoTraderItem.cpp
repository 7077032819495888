/*
 * Names the item's two members to the scene's field description; the cargo class may be absent.
 */
#include "game/economy/trade/CargoTraderItem.h"

#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void CargoTraderItem::Describe(Fields& fields) {
    fields("CargoClass", cargoClass, Optional);
    fields("PriceMultipliers", PriceMultipliers);
}

} // namespace gatewake
