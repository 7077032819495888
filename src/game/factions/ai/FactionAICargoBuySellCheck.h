#pragma once

#include "game/economy/trade/TradeType.h"

#include <optional>

namespace gatewake {

class CargoClass;
class Faction;
class FactionAIBase;
class Unit;

/// Whether an AI faction's unit buys or sells a cargo to another faction, at what price and how much. "Sell" and
/// "buy" are from the AI faction's side.
class FactionAICargoBuySellCheck {
public:
    /// A price and, when limited, a largest quantity; none when the faction will not trade.
    struct Offer {
        int Price = 0;
        std::optional<int> MaxQuantity;
    };

    static std::optional<Offer> FactionWillSellItem(const FactionAIBase& factionAI, const Unit& unit,
                                                    const CargoClass& cargoClass, const Faction* otherFaction);
    static std::optional<Offer> FactionWillBuyItem(const FactionAIBase& factionAI, const Unit& unit,
                                                   const CargoClass& cargoClass, const Faction* otherFaction);
    /// False, or true with the limit when there is one.
    static bool WillFactionTradeItem(const FactionAIBase& factionAI, const Unit& unit, const CargoClass& cargoClass,
                                     TradeType tradeType, std::optional<int>& maxQuantity);
    static int GetCargoPrice(const FactionAIBase& factionAI, const CargoClass& cargoClass, const Faction* otherFaction,
                             TradeType tradeType);
    /// Ammunition for its own projectile turrets, up to a quarter of its hold.
    static bool WillFactionBuyEquipment(const Unit& unit, const CargoClass& cargoClass,
                                        std::optional<int>& maxQuantity);
    static bool UnitCanUseEquipment(const Unit& unit, const CargoClass& cargoClass);
    static std::optional<int> GetRequiredCountOFEquipment(const Unit&) { return std::nullopt; }

private:
    static std::optional<Offer> willTrade(const FactionAIBase& factionAI, const Unit& unit,
                                          const CargoClass& cargoClass, const Faction* otherFaction,
                                          TradeType tradeType);
};

} // namespace gatewake
