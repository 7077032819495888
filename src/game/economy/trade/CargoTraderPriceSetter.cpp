#include "game/economy/trade/CargoTraderPriceSetter.h"

#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoTraderPriceSetter);

void CargoTraderPriceSetter::Describe(Fields& fields) {
    fields("SetAllEquipmentPrices", SetAllEquipmentPrices);
    fields("SetAllDeployablePrices", SetAllDeployablePrices);
    fields("SetAllPrices", SetAllPrices);
    fields("SetSpecificPrices", SetSpecificPrices);
}

} // namespace gatewake
