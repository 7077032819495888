#pragma once

#include <optional>

namespace gatewake {

class CargoClass;
class Faction;
class Unit;

/// The rules and the act of a cargo trade between the player's unit and the station it is docked at: prices, the
/// largest quantities either side can carry and pay for, and the trade itself, which moves the cargo and books the
/// credits with the engine. Quantities are whole units, prices whole credits per unit.
class CargoTradeHelper {
public:
    /// What a station with an unlimited supply of a class counts as holding.
    static constexpr int UnlimitedStockQuantity = 999;

    /// 0 without a unit or a cargo bay.
    static int GetUnitQuantity(const Unit* unit, const CargoClass& cargoClass);
    /// How many more units fit; 0 without a unit or a cargo bay.
    static int GetUnitFreeSpaceFor(const Unit* unit, const CargoClass& cargoClass);
    /// False for a dock unit without a trader.
    static bool DockHasInfiniteOfCurrentCargoClass(const Unit& dockUnit, const CargoClass& cargoClass);

    /// What the player pays per unit for `quantity` units; none when the station does not sell the class.
    static std::optional<int> GetBuyPrice(const Faction* playerFaction, const Unit& dockUnit,
                                          const CargoClass& cargoClass, int quantity = 1);
    /// What the player receives per unit for `quantity` units; none when the station does not buy them.
    static std::optional<int> GetSellPrice(const Faction* playerFaction, const Unit& dockUnit,
                                           const CargoClass& cargoClass, int quantity = 1);

    /// Limited by the station's stock, the player unit's free space and its faction's credits.
    static int GetMaxBuyable(const Unit& playerUnit, const Unit& dockUnit, const CargoClass& cargoClass);
    /// Limited by the player unit's holding, the station's free space and its owner's credits.
    static int GetMaxSellable(const Unit& playerUnit, const Unit& dockUnit, const CargoClass& cargoClass);
    /// The station's stock capped by the player unit's free space, whatever anyone can pay; 0 without a price.
    static int GetMaxPlayerQuantityIgnoreCredits(const Unit& playerUnit, const Unit& dockUnit,
                                                 const CargoClass& cargoClass);

    /// True when a trade happened.
    static bool BuyMax(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass);
    /// True when a trade happened.
    static bool SellMax(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass);

    /// Moves `quantity` to the player unit (negative: from it) and books `costToPlayer` (negative: the player is
    /// paid) as an untaxed trade with the station's faction.
    static void DoTransferToPlayerAndExchangeCredits(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass,
                                                     int quantity, int costToPlayer);
    /// Moves the cargo only. The caller has checked both holds, so neither side refuses what the other gives up.
    static void DoTransferToPlayer(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass, int quantity);

private:
    /// The largest sale up to `quantity` that the payer can pay for at the unit price of that quantity.
    static int fitSaleToCredits(const Faction* playerFaction, const Faction& payer, const Unit& dockUnit,
                                const CargoClass& cargoClass, int quantity);
};

} // namespace gatewake
