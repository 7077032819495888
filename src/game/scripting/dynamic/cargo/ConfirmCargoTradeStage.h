#pragma once

#include "game/economy/trade/TradeType.h"
#include "game/scripting/dynamic/DynamicCommsStage.h"
#include "game/scripting/dynamic/cargo/CargoTradeOption.h"

namespace gatewake {

/// Confirms a cargo trade over comms and moves the cargo and the credits both ways.
class ConfirmCargoTradeStage : public DynamicCommsStage {
public:
    /// Seen from the AI's side: Buy when the player sells.
    TradeType AITradeType = TradeType::Buy;
    CommsTradeCargoItem Item;

    void Show(ICommsController& commsController) override;
    /// Credits a unit times the quantity picked.
    int CostOfTrade() const;
    /// The player's ship and faction against the pilot's ship and faction.
    void DoTransfer();
};

} // namespace gatewake
