/*
 * Works out what the player's unit can trade with a station and carries the trade out. Holdings
 * and free space come from the cargo bays and prices from the station's trader; the maximum
 * methods combine them with the paying faction's credits. `BuyMax` and `SellMax` take such a
 * maximum, ask for the price at that quantity and pass both on to the transfer. The transfer
 * methods move cargo and credits without checking limits, so a caller must have done that first.
 * Throughout, a positive quantity moves towards the player and a positive cost is paid by the
 * player.
 */
#include "ui/station/trade/CargoTradeHelper.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"

#include <algorithm>
#include <cstdint>

namespace gatewake {

namespace {

// Null when the unit has no component holder or the holder has no trader; the price methods turn
// that into "no price".
Ref<CargoTrader> traderOf(const Unit& dockUnit) {
    const Ref<UnitComponentHolder> holder = dockUnit.GetComponents();
    return holder ? holder->GetUnitTrader() : nullptr;
}

// Prefers the engine of the unit's own faction and falls back to the global instance, so a unit
// without a faction can still be served.
Ref<EngineWQD> engineOf(const Unit& playerUnit) {
    const Ref<Faction> faction = playerUnit.GetFaction();
    const Ref<EngineWQD> engine = faction ? faction->GetEngine() : nullptr;
    return engine ? engine : EngineWQD::GetInstance();
}

// The limits are applied before the cast, so the narrowing sees a value between 0 and
// `MaxCredits`; a negative amount becomes 0.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, Faction::MaxCredits));
}

} // namespace

int CargoTradeHelper::GetUnitQuantity(const Unit* unit, const CargoClass& cargoClass) {
    const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
    return bay ? bay->GetCountOf(cargoClass) : 0;
}

int CargoTradeHelper::GetUnitFreeSpaceFor(const Unit* unit, const CargoClass& cargoClass) {
    const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
    return bay ? bay->GetFreeSpaceFor(cargoClass) : 0;
}

bool CargoTradeHelper::DockHasInfiniteOfCurrentCargoClass(const Unit& dockUnit, const CargoClass& cargoClass) {
    const Ref<CargoTrader> trader = traderOf(dockUnit);
    return trader && trader->HasInfiniteOf(cargoClass);
}

// The sides swap here: what the player buys the station sells, so the trader is asked for its sell
// price.
std::optional<int> CargoTradeHelper::GetBuyPrice(const Faction* playerFaction, const Unit& dockUnit,
                                                 const CargoClass& cargoClass, int quantity) {
    const Ref<CargoTrader> trader = traderOf(dockUnit);
    if (!trader)
        return std::nullopt;
    return trader->GetSellPrice(cargoClass, playerFaction, quantity);
}

// The mirror of `GetBuyPrice`: the player's sale is the station's purchase, so the trader's buy
// price applies.
std::optional<int> CargoTradeHelper::GetSellPrice(const Faction* playerFaction, const Unit& dockUnit,
                                                  const CargoClass& cargoClass, int quantity) {
    const Ref<CargoTrader> trader = traderOf(dockUnit);
    if (!trader)
        return std::nullopt;
    return trader->GetBuyPrice(cargoClass, playerFaction, quantity);
}

// Takes the smallest of three limits. With room for 40, a stock of 25, 1000 credits and a price of
// 60, the goods allow 25 but the credits pay for 1000 / 60 = 16, so the result is 16.
int CargoTradeHelper::GetMaxBuyable(const Unit& playerUnit, const Unit& dockUnit, const CargoClass& cargoClass) {
    int quantity = GetUnitFreeSpaceFor(&playerUnit, cargoClass);
    if (!DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass))
        quantity = std::min(quantity, GetUnitQuantity(&dockUnit, cargoClass));
    if (quantity <= 0)
        return 0;
    const Faction* playerFaction = playerUnit.GetFaction().Get();
    const std::optional<int> unitPrice = GetBuyPrice(playerFaction, dockUnit, cargoClass, 1);
    if (!unitPrice)
        return 0;
    // Comes before the credit limit because a price of 0 would divide by zero, and goods that cost
    // nothing need no faction to pay for them.
    if (*unitPrice < 1)
        return quantity;
    if (!playerFaction)
        return 0;
    // The station asks the same per unit whatever the quantity (its price follows its stock before the sale), so the
    // price of one unit is the price of the whole purchase.
    return static_cast<int>(std::min<std::int64_t>(quantity, playerFaction->GetCredits() / *unitPrice));
}

// Finds a first limit from cargo and credits, then lets `fitSaleToCredits` correct it. The
// correction is needed because the price is asked for the full quantity, while the smaller sale
// that remains may fetch more per unit.
int CargoTradeHelper::GetMaxSellable(const Unit& playerUnit, const Unit& dockUnit, const CargoClass& cargoClass) {
    int quantity = GetUnitQuantity(&playerUnit, cargoClass);
    if (!DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass))
        quantity = std::min(quantity, GetUnitFreeSpaceFor(&dockUnit, cargoClass));
    if (quantity <= 0)
        return 0;
    const Faction* playerFaction = playerUnit.GetFaction().Get();
    const std::optional<int> price = GetSellPrice(playerFaction, dockUnit, cargoClass, quantity);
    const Ref<Faction> stationFaction = dockUnit.GetFaction();
    if (!price || !stationFaction)
        return 0;
    // A class worth nothing costs the station nothing, so its owner's credits do not limit it.
    if (*price < 1)
        return quantity;
    quantity = static_cast<int>(std::min<std::int64_t>(quantity, stationFaction->GetCredits() / *price));
    return fitSaleToCredits(playerFaction, *stationFaction, dockUnit, cargoClass, quantity);
}

// Suppose 400 credits and a start of 50 units at 10 each: 500 is too much, and 400 / 10 gives 40.
// At 40 the price is 11, so 440 is still too much and 400 / 11 gives 36. At 36 and still 11 the
// sale costs 396, which fits.
int CargoTradeHelper::fitSaleToCredits(const Faction* playerFaction, const Faction& payer, const Unit& dockUnit,
                                       const CargoClass& cargoClass, int quantity) {
    // The station pays less a unit the more it takes in, so a smaller sale fetches more a unit. Shrink the quantity
    // until the station can pay for it at its own price, or its owner would be charged beyond what it has and the
    // clamp at zero would make money out of nothing.
    const std::int64_t credits = payer.GetCredits();
    while (quantity > 0) {
        const std::optional<int> price = GetSellPrice(playerFaction, dockUnit, cargoClass, quantity);
        // The product is formed in 64 bits, so a large quantity at a high price cannot overflow
        // before the comparison.
        if (price && static_cast<std::int64_t>(quantity) * *price <= credits)
            return quantity;
        const int affordable = price && *price >= 1 ? clampToInt(credits / *price) : quantity - 1;
        // Going down by at least one each round guarantees that the loop ends, even when the
        // affordable amount equals the quantity just refused.
        quantity = std::min(quantity - 1, affordable);
    }
    return 0;
}

int CargoTradeHelper::GetMaxPlayerQuantityIgnoreCredits(const Unit& playerUnit, const Unit& dockUnit,
                                                        const CargoClass& cargoClass) {
    // The price serves here just as a test of whether the station sells the class; its amount is
    // not used.
    if (!GetBuyPrice(playerUnit.GetFaction().Get(), dockUnit, cargoClass, 1))
        return 0;
    const int stock = DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass) ? UnlimitedStockQuantity
                                                                               : GetUnitQuantity(&dockUnit, cargoClass);
    return std::min(stock, GetUnitFreeSpaceFor(&playerUnit, cargoClass));
}

bool CargoTradeHelper::BuyMax(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass) {
    const int quantity = GetMaxBuyable(playerUnit, dockUnit, cargoClass);
    if (quantity <= 0)
        return false;
    // Asked again for the final quantity, since the price can depend on how much is traded.
    const std::optional<int> price = GetBuyPrice(playerUnit.GetFaction().Get(), dockUnit, cargoClass, quantity);
    if (!price)
        return false;
    DoTransferToPlayerAndExchangeCredits(playerUnit, dockUnit, cargoClass, quantity, quantity * *price);
    return true;
}

bool CargoTradeHelper::SellMax(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass) {
    const int quantity = GetMaxSellable(playerUnit, dockUnit, cargoClass);
    if (quantity <= 0)
        return false;
    const std::optional<int> price = GetSellPrice(playerUnit.GetFaction().Get(), dockUnit, cargoClass, quantity);
    if (!price)
        return false;
    // Both values are negative for a sale: 36 units at 11 pass -36 and -396, and the booking below
    // turns the cost into +396 for the player.
    DoTransferToPlayerAndExchangeCredits(playerUnit, dockUnit, cargoClass, -quantity, -quantity * *price);
    return true;
}

// Moves the cargo first and books the credits second. The cost is negated because the engine is
// given the player's gain, not the player's expense.
void CargoTradeHelper::DoTransferToPlayerAndExchangeCredits(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass,
                                                            int quantity, int costToPlayer) {
    DoTransferToPlayer(playerUnit, dockUnit, cargoClass, quantity);
    if (const Ref<EngineWQD> engine = engineOf(playerUnit))
        engine->RegisterPlayerTrade(dockUnit, static_cast<float>(-costToPlayer), FactionTransactionType::Trade,
                                    &cargoClass, nullptr);
}

void CargoTradeHelper::DoTransferToPlayer(Unit& playerUnit, Unit& dockUnit, CargoClass& cargoClass, int quantity) {
    if (const Ref<EngineWQD> engine = engineOf(playerUnit))
        engine->TransferToPlayerCargoWithMsg(playerUnit, cargoClass, quantity, true);
    // An unlimited supply is not counted, so the station's hold stays as it is for both purchases
    // and sales.
    if (DockHasInfiniteOfCurrentCargoClass(dockUnit, cargoClass))
        return;
    // The trade's checks have already measured the station's hold; a refusal here would lose the cargo that has
    // just left the ship.
    if (const Ref<CargoBayComponent> bay = dockUnit.GetCargoBayComponent())
        bay->AddToCargo(cargoClass, -quantity, true);
}

} // namespace gatewake
