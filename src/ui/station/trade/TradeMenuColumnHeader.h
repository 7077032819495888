#pragma once

#include "platform/scene/Component.h"
#include "ui/station/trade/CargoTradeScreen.h"

namespace gatewake {

class Button;

/// A sortable column header of the cargo trade list: a click sorts by its column, or turns the direction round
/// when the list is sorted by it already, and moves the sort arrow beside it.
class TradeMenuColumnHeader : public Component {
public:
    CargoTradeScreen::SortPriceMode SortMode = CargoTradeScreen::SortPriceMode::ShipQuantity;

    void Describe(Fields& fields) override;

    void OnClick();
    void PositionFilterGraphic();

private:
    void Awake() override;
    void findScreen();

    Ref<Button> button;
    Ref<CargoTradeScreen> tradeMenuUI;
};

} // namespace gatewake
