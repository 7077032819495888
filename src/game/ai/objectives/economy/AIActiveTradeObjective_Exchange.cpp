/*
 * Moves the cargo and books the credits for a docked group. Buying takes the least of stock, room
 * and funds, splits it into a share for each ship, books one payment for the total and then fills
 * the holds. Selling has CanSellCargo judge the whole load once, then books and moves it ship by
 * ship. Both book before they move, so the checks ahead of the booking have to cover whatever
 * could make the move fail. Trades within one faction move cargo without a booking.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace gatewake {

namespace {

// The largest int, so that it drops out of the std::min in GetMaxPurchasableCargo and leaves stock
// and room to decide.
constexpr int NoLimit = INT_MAX;

/// Whether trades of this faction move credits: the world may let AI factions trade for free.
bool tradeRequiresCredits(const Faction* faction, const EngineWQD* engine) {
    if (faction && faction->IsPlayerFaction())
        return true;
    // With no engine or no world to ask, credits are required, so a missing link does not make
    // trades free.
    const WorldBase* world = engine ? engine->world.Get() : nullptr;
    return !world || world->AITradePurchaseRequiresCredits;
}

// CanSellCargo is static and has no engine member to use, so it reaches the engine through the
// dock unit's components.
EngineWQD* engineOfUnit(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->GetEngine().Get() : nullptr;
}

} // namespace

// ---- Buying ----

std::optional<int> AIActiveTradeObjective::GetBuyPrice(const CargoTrader& trader) const {
    if (!tradeRoute || !tradeRoute->cargoClass)
        return std::nullopt;
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    // The trader's sell price is the group's buy price. It is asked for a single unit, and
    // BuyMaxCargo multiplies it by the total.
    return trader.GetSellPrice(*tradeRoute->cargoClass, faction, 1);
}

int AIActiveTradeObjective::GetAffordableCargoCount(const CargoTrader& trader) const {
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    // Tested before the price, so a faction that trades for free is not limited here even when the
    // trader quotes nothing; BuyMaxCargo still needs a quote.
    if (!tradeRequiresCredits(faction, engine.Get()))
        return NoLimit;
    const std::optional<int> price = GetBuyPrice(trader);
    if (!price)
        return 0;
    // A price of zero sets no limit, and leaving here also keeps the division below from dividing
    // by zero.
    if (*price <= 0)
        return NoLimit;
    const std::int64_t credits = faction ? faction->GetCredits() : 0;
    // 1000 credits at 300 each buy 3 units. A negative balance is raised to 0. The clamp runs in
    // 64 bits before the cast, because 5,000,000,000 credits at a price of 1 would not fit an int.
    return static_cast<int>(std::clamp<std::int64_t>(credits / *price, 0, NoLimit));
}

// The class passed in must be the route's own: stock and price are read for the route's class, and
// only the room is read for the argument.
int AIActiveTradeObjective::GetMaxPurchasableCargo(const CargoClass& cargoClass, const CargoTrader& trader) const {
    if (!tradeRoute || !tradeRoute->cargoClass || !GetGroup())
        return 0;
    const int stock = trader.GetCargoCountOf(*tradeRoute->cargoClass);
    const int room = GetGroup()->GetTotalCapacityForCargoCount(cargoClass);
    // For example, a stock of 40, room for 25 and funds for 30 give 25.
    return std::min({stock, room, GetAffordableCargoCount(trader)});
}

bool AIActiveTradeObjective::CanBuy() const {
    if (!tradeRoute || !tradeRoute->cargoClass || !tradeRoute->BuyLocation)
        return false;
    const CargoClass& cargoClass = *tradeRoute->cargoClass;
    const int quantity = GetMaxPurchasableCargo(cargoClass, *tradeRoute->BuyLocation);
    const int minQuantity = GetTradeObjective() ? GetTradeObjective()->MinBuyQuantity : 1;
    // The test for at least 1 still matters when MinBuyQuantity is 0, as an empty purchase would
    // otherwise pass that part. The last test adds the minimum share of the group's hold.
    return quantity >= 1 && quantity >= minQuantity && QuantityFulfilsMinOrder(cargoClass, quantity);
}

void AIActiveTradeObjective::BuyMaxCargo() {
    if (!tradeRoute || !tradeRoute->BuyLocation || !tradeRoute->cargoClass || !GetGroup())
        return;
    CargoTrader& trader = *tradeRoute->BuyLocation;
    CargoClass& cargoClass = *tradeRoute->cargoClass;
    const Ref<Unit> dockUnit = trader.GetUnit();
    if (!dockUnit)
        return;
    // Worked out afresh rather than taken from CanBuy, so this method also holds when called on
    // its own.
    int remaining = GetMaxPurchasableCargo(cargoClass, trader);
    if (remaining < 1)
        return;
    const std::optional<int> price = GetBuyPrice(trader);
    if (!price)
        return;
    // Plan the hand-out first, so that only what really fits and is in stock is paid for.
    const Ref<CargoBayComponent> stationBay = dockUnit->GetCargoBayComponent();
    const bool infinite = trader.HasInfiniteOf(cargoClass);
    // ExchangeCargo takes the goods out of the station's hold, so the plan may not exceed what
    // lies there, whatever count the trader gave. A station without a hold yields 0, and nothing
    // is booked.
    if (!infinite)
        remaining = std::min(remaining, stationBay ? stationBay->GetCountOf(cargoClass) : 0);
    std::vector<std::pair<Ref<Unit>, int>> shares;
    int total = 0;
    for (const Ref<AIUnitController>& pilot : GetGroup()->GetControllers()) {
        if (remaining <= 0)
            break;
        const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : Ref<Unit>();
        const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>();
        if (!bay)
            continue;
        // Ships are filled in controller order. With 30 units to hand out and free room of 20, 0
        // and 15, the shares are 20, none and 10.
        const int share = std::min(remaining, bay->GetFreeSpaceFor(cargoClass));
        if (share <= 0)
            continue;
        shares.emplace_back(unit, share);
        total += share;
        remaining -= share;
    }
    if (total <= 0)
        return;
    Faction* faction = GetGroup()->GetFaction().Get();
    Faction* stationFaction = dockUnit->GetFaction().Get();
    // The amount is negative because the group pays: 30 units at 12 book -360. SellCargo books its
    // income with a positive sign.
    if (faction && faction != stationFaction)
        faction->RegisterNormalTradeWithFaction(dockUnit.Get(), stationFaction,
                                                -static_cast<float>(*price) * static_cast<float>(total),
                                                FactionTransactionType::Trade, &cargoClass, nullptr);
    for (const auto& [unit, share] : shares) {
        // Endless stock is created in the ship's hold without touching the station's. Limited
        // stock is moved, and the negative count makes the dock the giving side.
        if (infinite)
            unit->GetCargoBayComponent()->AddToCargo(cargoClass, share);
        else
            ExchangeCargo(*unit, *dockUnit, cargoClass, -share);
    }
}

// ---- Selling ----

bool AIActiveTradeObjective::SellAllCargoIfAble() {
    const Ref<AIGroup> group = GetGroup();
    if (!tradeRoute || !tradeRoute->cargoClass || !group)
        return false;
    // The leader's dock stands for the whole group; CanTrade has already required all ships to be
    // docked at the route's sell station when update calls this.
    const Ref<Unit> leader = group->GetLeaderUnit();
    const Ref<UnitComponentHolder> holder = leader ? leader->GetComponents() : Ref<UnitComponentHolder>();
    const Ref<Unit> dockUnit = holder ? holder->GetDockUnit() : Ref<Unit>();
    if (!dockUnit)
        return false;
    CargoClass& cargoClass = *tradeRoute->cargoClass;
    const int quantity = group->GetCargoCount(cargoClass);
    // Nothing aboard is nothing left to do on this route.
    if (quantity <= 0)
        return true;
    Faction* faction = group->GetFaction().Get();
    // Tests the load of all ships together, so the dock needs room, and where credits count also
    // funds, for everything before the first ship sells.
    if (!CanSellCargo(faction, cargoClass, quantity, tradeRoute->BuyPriceMultiplier, *dockUnit))
        return false;
    int sold = 0;
    for (const Ref<AIUnitController>& pilot : group->GetControllers()) {
        const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : Ref<Unit>();
        const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>();
        if (!bay || bay->GetCountOf(cargoClass) <= 0)
            continue;
        // SellCargo asks for the price again with this ship's count, not the group's, and adds 0
        // when the ship could not sell.
        sold += SellCargoOnUnit(faction, *unit, cargoClass, bay->GetCountOf(cargoClass), *dockUnit);
    }
    // Cargo aboard and nothing sold means no trader or no price: the sale failed.
    return sold > 0;
}

bool AIActiveTradeObjective::CanSellCargo(const Faction* ourFaction, const CargoClass& cargoClass, int quantity,
                                          float buyPriceMultiplier, const Unit& dockUnit) {
    // Room is tested in every case: cargo that the dock cannot take would otherwise be booked and lost.
    const Ref<CargoBayComponent> dockBay = dockUnit.GetCargoBayComponent();
    if (!dockBay || !dockBay->CanChangeCargo(cargoClass, quantity))
        return false;
    const Faction* dockFaction = dockUnit.GetFaction().Get();
    // A dock without a faction, or one whose trades are free, accepts on room alone. SellCargo
    // still needs a trader and a price, so a yes here can end with nothing sold.
    if (!dockFaction || !tradeRequiresCredits(dockFaction, engineOfUnit(dockUnit)))
        return true;
    const Ref<UnitComponentHolder> holder = dockUnit.GetComponents();
    const Ref<CargoTrader> trader = holder ? holder->GetUnitTrader() : Ref<CargoTrader>();
    const std::optional<int> price = trader ? trader->GetBuyPrice(cargoClass, ourFaction, quantity) : std::nullopt;
    if (!price)
        return false;
    // The dock's owner must be able to pay for the full quantity. That product is formed in 64
    // bits: 100,000 units at 30,000 come to 3,000,000,000, which overflows an int.
    return static_cast<float>(*price) > buyPriceMultiplier &&
           dockFaction->GetCredits() >= static_cast<std::int64_t>(quantity) * *price;
}

int AIActiveTradeObjective::SellCargo(Faction* ourFaction, Unit& localUnit, CargoClass& cargoClass, int quantity,
                                      Unit& dockUnit) {
    const Ref<UnitComponentHolder> holder = dockUnit.GetComponents();
    const Ref<CargoTrader> trader = holder ? holder->GetUnitTrader() : Ref<CargoTrader>();
    if (!trader) {
        Log::Error("AIActiveTradeObjective: No UnitTrader");
        return 0;
    }
    const std::optional<int> price = trader->GetBuyPrice(cargoClass, ourFaction, quantity);
    if (!price || quantity <= 0)
        return 0;
    const Ref<CargoBayComponent> localBay = localUnit.GetCargoBayComponent();
    const Ref<CargoBayComponent> dockBay = dockUnit.GetCargoBayComponent();
    // Book nothing that cannot move.
    if (!localBay || localBay->GetCountOf(cargoClass) < quantity || !dockBay ||
        !dockBay->CanChangeCargo(cargoClass, quantity))
        return 0;
    const Ref<Unit> station = trader->GetUnit();
    Faction* stationFaction = station ? station->GetFaction().Get() : nullptr;
    // The credits are booked before the cargo moves, which is why the checks above repeat those of
    // ExchangeCargo. Loosening them could pay for goods that stay aboard.
    if (ourFaction && ourFaction != stationFaction)
        ourFaction->RegisterNormalTradeWithFaction(station.Get(), stationFaction,
                                                   static_cast<float>(quantity) * static_cast<float>(*price),
                                                   FactionTransactionType::Trade, &cargoClass, nullptr);
    // All or nothing: the result is the full quantity or 0, so the caller can add the results up.
    return ExchangeCargo(localUnit, dockUnit, cargoClass, quantity) ? quantity : 0;
}

int AIActiveTradeObjective::SellCargoOnUnit(Faction* faction, Unit& localUnit, CargoClass& cargoClass, int quantity,
                                            Unit& dockUnit) {
    return SellCargo(faction, localUnit, cargoClass, quantity, dockUnit);
}

bool AIActiveTradeObjective::ExchangeCargo(Unit& localUnit, Unit& dockUnit, CargoClass& cargoClass, int units) {
    if (units == 0)
        return false;
    const Ref<CargoBayComponent> localBay = localUnit.GetCargoBayComponent();
    const Ref<CargoBayComponent> dockBay = dockUnit.GetCargoBayComponent();
    if (!localBay || !dockBay)
        return false;
    // The sign picks the direction. With units at -8 the dock gives, the ship receives and amount
    // is 8; from here on only the positive amount is used.
    CargoBayComponent& from = units > 0 ? *localBay : *dockBay;
    CargoBayComponent& to = units > 0 ? *dockBay : *localBay;
    const int amount = units > 0 ? units : -units;
    // Both sides are tested before either changes, so that no cargo is removed that the other side refuses.
    if (from.GetCountOf(cargoClass) < amount || !to.CanChangeCargo(cargoClass, amount))
        return false;
    from.AddToCargo(cargoClass, -amount);
    to.AddToCargo(cargoClass, amount);
    return true;
}

} // namespace gatewake
