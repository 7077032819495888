#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class CargoClass;
class Fields;

/// A cargo class with a list of price multipliers, as designers once noted them for a trader; no rule reads it.
struct CargoTraderItem {
    Ref<CargoClass> cargoClass;
    std::vector<float> PriceMultipliers;

    void Describe(Fields& fields);
};

} // namespace gatewake
