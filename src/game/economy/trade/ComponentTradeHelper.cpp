/*
 * Turns a component's value into a dealer's price: scaled by the economy's equipment multiplier,
 * marked up by the dealer's faction, then rounded up to the price step. The two directions differ
 * in the source of the value and in which faction is the dealer.
 */
#include "game/economy/trade/ComponentTradeHelper.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/util/maths/Maths.h"

namespace gatewake {

int ComponentTradeHelper::GetComponentSaleCost(EngineWQD& engine, const ComponentClass& componentClass,
                                               const Faction* sellerFaction, const Faction* buyerFaction) {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(&engine, fallback);
    const float value = componentClass.GetActualCost() * ec.EquipmentCostMultiplier;
    // The seller is the dealer here. A marked-up price of 1001 becomes 1025, while 1000 stays as
    // it is.
    return Maths::RoundUpToInt(Faction::GetMarkedUpPriceOf(sellerFaction, TradeType::Sell, value, buyerFaction),
                               PriceRounding);
}

int ComponentTradeHelper::GetComponentBuyCost(EngineWQD& engine, const ComponentBase& component,
                                              const Faction* sellerFaction, const Faction* buyerFaction) {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(&engine, fallback);
    const float value = component.CalculateMoneyValue() * ec.EquipmentCostMultiplier;
    // The dealer is now the buyer, so the factions swap places; rounding up favours the one who
    // sells.
    return Maths::RoundUpToInt(Faction::GetMarkedUpPriceOf(buyerFaction, TradeType::Buy, value, sellerFaction),
                               PriceRounding);
}

} // namespace gatewake
