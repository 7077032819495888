/*
 * Shows what a trader asks or pays for one unit of a cargo class and blinks an arrow when that
 * price moves. The display reads the price again in `Update` and compares it with the last one it
 * kept. On a difference it tells the arrow which way the price went and whether that is good, then
 * calls `Show`. The arrow times itself and switches its own object off at the end. Trader, faction
 * and class must all be set from outside before a price appears; until then the label shows a
 * dash.
 */
#include "ui/station/trade/TradePriceDisplay.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Theme.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(TradePriceDisplayChangeIndicator);
GATEWAKE_COMPONENT(TradePriceDisplay);

namespace {
/// The grey of a price that has no trader to come from.
constexpr Color NoFactionPriceColor = Theme::QuietText;
/// Degrees about the screen axis of an arrow that points up, and of one that points down.
constexpr double RiseAngle = 90;
constexpr double FallAngle = -90;
} // namespace

// ---- The arrow ----

void TradePriceDisplayChangeIndicator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("DisplayImage", DisplayImage, Optional);
    fields("PositiveChange", PositiveChange);
    fields("GoodChange", GoodChange);
    fields("ShowDuration", ShowDuration);
    fields("VisibleThreshold", VisibleThreshold);
    fields("BlinkRate", BlinkRate);
}

void TradePriceDisplayChangeIndicator::Awake() {
    if (DisplayImage)
        DisplayImage->GetGameObject().SetActive(false);
}

void TradePriceDisplayChangeIndicator::OnEnable() {
    ResetTime();
    RefreshAppearance();
}

// Switching the object on runs `OnEnable`, which starts the time. An object already on gets no
// such call, so its time is restarted directly, and a second change during a showing prolongs it.
void TradePriceDisplayChangeIndicator::Show() {
    RefreshAppearance();
    if (!GetGameObject().IsActiveSelf())
        GetGameObject().SetActive(true);
    else
        ResetTime();
}

void TradePriceDisplayChangeIndicator::ResetTime() {
    onEnableTime = Time::RealNow();
}

void TradePriceDisplayChangeIndicator::Update() {
    const double elapsed = Time::RealNow() - onEnableTime;
    // With a duration of 2, a showing begun at second 10 ends in the first update after second 12.
    if (elapsed > ShowDuration) {
        GetGameObject().SetActive(false);
        return;
    }
    // Only the image's object blinks; the component's own object stays on until the time is up.
    // With a rate of 8 and a threshold of 0 the image shows for about 0.39 seconds (pi / 8), then
    // hides for as long.
    if (DisplayImage)
        DisplayImage->GetGameObject().SetActive(std::sin(elapsed * BlinkRate) > VisibleThreshold);
}

void TradePriceDisplayChangeIndicator::RefreshAppearance() {
    if (!DisplayImage)
        return;
    // Colour and direction are set apart from each other, because a rise can be good or bad.
    // Without an engine the image keeps the colour it has.
    if (Engine)
        DisplayImage->color = GoodChange ? Engine->CreditsUpColor : Engine->CreditsDownColor;
    DisplayImage->GetTransform().SetLocalRotation(Quat::Euler(0, 0, PositiveChange ? RiseAngle : FallAngle));
}

// ---- The price ----

void TradePriceDisplay::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("RefreshOnUpdate", RefreshOnUpdate);
    fields("PriceChangeIndicator", PriceChangeIndicator, Optional);
    fields("PriceText", PriceText, Optional);
    fields("TraderTradeType", TraderTradeType);
}

void TradePriceDisplay::Awake() {
    SetPriceLabelPrice(std::nullopt);
    if (PriceChangeIndicator)
        PriceChangeIndicator->GetGameObject().SetActive(false);
}

void TradePriceDisplay::Update() {
    if (RefreshOnUpdate)
        Refresh();
}

void TradePriceDisplay::Refresh() {
    if (unitTrader && TradingFaction && cargoClass)
        RefreshPriceLabel();
    else
        SetPriceLabelPrice(std::nullopt);
}

// Asks for a quantity of 1, so the result is a unit price. Unlike `Refresh`, it does not require a
// faction and passes a null one on.
std::optional<int> TradePriceDisplay::GetPrice() const {
    if (!unitTrader || !cargoClass)
        return std::nullopt;
    return unitTrader->GetPrice(*cargoClass, TradingFaction.Get(), TraderTradeType, 1);
}

void TradePriceDisplay::RefreshPriceLabel() {
    const std::optional<int> price = GetPrice();
    // Only a kept price can end the refresh here. While `oldPrice` is empty the label is written
    // each time, with a dash if the trader gives no price.
    if (oldPrice && price == oldPrice)
        return;
    SetPriceLabelPrice(price);
    // An arrow needs a price on both sides of the change, so neither the first price after a reset
    // nor a step to or from no price raises one.
    if (price && oldPrice && PriceChangeIndicator) {
        const bool rose = *price > *oldPrice;
        const bool fell = *price < *oldPrice;
        // Judged from the player's side: an asking price that falls from 120 to 100 is good, while
        // the same fall in what the trader pays is bad.
        PriceChangeIndicator->GoodChange =
            (TraderTradeType == TradeType::Sell && fell) || (TraderTradeType == TradeType::Buy && rose);
        PriceChangeIndicator->PositiveChange = rose;
        PriceChangeIndicator->Engine = TradingFaction ? TradingFaction->GetEngine() : nullptr;
        PriceChangeIndicator->Show();
    }
    oldPrice = price;
}

void TradePriceDisplay::SetPriceLabelPrice(std::optional<int> price) {
    if (!PriceText)
        return;
    const Ref<EngineWQD> engine = TradingFaction ? TradingFaction->GetEngine() : nullptr;
    if (!price) {
        PriceText->Text = std::string(EmptyPriceText);
        // The dash is in the engine's neutral colour when a faction leads to an engine, and grey
        // otherwise.
        PriceText->color = TradingFaction && engine ? engine->NeutralPriceLabelColor : NoFactionPriceColor;
        return;
    }
    // The colour judges the deal from the player's side, which is the other side of the trader's price.
    const TradeType playerSide = TraderTradeType == TradeType::Buy ? TradeType::Sell : TradeType::Buy;
    // Without an engine or a class the label keeps its present colour, but the amount is still
    // written.
    if (engine && cargoClass)
        PriceText->color = engine->GetPriceColor(playerSide, *cargoClass, static_cast<float>(*price));
    PriceText->Text = TextFormattingHelper::FormatCredits(*price, false);
}

} // namespace gatewake
