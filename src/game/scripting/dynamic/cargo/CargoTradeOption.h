#pragma once

#include "game/economy/trade/TradeType.h"
#include "game/scripting/dynamic/DynamicCommsStage.h"

#include <vector>

namespace gatewake {

class CargoClass;
struct CargoPickerResult;

/// One class that may be traded over comms: the most that can be traded (after the pick, the quantity chosen) and the
/// credits a unit.
struct CommsTradeCargoItem {
    Ref<CargoClass> cargoClass;
    int Quantity = 0;
    int Price = 0;
};

/// "Sell Cargo" or "Buy Cargo": opens the cargo picker on what may be traded, then the confirmation of the pick.
class CargoTradeOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    std::vector<CommsTradeCargoItem> CargoItems;

    /// Seen from the AI's side: Buy when the player sells.
    TradeType GetAITradeType() const { return aiTradeType; }
    void SetAITradeType(TradeType value) { aiTradeType = value; }

    void Select(ICommsController& commsController) override;
    /// Changes the remembered controller to the confirmation of the pick.
    virtual void OnCargoItemPicked(const CommsTradeCargoItem& item);

private:
    /// Takes the picker's result when it names one of the items.
    bool takePick(const CargoPickerResult* picked);

    TradeType aiTradeType = TradeType::Buy;
    /// Stored when selected; the picker answers later.
    Ref<ICommsController> commsController;
};

} // namespace gatewake
