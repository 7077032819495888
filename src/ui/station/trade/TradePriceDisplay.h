#pragma once

#include "game/economy/trade/TradeType.h"
#include "platform/scene/Component.h"

#include <optional>

namespace gatewake {

class CargoClass;
class CargoTrader;
class EngineWQD;
class Faction;
class Image;
class Label;

/// The arrow beside a price that blinks for a moment after the price has changed: up or down, in the credits
/// colour of whether the change favours the player.
class TradePriceDisplayChangeIndicator : public Component {
public:
    Ref<Image> DisplayImage;
    bool PositiveChange = true;
    bool GoodChange = true;
    /// Real seconds since start-up at which the present showing began.
    double onEnableTime = 0;
    /// Real seconds.
    float ShowDuration = 2;
    /// The arrow shows while the blink's sine is above this.
    float VisibleThreshold = 0;
    /// Radians a second.
    float BlinkRate = 8;
    Ref<EngineWQD> Engine;

    void Describe(Fields& fields) override;

    void Show();
    void RefreshAppearance();
    void ResetTime();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

/// The price one trader gives one faction for one unit of one cargo class on one side of its price, coloured by
/// how good it is; a change while shown flashes the arrow.
class TradePriceDisplay : public Component {
public:
    static constexpr std::string_view EmptyPriceText = "-";

    bool RefreshOnUpdate = true;
    Ref<TradePriceDisplayChangeIndicator> PriceChangeIndicator;
    Ref<Label> PriceText;
    /// `Buy` shows what the trader pays, `Sell` what it asks.
    TradeType TraderTradeType = TradeType::Buy;
    /// The player's faction.
    Ref<Faction> TradingFaction;
    Ref<CargoClass> cargoClass;

    void Describe(Fields& fields) override;

    Ref<CargoTrader> GetUnitTrader() const { return unitTrader; }
    void SetUnitTrader(Ref<CargoTrader> value) { unitTrader = std::move(value); }
    std::optional<int> GetOldPrice() const { return oldPrice; }

    void Refresh();
    void RefreshPriceLabel();
    /// None when the trader does not price the class on this side.
    std::optional<int> GetPrice() const;
    void SetPriceLabelPrice(std::optional<int> price);
    /// The next price shown raises no arrow.
    void ResetCachedPrice() { oldPrice.reset(); }

private:
    void Awake() override;
    void Update() override;

    Ref<CargoTrader> unitTrader;
    std::optional<int> oldPrice;
};

} // namespace gatewake
