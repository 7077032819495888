/*
 * Lists a trade route's data as named fields and formats a route as one line of text.
 */
#include "game/ai/objectives/economy/AITradeRoute.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void AITradeRoute::Describe(Fields& fields) {
    // The three references are passed as Optional; the multipliers and the estimate below are
    // plain numbers and are passed without it.
    fields("BuyLocation", BuyLocation, Optional);
    fields("BuyPriceMultiplier", BuyPriceMultiplier);
    fields("CargoClass", cargoClass, Optional);
    fields("SellLocation", SellLocation, Optional);
    fields("SellPriceMultiplier", SellPriceMultiplier);
    fields("EstimatedProfit", EstimatedProfit);
}

std::string AITradeRoute::ToString() const {
    return Format("[TradeRoute Cargo: {0} BuyLoc: {1} SellLoc: {2}]", cargoClass.Get(), BuyLocation.Get(),
                  SellLocation.Get());
}

} // namespace gatewake
