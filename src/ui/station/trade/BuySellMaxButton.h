#pragma once

#include "game/economy/trade/TradeType.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class CargoClass;
class Unit;

/// Buys or sells as much of one cargo class as the stock, the holds and both purses allow, at once and without
/// asking.
class BuySellMaxButton : public Component {
public:
    /// The player's side: `Buy` buys, `Sell` sells.
    TradeType PlayerTradeType = TradeType::Buy;
    Ref<CargoClass> cargoClass;
    Ref<Unit> DockUnit;
    Ref<Unit> PlayerUnit;

    void Describe(Fields& fields) override;

    bool ShouldBeInteractable() const;
    void BuySellMax();

private:
    void Awake() override;
    void Update() override;

    Ref<Button> button;
};

} // namespace gatewake
