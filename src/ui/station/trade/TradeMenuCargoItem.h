#pragma once

#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/KeptFinds.h"
#include "ui/framework/widgets/ItemListItemU.h"

namespace gatewake {

class BuySellMaxButton;
class CargoTradeScreen;
class Image;
class Label;
class TradeItemListUI;
class TradePriceDisplay;

/// One cargo class of the cargo trade list: its icon and name, the station's and the ship's stock, both prices and
/// the buy-max and sell-max buttons. A click opens the class's own trade screen.
class TradeMenuCargoItem : public ItemListItemU<Ref<CargoClass>> {
public:
    Ref<Image> CargoImage;
    Ref<Label> CargoItemNameLabel;
    Ref<Label> DockCargoAmountLabel;
    Ref<Label> PlayerCargoAmountLabel;
    Ref<Label> CompatibleEquipmentLabel;
    Ref<TradePriceDisplay> BuyTradePriceDisplay;
    Ref<TradePriceDisplay> SellTradePriceDisplay;
    Ref<BuySellMaxButton> BuyMaxButton;
    Ref<BuySellMaxButton> SellMaxButton;

    void Describe(Fields& fields) override;

    /// The screen of the list the row is in; none when it is in no trade list.
    Ref<CargoTradeScreen> GetTradeUI() const;

    void Refresh() override;
    void OnActiveInList() override;
    void OnButtonClick() override;

private:
    void Update() override;

    /// The row's list as a trade list, cast once for each list: a row refreshes in every frame.
    mutable KeptCast<TradeItemListUI> tradeList;
};

} // namespace gatewake
