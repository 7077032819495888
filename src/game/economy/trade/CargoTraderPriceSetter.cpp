/*
 * Describes the flags and the class list that tell a trader which cargo it prices by itself, and
 * answers whether a class is listed.
 */
#include "game/economy/trade/CargoTraderPriceSetter.h"

#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(CargoTraderPriceSetter);

void CargoTraderPriceSetter::Describe(Fields& fields) {
    fields("SetAllEquipmentPrices", SetAllEquipmentPrices);
    fields("SetAllDeployablePrices", SetAllDeployablePrices);
    fields("SetAllPrices", SetAllPrices);
    fields("SetSpecificPrices", SetSpecificPrices);
}

// Compares object identity, not content, so an empty entry matches nothing.
bool CargoTraderPriceSetter::HasSpecificPrice(const CargoClass& cargoClass) const {
    return std::ranges::any_of(SetSpecificPrices,
                               [&](const Ref<CargoClass>& item) { return item.Get() == &cargoClass; });
}

} // namespace gatewake
