#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace gatewake {

class CargoClass;
class CargoTrader;
class Fields;

/// One trade for a group: a cargo class bought at one station and sold at another. Shared, so that every holder
/// sees the multipliers that a validation refreshes. Saves keep the class, the two locations and the buy
/// multiplier only.
struct AITradeRoute {
    /// Station trader to buy from; none for a route that sells cargo already aboard.
    Ref<CargoTrader> BuyLocation;
    /// The buy station's sell-price multiplier when the route was made or last validated; 0 without a buy location.
    float BuyPriceMultiplier = 0;
    /// The cargo traded.
    Ref<CargoClass> cargoClass;
    /// Station trader to sell to.
    Ref<CargoTrader> SellLocation;
    /// The sell station's buy-price multiplier when the route was made or last validated.
    float SellPriceMultiplier = 0;
    /// The score the route search gave it; for display only.
    float EstimatedProfit = 0;

    void Describe(Fields& fields);

    /// "[TradeRoute Cargo: {0} BuyLoc: {1} SellLoc: {2}]".
    std::string ToString() const;
};

} // namespace gatewake
