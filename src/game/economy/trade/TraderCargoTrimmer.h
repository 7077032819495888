#pragma once

namespace gatewake {

class CargoTrader;

/// Cuts the stock of a crowded trader.
class TraderCargoTrimmer {
public:
    static void Trim(CargoTrader& trader);
};

} // namespace gatewake
