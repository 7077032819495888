#pragma once

#include "game/economy/trade/TradeType.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class CargoPricesScreen;
class CargoTrader;
class Image;
class Label;
class UnitPathIconsDisplay;

/// One station row: the trader, its price for one unit, its stock as shown, and its jumps from the player.
struct CargoPriceData {
    Ref<CargoTrader> Trader;
    int Price = 0;
    std::string QuantityAvailableText;
    int GateDist = 0;
};

/// One class row of the prices screen.
struct CargoPriceTypeData {
    Ref<CargoClass> cargoClass;
    bool HasPrices = true;
};

/// The discovered, dockable stations that buy or that sell the screen's class, with their prices.
class CargoPriceItemList : public ItemListUI<std::shared_ptr<CargoPriceData>> {
public:
    /// How the station rows are ordered.
    enum class SortPriceMode : int {
        GateDist = 0,
        Price = 1,
    };

    Ref<CargoPricesScreen> TradePricesUI;
    /// The trader's side: `Buy` lists the stations that buy the class, `Sell` those that sell it.
    TradeType tradeType = TradeType::Buy;
    SortPriceMode SortMode = SortPriceMode::Price;
    /// 1 ascending, otherwise descending.
    int SortDirection = 1;

    void Describe(Fields& fields) override;

    /// Stable: ties keep the engine's order of traders.
    std::vector<std::shared_ptr<CargoPriceData>> GetTraders(const CargoClass& cargoClass) const;

protected:
    void OnRefreshing() override;
};

/// One station: its name and owner, sector and jumps, stock and price, and the path marks on it.
class CargoPriceListItem : public ItemListItemU<std::shared_ptr<CargoPriceData>> {
public:
    Ref<Label> LocationLabel;
    Ref<Label> SceneLabel;
    Ref<Label> QuantityLabel;
    Ref<Label> PriceLabel;
    Ref<UnitPathIconsDisplay> unitPathIconsDisplay;
    bool ShortLocationName = true;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// The cargo classes of the prices screen.
class CargoPriceTypeList : public ItemListUI<std::shared_ptr<CargoPriceTypeData>> {};

/// One cargo class: its icon and name.
class CargoPriceTypeListItem : public ItemListItemU<std::shared_ptr<CargoPriceTypeData>> {
public:
    Ref<Image> Icon;
    Ref<Label> NameLabel;
    Color TextColorWithPrice = Color::White;
    Color TextColorWithoutPrices{0.5f, 0.5f, 0.5f, 1};

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    void refreshNameLabelText();
    void refreshNameLabelColor();
    void refreshIconSprite();
};

} // namespace gatewake
