/*
 * Books credit movements into a faction's account and history, and works out the prices it asks or
 * offers. A normal trade enters both accounts with opposite signs, while a taxed trade gives the
 * counterpart tax instead; both then raise the registering faction's opinion of the counterpart.
 * Prices start from a multiplier of 1, shifted by the faction's greed and then by its opinion of
 * the other trader, and are rounded at the end. All amounts are seen from the faction the method
 * is called on: positive is received, negative is paid.
 */
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gatewake {

namespace {

/// Whether trades between AI factions move credits; they do when no world says otherwise.
bool tradesRequireCredits(const EngineWQD* engine) {
    return !engine || !engine->world || engine->world->AITradePurchaseRequiresCredits;
}

/// Toward zero, saturating: a trade or tax of NaN or beyond the int range books no undefined amount.
std::int64_t truncated(float value) {
    return ToInt(value);
}

} // namespace

void Faction::ApplyTransaction(std::int64_t creditsValue, FactionTransactionType transactionType, Faction* otherFaction,
                               Unit* location, const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass) {
    // Summed in 64 bits and held within the range a saved balance can carry, so that a large income can neither
    // wrap to a negative sum (which the floor would turn into 0, losing every credit) nor pass what loads back.
    // The setter floors a shortfall at 0.
    const std::int64_t sum = credits + std::clamp(creditsValue, -MaxCredits, MaxCredits);
    SetCredits(std::min(sum, MaxCredits));
    FactionTransaction transaction;
    transaction.TransactionType = transactionType;
    // The requested amount is recorded even when the balance could not cover it: paying 500 from
    // 300 logs a value of -500 beside a balance of 0.
    transaction.Value = creditsValue;
    // Read after SetCredits, so it is the balance after the floor and the cap.
    transaction.CurrentBalance = credits;
    transaction.Location = location;
    transaction.OtherFaction = otherFaction;
    transaction.RelatedCargoClass = const_cast<CargoClass*>(relatedCargoClass);
    transaction.RelatedUnitClass = const_cast<UnitClass*>(relatedUnitClass);
    // The newest entry goes to the front, so that the resize below cuts off the oldest ones.
    recentTransactions.insert(recentTransactions.begin(), std::move(transaction));

    const GameController* controller = GameController::GetInstance().Get();
    // Without a controller or its settings, the default of a freshly built GameSettings sets the
    // limit. A negative limit counts as 0 and keeps no history.
    const int limit = controller && controller->gameSettings
                          ? controller->gameSettings->NumberOfFactionTransactionsHistory
                          : GameSettings().NumberOfFactionTransactionsHistory;
    if (std::ssize(recentTransactions) > std::max(limit, 0))
        recentTransactions.resize(static_cast<std::size_t>(std::max(limit, 0)));
    lastTransactionTime = static_cast<float>(Time::Now());
}

void Faction::RegisterNormalTradeWithFaction(Unit* tradeStation, Faction* otherFaction, float tradeValueToUs,
                                             FactionTransactionType transactionType,
                                             const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass) {
    const bool requireCredits = tradesRequireCredits(engine.Get());
    // Truncated once and used for both sides, so the two bookings mirror each other: 250.7 books
    // 250 here and -250 at the counterpart.
    const std::int64_t value = truncated(tradeValueToUs);
    // A player faction's account moves even in a world where AI trades are free; the same test is
    // made separately for the counterpart below.
    if (requireCredits || IsPlayerFaction())
        ApplyTransaction(value, transactionType, otherFaction, tradeStation, relatedCargoClass, relatedUnitClass);
    if (!otherFaction || otherFaction == this)
        return;
    // Equipment and deployable kits change hands without the counterpart's account seeing it.
    const bool booksOtherSide =
        !relatedCargoClass || (!relatedCargoClass->IsDeployable && !relatedCargoClass->IsEquipment);
    if ((requireCredits || otherFaction->IsPlayerFaction()) && booksOtherSide)
        otherFaction->ApplyTransaction(-value, transactionType, this, tradeStation, relatedCargoClass,
                                       relatedUnitClass);
    // Called on the counterpart with this faction as the argument, which changes this faction's
    // opinion of the counterpart. It happens even when no credits were booked.
    otherFaction->ApplyTradeValueToAttitudes(this, std::abs(tradeValueToUs));
}

void Faction::RegisterTaxedTradeWithFaction(Unit* tradeStation, Faction* otherFaction, float tradeValueToUs,
                                            FactionTransactionType transactionType, const CargoClass* relatedCargoClass,
                                            const UnitClass* relatedUnitClass) {
    if (tradesRequireCredits(engine.Get()) || IsPlayerFaction())
        ApplyTransaction(truncated(tradeValueToUs), transactionType, otherFaction, tradeStation, relatedCargoClass,
                         relatedUnitClass);
    if (!otherFaction || otherFaction == this)
        return;
    // Must live as long as the reference below, which may point into it when the engine supplies
    // no settings.
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& economy = EngineEconomySettings::OfEngine(engine.Get(), fallback);
    const float taxRate = transactionType == FactionTransactionType::ShipPurchase ? economy.StationShipSaleTaxRate
                                                                                  : economy.StationMiscTaxRate;
    // The tax is booked whether or not the world requires credits for AI trades, unlike the trade
    // itself above.
    otherFaction->ProvideTaxFromTransaction(tradeValueToUs, taxRate, this, tradeStation);
    otherFaction->ApplyTradeValueToAttitudes(this, std::abs(tradeValueToUs));
}

void Faction::ProvideTaxFromTransaction(float transactionValue, float taxRate, Faction* otherFaction,
                                        Unit* tradeLocation) {
    // Tax is taken on the magnitude, so a sale and a purchase of the same size bring the same
    // amount. At a rate of 0.05, a value of 1000 gives 50, while 10 gives 0.5, which truncates to
    // 0 and books nothing.
    const std::int64_t tax = truncated(std::abs(transactionValue) * taxRate);
    if (tax > 0)
        ApplyTransaction(tax, FactionTransactionType::Tax, otherFaction, tradeLocation, nullptr, nullptr);
}

void Faction::ApplyTradeValueToAttitudes(Faction* otherFaction, float tradeValue) {
    if (!otherFaction)
        return;
    // The rate comes from this faction's settings, although the opinion that changes is the other
    // faction's. At a rate of 0.1 per million, a trade of 500000 gives 0.05.
    const float change = std::abs(tradeValue / 1000000.0f) * GetFactionSettings().TradeOpinionChangePerMillionCr;
    // The rollover of 1 replaces the scale from the settings, so the full change is passed on to
    // third factions.
    otherFaction->ChangeAttitudeWithAffectOthers(*this, change, 1);
}

bool Faction::WillBuyCargoType(const CargoClass& cargoClass) const {
    (void)cargoClass;
    return true;
}

// Illegal goods need the faction's consent to such trade; the restricted list then bars legal and
// illegal goods alike, matching the very same class object.
bool Faction::WillTradeCargoType(const CargoClass& cargoClass) const {
    if (!cargoClass.Legal && !TradeIllegalGoods)
        return false;
    return std::none_of(RestrictedTradeGoods.begin(), RestrictedTradeGoods.end(),
                        [&](const Ref<CargoClass>& restricted) { return restricted.Get() == &cargoClass; });
}

float Faction::MarkupPriceMultiplier(TradeType tradeType, float priceMultiplier) const {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& economy = EngineEconomySettings::OfEngine(engine.Get(), fallback);
    if (!economy.ApplyTraderMarkup)
        return priceMultiplier;
    // Greed picks the point between the two limits: with limits 0.1 and 0.3, a greed of 0.5 gives
    // a markup of 0.2.
    const float markup = Lerp(economy.TraderMarkupLower, economy.TraderMarkupUpper, Greed);
    // The trade type's numeric value sets the direction of the markup, so renumbering that enum
    // would change prices.
    return priceMultiplier - static_cast<float>(tradeType) * markup;
}

float Faction::GetMarkedUpPrice(TradeType tradeType, float price) const {
    return Round(price * MarkupPriceMultiplier(tradeType, 1));
}

float Faction::GetMarkedUpPriceAfterOpinionChange(TradeType tradeType, float price, const Faction* otherTrader) const {
    // Trade within the faction carries neither markup nor opinion, just the rounding.
    if (otherTrader == this)
        return Round(price);
    const float multiplier =
        ApplyFactionOpinionToPriceMultiplier(tradeType, otherTrader, MarkupPriceMultiplier(tradeType, 1));
    return Round(price * multiplier);
}

float Faction::GetMarkedUpPriceOf(const Faction* faction, TradeType tradeType, float price,
                                  const Faction* otherTrader) {
    // Without a faction the price comes back as given, not even rounded.
    return faction ? faction->GetMarkedUpPriceAfterOpinionChange(tradeType, price, otherTrader) : price;
}

float Faction::ApplyFactionOpinionToPriceMultiplier(TradeType tradeType, const Faction* otherTrader,
                                                    float priceMultiplier) const {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& economy = EngineEconomySettings::OfEngine(engine.Get(), fallback);
    if (!otherTrader || otherTrader == this || !economy.ApplyGoodRelationsMarkup)
        return priceMultiplier;
    // The opinion's change is added to the multiplier, not multiplied in. The floor of 0 keeps a
    // strong opinion from turning the price negative.
    return std::max(priceMultiplier + GetOpinionPriceMultiplierChange(tradeType, otherTrader, economy), 0.0f);
}

float Faction::GetOpinionPriceMultiplierChange(TradeType tradeType, const Faction* otherTrader,
                                               const EngineEconomySettings& settings) const {
    return GetOpinionPriceMultiplierChange(tradeType, settings, otherTrader ? GetOpinion(*otherTrader) : 0);
}

float Faction::GetOpinionPriceMultiplierChange(TradeType tradeType, const EngineEconomySettings& settings,
                                               float opinion) {
    // The power is taken of the magnitude and the sign put back, so that any power stays defined for a negative
    // opinion; for even whole powers (the default 2) this is the opinion's power with the opinion's sign.
    const float magnitude = std::pow(std::abs(opinion), settings.CargoGoodOpinionPower);
    // Liking lowers the price when selling and raises it when buying. With opinion -0.5, power 2
    // and multiplier 0.2, the magnitude is 0.25 and the change is 0.05: added to the multiplier
    // for Sell, taken off it for Buy.
    const float direction = tradeType == TradeType::Sell ? -1.0f : 1.0f;
    const float change = magnitude * Sign(opinion) * direction * settings.CargoGoodOpinionMultiplier;
    // A negative power at opinion 0 would give an infinite change.
    return std::isfinite(change) ? change : 0;
}

} // namespace gatewake
