#pragma once

namespace gatewake {

/// The stock bands of one cargo class at a trader, in cargo units.
struct CargoTraderStockLevels {
    /// Below this the stock is low.
    int LowStock = 0;
    /// Below this it is very low and the price at its extreme.
    int LowStockMin = 0;
    /// At and above this the stock is high.
    int HighStock = 0;
    /// The most the trader wants; at and above it the trader buys no more.
    int HighStockMax = 0;
};

} // namespace gatewake
