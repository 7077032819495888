#include "game/economy/trade/ComponentTradeHelper.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/util/maths/Maths.h"

namespace gatewake {

namespace {

/// The faction's own price for the trade, or the bare value when no faction takes part.
float markedUp(const Faction* faction, TradeType tradeType, float value, const Faction* otherFaction) {
    return faction ? faction->GetMarkedUpPriceAfterOpinionChange(tradeType, value, otherFaction) : value;
}

} // namespace

int ComponentTradeHelper::GetComponentSaleCost(EngineWQD& engine, const ComponentClass& componentClass,
                                               const Faction* sellerFaction, const Faction* buyerFaction) {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(&engine, fallback);
    const float value = componentClass.GetActualCost() * ec.EquipmentCostMultiplier;
    return Maths::RoundUpToInt(markedUp(sellerFaction, TradeType::Sell, value, buyerFaction), PriceRounding);
}

int ComponentTradeHelper::GetComponentBuyCost(EngineWQD& engine, const ComponentBase& component,
                                              const Faction* sellerFaction, const Faction* buyerFaction) {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(&engine, fallback);
    const float value = component.CalculateMoneyValue() * ec.EquipmentCostMultiplier;
    return Maths::RoundUpToInt(markedUp(buyerFaction, TradeType::Buy, value, sellerFaction), PriceRounding);
}

} // namespace gatewake
