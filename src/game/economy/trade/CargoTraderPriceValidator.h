#pragma once

#include <optional>

namespace gatewake {

class CargoClass;
class CargoTrader;

/// Reports the cargo classes that a trader would buy for more than it sells.
class CargoTraderPriceValidator {
public:
    /// The two multipliers of a class whose buy price lies above its sell price.
    struct Inversion {
        float buyPrice = 0;
        float sellPrice = 0;
    };

    void Validate(CargoTrader& unitTrader) const;
    std::optional<Inversion> IsBuyPriceHigherThanSellPrice(const CargoTrader& unitTrader,
                                                           const CargoClass& cargoClass) const;
};

} // namespace gatewake
