/*
 * Decides whether an AI faction trades a cargo, at what price and up to what quantity. The sell
 * and buy entry points differ only in the trade direction they pass to willTrade, which asks the
 * faction first, then the rule for its type, and prices the cargo last. Ammunition is the one case
 * with a quantity limit, worked out from the unit's turrets and hold. No state is kept between
 * calls.
 */
#include "game/factions/ai/FactionAICargoBuySellCheck.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"

namespace gatewake {

namespace {

/// Share of a unit's hold that an AI faction fills with ammunition it buys.
constexpr float equipmentHoldShare = 0.25f;

} // namespace

std::optional<FactionAICargoBuySellCheck::Offer>
FactionAICargoBuySellCheck::FactionWillSellItem(const FactionAIBase& factionAI, const Unit& unit,
                                                const CargoClass& cargoClass, const Faction* otherFaction) {
    return willTrade(factionAI, unit, cargoClass, otherFaction, TradeType::Sell);
}

std::optional<FactionAICargoBuySellCheck::Offer>
FactionAICargoBuySellCheck::FactionWillBuyItem(const FactionAIBase& factionAI, const Unit& unit,
                                               const CargoClass& cargoClass, const Faction* otherFaction) {
    return willTrade(factionAI, unit, cargoClass, otherFaction, TradeType::Buy);
}

std::optional<FactionAICargoBuySellCheck::Offer>
FactionAICargoBuySellCheck::willTrade(const FactionAIBase& factionAI, const Unit& unit, const CargoClass& cargoClass,
                                      const Faction* otherFaction, TradeType tradeType) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction || !faction->WillTradeCargoType(cargoClass))
        return std::nullopt;
    Offer offer;
    // The limit is written straight into the offer; it stays empty when the trade is unlimited.
    if (!WillFactionTradeItem(factionAI, unit, cargoClass, tradeType, offer.MaxQuantity))
        return std::nullopt;
    offer.Price = GetCargoPrice(factionAI, cargoClass, otherFaction, tradeType);
    return offer;
}

bool FactionAICargoBuySellCheck::WillFactionTradeItem(const FactionAIBase& factionAI, const Unit& unit,
                                                      const CargoClass& cargoClass, TradeType tradeType,
                                                      std::optional<int>& maxQuantity) {
    // Cleared first so that a value left by an earlier call cannot pass for a limit on an
    // unlimited trade.
    maxQuantity.reset();
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return false;
    const FactionType type = faction->factionType;
    // These faction types trade in both directions without a limit. A scavenger takes any cargo
    // here, while a miner with cargo that is not ore falls through to the equipment rule below.
    if ((type == FactionType::Trader && cargoClass.IsTraded) || type == FactionType::Scavenger ||
        (type == FactionType::Miner && cargoClass.IsOre))
        return true;
    // Equipment is only ever bought under this rule; a sale that reaches this point is refused.
    if (tradeType == TradeType::Buy && cargoClass.IsEquipment)
        return WillFactionBuyEquipment(unit, cargoClass, maxQuantity);
    return false;
}

int FactionAICargoBuySellCheck::GetCargoPrice(const FactionAIBase& factionAI, const CargoClass& cargoClass,
                                              const Faction* otherFaction, TradeType tradeType) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return 0;
    return ToInt(
        faction->GetMarkedUpPriceAfterOpinionChange(tradeType, static_cast<float>(cargoClass.BasePrice), otherFaction));
}

bool FactionAICargoBuySellCheck::WillFactionBuyEquipment(const Unit& unit, const CargoClass& cargoClass,
                                                         std::optional<int>& maxQuantity) {
    maxQuantity.reset();
    const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent();
    // A volume of zero or less is refused here because the volume is the divisor below.
    if (!bay || !UnitCanUseEquipment(unit, cargoClass) || cargoClass.Volume <= 0)
        return false;
    const float allowance = Round(bay->GetCapacity() * equipmentHoldShare);
    const float carried = bay->GetEquipmentUsage();
    // Stopping at the allowance keeps the quantity from going negative.
    if (allowance <= carried)
        return false;
    // With a capacity of 200 the allowance is 50; if 20 is already carried and one item takes 3,
    // the limit is (50 - 20) / 3 = 10.
    maxQuantity = ToInt((allowance - carried) / cargoClass.Volume);
    return true;
}

bool FactionAICargoBuySellCheck::UnitCanUseEquipment(const Unit& unit, const CargoClass& cargoClass) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return false;
    // One matching turret is enough. Empty slots and turrets that are not projectile turrets are
    // passed over.
    for (const Ref<TurretComponent>& turret : holder->Turrets) {
        const Ref<ProjectileTurretComponent> projectile = turret ? turret.As<ProjectileTurretComponent>() : nullptr;
        if (projectile && projectile->CanUseCargoClass(cargoClass))
            return true;
    }
    return false;
}

} // namespace gatewake
