#pragma once

namespace gatewake {

/// The direction of a trade, always seen from the trader's side: a player's sale is the trader's Buy. The values are
/// used as signs in price arithmetic.
enum class TradeType : int {
    Buy = 1,
    Sell = -1,
};

} // namespace gatewake
