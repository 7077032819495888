#pragma once

#include "game/economy/cargo/CargoClass.h"
#include "ui/framework/EngineScreenUI.h"

#include <optional>
#include <string>

namespace gatewake {

class AdvancedCargoUsageSlider;
class Button;
class CargoTradeScreen;
class Image;
class Label;
class Slider;
class Unit;

/// The trade of one cargo class in chosen quantities: a slider centred on what the ship holds (right buys, left
/// sells), plus and minus one, buy-max and sell-max, and a Buy/Sell button that checks the trade first or says why
/// it cannot be made.
class CargoTradeItemScreen : public EngineScreenUI<> {
public:
    static constexpr std::string_view InsufficientStockText = "Insufficient stock";
    static constexpr std::string_view InsufficientCargoSpaceText = "Insufficient cargo space";
    static constexpr std::string_view InsufficientCreditsText = "Insufficient credits";
    static constexpr std::string_view StationInsufficientSpaceText = "Station owner has insufficient cargo space";
    static constexpr std::string_view StationInsufficientCreditsText = "Station owner has insufficient credits";

    /// Exponent of the slider's response: fine steps near the middle, large ones at the ends.
    float QuantitySliderPower = 2;

    /// 0..1; 0.5 stands for the present holding.
    Ref<Slider> QuantitySlider;
    Ref<Button> AddCargoButton;
    Ref<Button> RemoveCargoButton;
    Ref<Button> BuyMaxButton;
    Ref<Button> SellMaxButton;
    Ref<Button> BuySellButton;
    Ref<Button> ShowPricesButton;
    Ref<Button> InfoButton;
    Ref<Button> NextCargoButton;
    Ref<Button> PreviousCargoButton;
    Ref<Image> CargoIconImage;
    Ref<Label> CurrentCargoTypeLabel;
    Ref<Label> VolumeText;
    Ref<Label> AvailableLabel;
    Ref<Label> QuantityLabel;
    Ref<Label> QuantityChangeLabel;
    Ref<Label> PriceLabel;
    Ref<Label> CostLabel;
    Ref<Label> BuySellLabel;
    Ref<Label> BuyAllPriceLabel;
    Ref<Label> SellAllPriceLabel;
    Ref<Label> UnableToTradeText;
    Ref<AdvancedCargoUsageSlider> PlayerCargoUsageSlider;
    Ref<AdvancedCargoUsageSlider> DockCargoUsageSlider;

    void Describe(Fields& fields) override;

    Ref<Unit> GetDockedUnit() const { return playerUnit; }
    void SetDockedUnit(Unit* value);
    Ref<Unit> GetDockUnit() const { return dockUnit; }
    void SetDockUnit(Unit* value);
    Ref<CargoClass> GetCargoClass() const { return cargoClass; }
    void SetCargoClass(CargoClass* value);
    int GetNewPlayerQuantity() const { return newPlayerQuantity; }
    /// Clamped to at least 0.
    void SetNewPlayerQuantity(int value);
    Ref<CargoTradeScreen> GetTradeMenu() const { return tradeMenu; }
    void SetTradeMenu(Ref<CargoTradeScreen> value) { tradeMenu = std::move(value); }

    void ResetPlayerQuantity();
    void ResetSliderPosition();
    int GetPlayerQuantity() const;
    int GetPlayerQuantity(const CargoClass& cargoClass) const;
    /// A class is set and the pending quantity is not below the holding.
    bool IsBuying() const;
    /// Negative when selling.
    int GetPlayerQuantityChange() const;
    int GetBoughtQuantity() const { return GetPlayerQuantityChange(); }
    /// Per unit, for as many units as the pending change.
    std::optional<int> GetCurrentPrice() const;
    /// Negative when the player is paid.
    std::optional<int> GetCurrentCostToPlayer() const;
    /// 999 with an unlimited supply.
    int GetDockQuantity() const;
    int GetTotalQuantity() const;
    std::int64_t GetPlayerCredits() const;
    bool CanPlayerAffordCost(std::int64_t cost) const;
    bool CanTraderAffordCost(std::int64_t cost) const;
    bool CanAffordSliderTransfer() const;
    bool CanDoTransfer() const;
    int GetMaxBuyable() const;
    int GetMaxSellable() const;
    bool CanSellMax() const;
    int GetMaxPlayerQuantity() const;
    bool DockHasInfiniteOfCurrentCargoClass() const;
    float CargoUsageAfterTransfer() const;
    float CargoUsage01AfterTransfer() const;
    /// True when the pending change can be made; otherwise the refusal, empty when there is nothing to say.
    bool CanBuySell(std::string& message) const;

    void BuySell();
    void BuyMax();
    void SellMax();
    void OnBuyOrSell();
    void AddCargo();
    void RemoveCargo();
    void QuantitySlider_ValueChanged(float value);
    void NextCargo();
    void PreviousCargo();
    void SwitchCargo(int change);
    void ShowCargoInfo();
    void ShowPrices();

    /// -1..1 from the slider's middle.
    float GetSliderValueNormalized() const;
    int GetSliderCurrentQuantity() const;
    /// Where the slider stands for the pending quantity.
    float GetSliderPosition() const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void refresh() override;
    void onDestroy() override;

private:
    void refreshVolumeLabel();
    void refreshUsageBars();
    void refreshFullTradePrices();
    void refreshBuySellButton();
    void refreshQuantityAndCost();
    /// The units the slider spans on the buying side.
    int buyingRange() const;

    Ref<Unit> playerUnit;
    Ref<Unit> dockUnit;
    Ref<CargoClass> cargoClass;
    int newPlayerQuantity = 0;
    bool isSettingSliderManually = false;
    Ref<CargoTradeScreen> tradeMenu;
};

} // namespace gatewake
