/*
 * Lets the player trade one cargo class by choosing the quantity to hold afterwards.
 * `newPlayerQuantity` is that target; its difference from the present holding gives direction,
 * price, cost and the refusal text. The slider and the step buttons write the target, and
 * `BuySell` checks the difference and passes it to `CargoTradeHelper`. After a trade the target
 * returns to the actual holding. `update` redraws the figures each frame, using prices from the
 * `CargoTradeScreen` found in `awake`; without that screen it draws nothing.
 */
#include "ui/station/trade/CargoTradeItemScreen.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Theme.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/station/trade/CargoTradeHelper.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/CargoUsageSlider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gatewake {

GATEWAKE_COMPONENT(CargoTradeItemScreen);

namespace {

// The slider position that stands for no change: selling lies to the left of it, buying to the
// right.
constexpr float SliderMiddle = 0.5f;
constexpr std::string_view NoPriceText = "-";
constexpr std::string_view NoCostText = "N/a";

} // namespace

void CargoTradeItemScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("QuantitySliderPower", QuantitySliderPower);
    fields("QuantitySlider", QuantitySlider);
    fields("AddCargoButton", AddCargoButton, Optional);
    fields("RemoveCargoButton", RemoveCargoButton, Optional);
    fields("BuyMaxButton", BuyMaxButton, Optional);
    fields("SellMaxButton", SellMaxButton, Optional);
    fields("BuySellButton", BuySellButton, Optional);
    fields("ShowPricesButton", ShowPricesButton, Optional);
    fields("InfoButton", InfoButton, Optional);
    fields("NextCargoButton", NextCargoButton, Optional);
    fields("PreviousCargoButton", PreviousCargoButton, Optional);
    fields("CargoIconImage", CargoIconImage, Optional);
    fields("CurrentCargoTypeLabel", CurrentCargoTypeLabel, Optional);
    fields("VolumeText", VolumeText, Optional);
    fields("AvailableLabel", AvailableLabel, Optional);
    fields("QuantityLabel", QuantityLabel, Optional);
    fields("QuantityChangeLabel", QuantityChangeLabel, Optional);
    fields("PriceLabel", PriceLabel, Optional);
    fields("CostLabel", CostLabel, Optional);
    fields("BuySellLabel", BuySellLabel, Optional);
    fields("BuyAllPriceLabel", BuyAllPriceLabel, Optional);
    fields("SellAllPriceLabel", SellAllPriceLabel, Optional);
    fields("UnableToTradeText", UnableToTradeText, Optional);
    fields("PlayerCargoUsageSlider", PlayerCargoUsageSlider, Optional);
    fields("DockCargoUsageSlider", DockCargoUsageSlider, Optional);
}

// ---- Inputs and the pending quantity ----

void CargoTradeItemScreen::SetDockedUnit(Unit* value) {
    // The pending quantity is not reset here. Set the units before the class, because
    // `SetCargoClass` reads the holding from the player's unit and would otherwise start from the
    // wrong number.
    if (playerUnit.Get() != value)
        playerUnit = value;
}

void CargoTradeItemScreen::SetDockUnit(Unit* value) {
    if (dockUnit.Get() != value)
        dockUnit = value;
}

// Setting the same class again returns early and so keeps a quantity the player has already
// picked. For a new class the quantity must be reset before the slider, whose position is computed
// from it.
void CargoTradeItemScreen::SetCargoClass(CargoClass* value) {
    if (cargoClass.Get() == value)
        return;
    cargoClass = value;
    ResetPlayerQuantity();
    ResetSliderPosition();
    refreshVolumeLabel();
}

// Has a floor of zero but no upper limit; a target beyond the stock, the space or the credits is
// turned down later by `CanBuySell`.
void CargoTradeItemScreen::SetNewPlayerQuantity(int value) {
    newPlayerQuantity = std::max(0, value);
}

// Makes the target equal to the present holding, so no trade is pending.
void CargoTradeItemScreen::ResetPlayerQuantity() {
    newPlayerQuantity = cargoClass ? GetPlayerQuantity() : 0;
}

void CargoTradeItemScreen::ResetSliderPosition() {
    if (!QuantitySlider)
        return;
    // Setting the value can raise `ValueChanged`, and its handler would overwrite the pending
    // quantity with one read back from the slider. The flag makes the handler ignore changes made
    // here.
    isSettingSliderManually = true;
    QuantitySlider->SetValue(GetSliderPosition());
    isSettingSliderManually = false;
}

int CargoTradeItemScreen::GetPlayerQuantity() const {
    return cargoClass ? GetPlayerQuantity(*cargoClass) : 0;
}

int CargoTradeItemScreen::GetPlayerQuantity(const CargoClass& ofClass) const {
    return playerUnit ? UnitExtensions::GetCargoCountOf(*playerUnit, ofClass) : 0;
}

// No change counts as buying, so a caller that cares about a pending trade must also test
// `GetPlayerQuantityChange`.
bool CargoTradeItemScreen::IsBuying() const {
    return cargoClass && newPlayerQuantity >= GetPlayerQuantity();
}

// Positive to buy, negative to sell: with 10 held, a target of 14 gives 4 and a target of 7 gives
// -3.
int CargoTradeItemScreen::GetPlayerQuantityChange() const {
    return newPlayerQuantity - GetPlayerQuantity();
}

// ---- Prices and purses ----

std::optional<int> CargoTradeItemScreen::GetCurrentPrice() const {
    if (!cargoClass || !tradeMenu)
        return std::nullopt;
    // The price methods take a plain amount, so the sign is removed here and the direction is
    // expressed by which method is called.
    const int quantity = std::abs(GetPlayerQuantityChange());
    return IsBuying() ? tradeMenu->GetBuyPrice(*cargoClass, quantity) : tradeMenu->GetSellPrice(*cargoClass, quantity);
}

std::optional<int> CargoTradeItemScreen::GetCurrentCostToPlayer() const {
    const std::optional<int> price = GetCurrentPrice();
    if (!price)
        return std::nullopt;
    // The signed change carries the direction into the cost: buying 4 at 50 gives 200, selling 3
    // at 50 gives -150, which means that the player is paid.
    return *price * GetPlayerQuantityChange();
}

int CargoTradeItemScreen::GetDockQuantity() const {
    if (!cargoClass || !dockUnit)
        return 0;
    // An unlimited supply is given a fixed count, so the arithmetic for the slider and the stock
    // check works without a special case.
    if (DockHasInfiniteOfCurrentCargoClass())
        return CargoTradeHelper::UnlimitedStockQuantity;
    return UnitExtensions::GetCargoCountOf(*dockUnit, *cargoClass);
}

int CargoTradeItemScreen::GetTotalQuantity() const {
    return GetPlayerQuantity() + GetDockQuantity();
}

std::int64_t CargoTradeItemScreen::GetPlayerCredits() const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player ? player->GetCredits() : 0;
}

bool CargoTradeItemScreen::CanPlayerAffordCost(std::int64_t cost) const {
    return GetPlayerCredits() >= cost;
}

// The cost is seen from the trader's side, so callers pass the player's cost with its sign turned.
// If no owner can be found its credits count as 0, and a payment above 0 is refused.
bool CargoTradeItemScreen::CanTraderAffordCost(std::int64_t cost) const {
    const Ref<DockUI> dockUI = GetDockUI();
    const Ref<Unit> root = dockUI ? dockUI->GetPlayerRootUnit() : nullptr;
    const Ref<Faction> owner = root ? root->GetFaction() : nullptr;
    return (owner ? owner->GetCredits() : 0) >= cost;
}

// Tests both purses with one signed cost. For a sale at -150 the player's test compares with -150,
// while the trader must have 150. The value is widened before it is negated.
bool CargoTradeItemScreen::CanAffordSliderTransfer() const {
    const std::optional<int> cost = GetCurrentCostToPlayer();
    return cost && CanPlayerAffordCost(*cost) && CanTraderAffordCost(-static_cast<std::int64_t>(*cost));
}

// Tells whether a price exists in the current direction; quantity, space and credits are not
// considered.
bool CargoTradeItemScreen::CanDoTransfer() const {
    return GetCurrentPrice().has_value();
}

int CargoTradeItemScreen::GetMaxBuyable() const {
    if (!playerUnit || !dockUnit || !cargoClass)
        return 0;
    return CargoTradeHelper::GetMaxBuyable(*playerUnit, *dockUnit, *cargoClass);
}

int CargoTradeItemScreen::GetMaxSellable() const {
    const Ref<DockUI> dockUI = GetDockUI();
    const Ref<Unit> current = dockUI ? dockUI->GetPlayerCurrentUnit() : nullptr;
    if (!current || !dockUnit || !cargoClass)
        return 0;
    return CargoTradeHelper::GetMaxSellable(*current, *dockUnit, *cargoClass);
}

bool CargoTradeItemScreen::CanSellMax() const {
    return GetMaxSellable() > 0;
}

int CargoTradeItemScreen::GetMaxPlayerQuantity() const {
    if (!playerUnit || !dockUnit || !cargoClass)
        return 0;
    return CargoTradeHelper::GetMaxPlayerQuantityIgnoreCredits(*playerUnit, *dockUnit, *cargoClass);
}

bool CargoTradeItemScreen::DockHasInfiniteOfCurrentCargoClass() const {
    return dockUnit && cargoClass && CargoTradeHelper::DockHasInfiniteOfCurrentCargoClass(*dockUnit, *cargoClass);
}

// With a usage of 20, buying 4 units of volume 1.5 gives 26. Without a class it is the present
// usage, and without a bay 0.
float CargoTradeItemScreen::CargoUsageAfterTransfer() const {
    const Ref<CargoBayComponent> bay = playerUnit ? playerUnit->GetCargoBayComponent() : nullptr;
    if (!bay || !cargoClass)
        return bay ? bay->GetUsage() : 0;
    return bay->GetUsage() + static_cast<float>(GetPlayerQuantityChange()) * cargoClass->Volume;
}

// Not capped, so a pending purchase that does not fit gives a value above 1. A missing bay or one
// without capacity gives 0 and avoids the division.
float CargoTradeItemScreen::CargoUsage01AfterTransfer() const {
    const Ref<CargoBayComponent> bay = playerUnit ? playerUnit->GetCargoBayComponent() : nullptr;
    const float capacity = bay ? bay->GetCapacity() : 0;
    return capacity > 0 ? CargoUsageAfterTransfer() / capacity : 0;
}

// ---- Checking and making the trade ----

bool CargoTradeItemScreen::CanBuySell(std::string& message) const {
    // The result and the message together tell three cases apart: true means that the trade can go
    // ahead, false with text is a refusal to show, and false with no text means that there is
    // nothing to trade.
    message.clear();
    const int change = GetPlayerQuantityChange();
    if (!cargoClass || change == 0)
        return false;
    const std::optional<int> cost = GetCurrentCostToPlayer();
    // A missing cost means that there is no price in this direction, which is reported before
    // stock or space is looked at.
    if (!cost) {
        message = std::string("Trader does not ") + (IsBuying() ? "sell" : "buy");
        return false;
    }
    if (change >= 1) {
        const Ref<CargoBayComponent> bay = playerUnit ? playerUnit->GetCargoBayComponent() : nullptr;
        // The first failed test supplies the message, so a purchase that is short of both stock
        // and credits reports the stock.
        if (change > GetDockQuantity())
            message = InsufficientStockText;
        else if (!bay || !bay->CanChangeCargo(*cargoClass, change))
            message = InsufficientCargoSpaceText;
        else if (GetPlayerCredits() < *cost)
            message = InsufficientCreditsText;
        else if (!CanTraderAffordCost(-static_cast<std::int64_t>(*cost)))
            message = StationInsufficientCreditsText;
        return message.empty();
    }
    if (!DockHasInfiniteOfCurrentCargoClass()) {
        // What leaves the player enters the station, so the sign is turned: a change of -3 asks
        // whether the station's hold can take 3 more.
        const Ref<CargoBayComponent> stationBay = dockUnit ? dockUnit->GetCargoBayComponent() : nullptr;
        if (!stationBay || !stationBay->CanChangeCargo(*cargoClass, -change)) {
            message = StationInsufficientSpaceText;
            return false;
        }
    } else {
        return true;
    }
    if (CanTraderAffordCost(-static_cast<std::int64_t>(*cost)))
        return true;
    message = StationInsufficientCreditsText;
    return false;
}

// Runs the check again at the click and does not rely on the button's state from the last
// `update`.
void CargoTradeItemScreen::BuySell() {
    std::string message;
    if (!CanBuySell(message)) {
        if (!message.empty())
            UIController::AddQuickMessage(message);
        return;
    }
    if (LogWrapper::LogMsgs())
        LogWrapper::Log("Playing buying / selling: " + cargoClass->ClassName);
    // The dereferences below rest on the check above: it returns true only with a class and a
    // cost, a purchase needs the player's bay and a dock with stock, and a sale needs a holding on
    // the player's unit and a dock unit. Loosening `CanBuySell` would call for null tests here.
    const int change = GetPlayerQuantityChange();
    const std::optional<int> cost = GetCurrentCostToPlayer();
    CargoTradeHelper::DoTransferToPlayerAndExchangeCredits(*playerUnit, *dockUnit, *cargoClass, change, *cost);
    OnBuyOrSell();
}

// Ignores the pending quantity: the helper works out the amount by itself.
void CargoTradeItemScreen::BuyMax() {
    if (!playerUnit || !dockUnit || !cargoClass)
        return;
    CargoTradeHelper::BuyMax(*playerUnit, *dockUnit, *cargoClass);
    OnBuyOrSell();
}

void CargoTradeItemScreen::SellMax() {
    if (!playerUnit || !dockUnit || !cargoClass)
        return;
    CargoTradeHelper::SellMax(*playerUnit, *dockUnit, *cargoClass);
    OnBuyOrSell();
}

void CargoTradeItemScreen::OnBuyOrSell() {
    if (const Ref<DockUI> dockUI = GetDockUI())
        dockUI->PlayBuySellBeep();
    // The holding has just changed, so the old target no longer means the same. With 10 held and a
    // target of 14, buying the maximum up to 30 would leave the target reading as a sale of 16.
    // The slider follows, as its position depends on the target.
    ResetPlayerQuantity();
    ResetSliderPosition();
    Refresh();
}

// Changes the number first and then moves the slider to match, so a step of one is kept exactly
// even where the slider is too coarse to express it.
void CargoTradeItemScreen::AddCargo() {
    SetNewPlayerQuantity(newPlayerQuantity + 1);
    ResetSliderPosition();
}

void CargoTradeItemScreen::RemoveCargo() {
    // At a target of 0 the setter's floor keeps it there.
    SetNewPlayerQuantity(newPlayerQuantity - 1);
    ResetSliderPosition();
}

// The slider's value is not taken from the argument but read again in `GetSliderCurrentQuantity`.
// Changes made by `ResetSliderPosition` are skipped.
void CargoTradeItemScreen::QuantitySlider_ValueChanged(float) {
    if (!isSettingSliderManually)
        SetNewPlayerQuantity(GetSliderCurrentQuantity());
}

void CargoTradeItemScreen::NextCargo() {
    SwitchCargo(1);
}

void CargoTradeItemScreen::PreviousCargo() {
    SwitchCargo(-1);
}

// The trade screen decides which class comes next. It may return none, in which case
// `SetCargoClass` clears the pending quantity and `update` shows the empty state.
void CargoTradeItemScreen::SwitchCargo(int change) {
    if (!tradeMenu)
        return;
    SetCargoClass(tradeMenu->SwitchCargo(cargoClass.Get(), change).Get());
    Refresh();
}

void CargoTradeItemScreen::ShowCargoInfo() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && cargoClass)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(*navigator, *cargoClass);
}

void CargoTradeItemScreen::ShowPrices() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && cargoClass)
        ScreenNavigatorExtensions::ShowCargoPricesScreen(*navigator, *cargoClass);
}

// ---- The slider ----

float CargoTradeItemScreen::GetSliderValueNormalized() const {
    // Maps the slider's 0 to 1 onto -1 to 1, so the sign gives the direction: 0.75 becomes 0.5 and
    // 0.25 becomes -0.5. Without a slider the result is 0.
    const float value = QuantitySlider ? QuantitySlider->GetValue() : SliderMiddle;
    return (value - SliderMiddle) * 2;
}

// The most that the right half of the slider can add, limited by stock and free space but not by
// credits. Callers must have checked `cargoClass`, which is dereferenced here.
int CargoTradeItemScreen::buyingRange() const {
    const int freeSpace = CargoTradeHelper::GetUnitFreeSpaceFor(playerUnit.Get(), *cargoClass);
    return std::min(GetDockQuantity(), freeSpace);
}

int CargoTradeItemScreen::GetSliderCurrentQuantity() const {
    const int held = GetPlayerQuantity();
    if (!cargoClass)
        return held;
    const float normalized = GetSliderValueNormalized();
    // The power bends the slider's response; above 1 it gives finer control near the middle. The
    // sign is removed first because a negative base with a fractional power has no real result.
    const double response = std::pow(std::abs(static_cast<double>(normalized)), QuantitySliderPower);
    // With 20 held, a range of 40 and a power of 2, a slider at 0.75 gives 0.25 x 40 = 10 more, so
    // 30. At 0.25 the same response is applied to the holding: 0.25 x 20 = 5 fewer, so 15.
    if (normalized >= 0)
        return held + std::max(1, RoundToInt(response * buyingRange()));
    return held - RoundToInt(response * held);
}

float CargoTradeItemScreen::GetSliderPosition() const {
    const int held = GetPlayerQuantity();
    if (!cargoClass || newPlayerQuantity == held)
        return SliderMiddle;
    // The target is never negative, so being below `held` means that `held` is at least 1 and the
    // division is defined.
    if (newPlayerQuantity < held)
        return SliderMiddle * static_cast<float>(std::pow(static_cast<double>(newPlayerQuantity) / held,
                                                          static_cast<double>(QuantitySliderPower)));
    // The inverse of the buying side's reading, held + n^p x range at normalised position n, so that placing the
    // slider and reading it agree; a quantity beyond the range stands at the right end.
    const int range = buyingRange();
    // With no stock or no room there is no buying side to place the slider on, and the division
    // below would be by zero.
    if (range <= 0)
        return SliderMiddle;
    // With 20 held, a target of 30, a range of 40 and a power of 2, the share is 0.25, its root
    // 0.5 and the position 0.75.
    const double share = std::min(1.0, static_cast<double>(newPlayerQuantity - held) / range);
    return SliderMiddle + SliderMiddle * static_cast<float>(std::pow(share, 1.0 / QuantitySliderPower));
}

// ---- Screen hooks ----

void CargoTradeItemScreen::awake() {
    EngineScreenUI::awake();
    BindLeftClick(*this, BuyMaxButton, [this] { BuyMax(); });
    BindLeftClick(*this, BuySellButton, [this] { BuySell(); });
    BindLeftClick(*this, SellMaxButton, [this] { SellMax(); });
    BindLeftClick(*this, ShowPricesButton, [this] { ShowPrices(); });
    BindLeftClick(*this, InfoButton, [this] { ShowCargoInfo(); });
    BindLeftClick(*this, AddCargoButton, [this] { AddCargo(); });
    BindLeftClick(*this, RemoveCargoButton, [this] { RemoveCargo(); });
    BindLeftClick(*this, NextCargoButton, [this] { NextCargo(); });
    BindLeftClick(*this, PreviousCargoButton, [this] { PreviousCargo(); });
    if (QuantitySlider)
        QuantitySlider->ValueChanged.Subscribe(*this, [this](float value) { QuantitySlider_ValueChanged(value); });
    // The search is made once, so the trade screen must already be loaded when this one is
    // created. The first match is used.
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        for (const Ref<ScreenBase>& screen : navigator->GetLoadedScreens())
            if (const Ref<CargoTradeScreen> trade = screen ? screen.As<CargoTradeScreen>() : nullptr) {
                tradeMenu = trade;
                break;
            }
}

// The slider is placed again from the pending quantity, which is itself left unchanged.
void CargoTradeItemScreen::onEnable() {
    EngineScreenUI::onEnable();
    ResetSliderPosition();
}

void CargoTradeItemScreen::refresh() {
    EngineScreenUI::refresh();
    if (!cargoClass)
        return;
    // Outside a dock the name is left blank, although a class may still be set.
    if (CurrentCargoTypeLabel)
        CurrentCargoTypeLabel->Text = GetDockUI() ? cargoClass->ClassName : std::string();
    const Ref<EngineWQD> engine = GetEng();
    if (CargoIconImage && engine && engine->GetEngineResources())
        CargoIconImage->texture = engine->GetEngineResources()->GetCargoSpriteOrDefault(cargoClass.Get());
}

// Called from `SetCargoClass` and not each frame, as the text depends on nothing but the class.
void CargoTradeItemScreen::refreshVolumeLabel() {
    if (VolumeText)
        VolumeText->Text = cargoClass ? Format("{0:0.0}", cargoClass->Volume) : std::string(NoPriceText);
}

void CargoTradeItemScreen::update() {
    EngineScreenUI::update();
    if (!tradeMenu)
        return;
    if (!cargoClass) {
        // Stepping through an empty list leaves no class: the labels say so rather than keep the last one's.
        if (PriceLabel)
            PriceLabel->Text = std::string(NoPriceText);
        if (QuantityChangeLabel)
            QuantityChangeLabel->Text.clear();
        if (BuySellLabel)
            BuySellLabel->Text = "Trade";
        // Nor do the trade buttons stay live for a class that has gone.
        for (const Ref<Button>& button : {BuyMaxButton, SellMaxButton, BuySellButton})
            if (button)
                button->Interactable = false;
        // A refusal still showing from the previous class is hidden too.
        if (UnableToTradeText)
            UnableToTradeText->GetGameObject().SetActive(false);
        return;
    }
    // From here on both `tradeMenu` and `cargoClass` are set. The helper methods below dereference
    // the class without testing it, so they must stay after the two early returns.
    refreshUsageBars();
    if (BuyMaxButton)
        BuyMaxButton->Interactable = GetMaxBuyable() > 0;
    if (SellMaxButton)
        SellMaxButton->Interactable = CanSellMax();
    refreshFullTradePrices();
    refreshBuySellButton();
    refreshQuantityAndCost();
}

void CargoTradeItemScreen::refreshUsageBars() {
    const int change = GetPlayerQuantityChange();
    // The volume that changes hands, added to the ship and taken from the station: buying 4 units
    // of 1.5 shifts the bars by +6 and -6. For each bar the unit is set first, then the expected
    // usage is adjusted, then the bar is redrawn.
    const float delta = static_cast<float>(change) * cargoClass->Volume;
    if (PlayerCargoUsageSlider) {
        PlayerCargoUsageSlider->SetUnit(playerUnit.Get());
        PlayerCargoUsageSlider->ExpectedCargoUsage += change != 0 ? delta : 0;
        PlayerCargoUsageSlider->Refresh();
    }
    if (DockCargoUsageSlider) {
        DockCargoUsageSlider->SetUnit(dockUnit.Get());
        DockCargoUsageSlider->ExpectedCargoUsage -= change != 0 ? delta : 0;
        DockCargoUsageSlider->Refresh();
    }
}

void CargoTradeItemScreen::refreshFullTradePrices() {
    const Ref<EngineWQD> engine = GetEng();
    // Shared by both labels. Without a price the colour is put back as well, or the dash would
    // keep the tint of the last price shown.
    const auto show = [&engine, this](const Ref<Label>& label, TradeType side, std::optional<int> price) {
        if (!label)
            return;
        if (!price || !engine) {
            label->Text = std::string(NoPriceText);
            label->color = Theme::Text;
            return;
        }
        label->Text = TextFormattingHelper::FormatCredits(*price, true);
        label->color = engine->GetPriceColor(side, *cargoClass, static_cast<float>(*price));
    };
    // The price per unit at the largest purchase, not the total; the quantity is passed because it
    // can affect the price.
    show(BuyAllPriceLabel, TradeType::Buy, tradeMenu->GetBuyPrice(*cargoClass, GetMaxBuyable()));
    const int held = GetPlayerQuantity();
    // With nothing held there is no sale to price, so the label shows the dash.
    show(SellAllPriceLabel, TradeType::Sell,
         held > 0 ? tradeMenu->GetSellPrice(*cargoClass, held) : std::optional<int>());
}

void CargoTradeItemScreen::refreshBuySellButton() {
    std::string message;
    const bool possible = CanBuySell(message);
    const bool pending = GetPlayerQuantityChange() != 0;
    if (BuySellButton)
        BuySellButton->Interactable = pending && possible;
    if (!UnableToTradeText)
        return;
    // The text appears just for a pending trade that was refused with a reason; with no change
    // pending it stays hidden.
    const bool showRefusal = pending && !possible && !message.empty();
    UnableToTradeText->GetGameObject().SetActive(showRefusal);
    if (showRefusal)
        UnableToTradeText->Text = message;
}

void CargoTradeItemScreen::refreshQuantityAndCost() {
    const int change = GetPlayerQuantityChange();
    const Ref<EngineWQD> engine = GetEng();
    const Color affordable = engine ? engine->GetGameSettings().AffordableColor : Theme::Good;
    const Color unaffordable = engine ? engine->GetGameSettings().UnaffordableColor : Theme::Bad;
    if (QuantityLabel)
        QuantityLabel->Text = std::to_string(newPlayerQuantity);
    if (QuantityChangeLabel) {
        if (change == 0) {
            QuantityChangeLabel->Text.clear();
        } else if (IsBuying()) {
            // The plus sign is written here because a positive number has none, while a negative
            // one brings its own: "(+4)" and "(-3)".
            QuantityChangeLabel->Text = Format("(+{0})", change);
            QuantityChangeLabel->color = affordable;
        } else {
            QuantityChangeLabel->Text = Format("({0})", change);
            QuantityChangeLabel->color = unaffordable;
        }
    }
    if (AvailableLabel) {
        // The trader supplies this text itself, so the label need not show the number that
        // `GetDockQuantity` calculates with.
        const Ref<UnitComponentHolder> holder = dockUnit ? dockUnit->GetComponents() : nullptr;
        const Ref<CargoTrader> trader = holder ? holder->GetUnitTrader() : nullptr;
        AvailableLabel->Text = trader ? trader->GetCargoCountStr(*cargoClass) : std::string(NoPriceText);
    }
    if (BuySellLabel)
        BuySellLabel->Text = IsBuying() ? "Buy" : "Sell";
    const std::optional<int> price = GetCurrentPrice();
    const std::optional<int> cost = GetCurrentCostToPlayer();
    // A price can exist with no change pending, so the change is tested as well; otherwise a cost
    // of 0 would be shown for a trade that is not there.
    if (change != 0 && price && cost) {
        if (PriceLabel) {
            PriceLabel->Text = TextFormattingHelper::FormatCredits(*price, true);
            if (engine)
                PriceLabel->color = engine->GetPriceColor(IsBuying() ? TradeType::Buy : TradeType::Sell, *cargoClass,
                                                          static_cast<float>(*price));
        }
        if (CostLabel) {
            CostLabel->Text = TextFormattingHelper::FormatCredits(*cost, true);
            // A sale has a negative cost, so it shows as affordable for a player whose credits are
            // not below zero.
            CostLabel->color = CanPlayerAffordCost(*cost) ? affordable : unaffordable;
        }
        return;
    }
    // Reached when nothing is pending or there is no price, and replaces the figures of the last
    // trade shown.
    if (CostLabel) {
        CostLabel->Text = std::string(NoCostText);
        CostLabel->color = Theme::Text;
    }
    if (PriceLabel)
        PriceLabel->Text = std::string(NoPriceText);
}

void CargoTradeItemScreen::onDestroy() {
    EngineScreenUI::onDestroy();
    // Lets go of both units, so the destroyed screen no longer refers to them.
    SetDockedUnit(nullptr);
    SetDockUnit(nullptr);
}

} // namespace gatewake
