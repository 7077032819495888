#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class CargoClass;

/// Which cargo classes a trader prices without a factory.
class CargoTraderPriceSetter : public Component {
public:
    /// Every equipment class, at a fixed multiplier.
    bool SetAllEquipmentPrices = false;
    bool SetAllDeployablePrices = false;
    /// With the economy's `SetMiscPrices`, a trader without a factory trades every class on stock bands of 100.
    bool SetAllPrices = false;
    /// Priced in any case: fixed for equipment and deployables, stock bands of 100 for the rest without a factory.
    std::vector<Ref<CargoClass>> SetSpecificPrices;

    void Describe(Fields& fields) override;

    /// The class is among `SetSpecificPrices`.
    bool HasSpecificPrice(const CargoClass& cargoClass) const;
};

} // namespace gatewake
