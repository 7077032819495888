/*
 * Searches the running game's traders for cargo that one station sells for less than another pays,
 * and keeps the resulting routes sorted by profit per unit. Recalculate empties the shared list
 * and hands each trader to addRoutesFrom, which prices its cargo classes and calls
 * PopulateBestBuySellLocation to find better-paying traders. That search leaves its result in
 * BestLocationCache, which must be read before the next search replaces it. The finished list is
 * static, so a new calculation by one calculator replaces what the others see.
 */
#include "game/economy/trade/TradeRouteCalculator.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/ComponentKind.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(TradeRouteCalculator);

std::vector<TradeRoute> TradeRouteCalculator::tradeRouteCache;

namespace {

// Routes refer to traders of the current game, so the list must not carry over into the next one.
const StaticReset resetRouteCache{[] { TradeRouteCalculator::ClearSharedCache(); }};

/// A range is asked for only with a sector and a jump count of 0 or more; a sector that cannot be reached at all
/// (-1) lies outside any range.
bool outOfRange(const Sector* scene, int maxJumpDistance, const Sector* target) {
    if (maxJumpDistance < 0 || !scene)
        return false;
    if (!target)
        return true;
    // With a limit of 2, distances 0 to 2 pass, while 3 and the unreachable -1 are out.
    const int jumps = scene->GetJumpDistanceTo(*target);
    return jumps < 0 || jumps > maxJumpDistance;
}

/// The station's owner must be neither hostile to the source nor think worse of it than asked.
bool unfriendly(const Unit& unit, const Faction* sourceFaction, float minOpinionFromSource) {
    const Faction* owner = unit.GetFaction().Get();
    // A station without an owner passes, as does every station when no source faction is given.
    if (!sourceFaction || !owner)
        return false;
    // An opinion equal to the minimum still passes, but hostility rules a station out whatever the
    // opinion.
    return owner->IsHostileTo(sourceFaction) || owner->GetOpinion(*sourceFaction) < minOpinionFromSource;
}

} // namespace

std::string TradeRoute::ToString() const {
    return Format("[TradeRoute Cargo: {0} BuyLoc: {1} SellLoc: {2}]", cargoClass, BuyLocation, SellLocation);
}

void TradeRouteCalculator::Start() {
    engine = EngineWQD::GetInstance();
}

void TradeRouteCalculator::ClearSharedCache() {
    tradeRouteCache.clear();
}

// The fallback is not stored, so a calculator that has not started looks the instance up on each
// call.
Ref<EngineWQD> TradeRouteCalculator::engineOrInstance() const {
    return engine ? engine : EngineWQD::GetInstance();
}

// The multiplier is a floor for a Buy search and a ceiling for a Sell search. Results replace
// those of the previous search and stand in reverse trader order, not by price.
void TradeRouteCalculator::PopulateBestBuySellLocation(const CargoClass& cargoClass, TradeType tradeType,
                                                       float minOrMaxPriceMultiplier, const CargoTrader* excludeTrader,
                                                       int minQuantityAtLocation, const Sector* scene,
                                                       int maxJumpDistance, const Faction* sourceFaction,
                                                       float minOpinionFromSource) {
    BestLocationCache.clear();
    const Ref<EngineWQD> running = engineOrInstance();
    if (!running)
        return;
    for (const Ref<CargoTrader>& traderRef : running->Traders) {
        const CargoTrader* trader = traderRef.Get();
        const Unit* unit = trader ? trader->GetUnit().Get() : nullptr;
        if (!unit || !unit->IsValidAndNotDestroyed() || unit->IsUnderConstruction())
            continue;
        if (outOfRange(scene, maxJumpDistance, unit->GetSector().Get()))
            continue;
        if (!unit->GetCargoBayComponent() || unfriendly(*unit, sourceFaction, minOpinionFromSource))
            continue;
        const int count = UnitExtensions::GetCargoCountOf(*unit, cargoClass);
        // The minimum stock does not apply to a Buy search: a trader can buy cargo of which it
        // holds none.
        if ((tradeType != TradeType::Buy && count < minQuantityAtLocation) || trader == excludeTrader)
            continue;
        const std::optional<float> multiplier = trader->GetPriceMultiplier(cargoClass, nullptr, tradeType, 1);
        if (!multiplier)
            continue;
        // Both comparisons are strict, so a trader at exactly the given multiplier, which would
        // yield no profit, is left out.
        const bool beats = (tradeType == TradeType::Buy && *multiplier > minOrMaxPriceMultiplier) ||
                           (tradeType == TradeType::Sell && *multiplier < minOrMaxPriceMultiplier);
        if (!beats)
            continue;
        BestLocationCache.insert(BestLocationCache.begin(),
                                 TradeRouteBestLocation{traderRef, *multiplier * cargoClass.BasePrice, count});
    }
}

// The shared list keeps every route found, even when the output is shorter; an empty output gives
// 0 but still refreshes the list. Without a running engine the list stays empty.
int TradeRouteCalculator::Recalculate(const Sector* scene, int maxJumpDistance, int minVolume,
                                      const Faction* sourceFaction, float minOpinionFromSource, bool ignoreEquipment,
                                      std::span<TradeRoute> outputList) {
    tradeRouteCache.clear();
    const Ref<EngineWQD> running = engineOrInstance();
    if (running) {
        // Copies: the location search below walks the same lists.
        const std::vector<Ref<CargoTrader>> traders = running->Traders;
        for (const Ref<CargoTrader>& trader : traders)
            if (trader)
                addRoutesFrom(*trader, *running, scene, maxJumpDistance, minVolume, sourceFaction, minOpinionFromSource,
                              ignoreEquipment);
    }
    const std::size_t copied = std::min(outputList.size(), tradeRouteCache.size());
    std::copy_n(tradeRouteCache.begin(), copied, outputList.begin());
    return static_cast<int>(copied);
}

void TradeRouteCalculator::addRoutesFrom(CargoTrader& buyLocation, const EngineWQD& running, const Sector* scene,
                                         int maxJumpDistance, int minVolume, const Faction* sourceFaction,
                                         float minOpinionFromSource, bool ignoreEquipment) {
    const Unit* unit = buyLocation.GetUnit().Get();
    const Sector* buySector = unit ? unit->GetSector().Get() : nullptr;
    // The sector is tested here because the jump distances below are measured from it, even when
    // the search has no range limit.
    if (!buySector || unfriendly(*unit, sourceFaction, minOpinionFromSource) ||
        outOfRange(scene, maxJumpDistance, buySector))
        return;
    for (const Ref<CargoClass>& classRef : running.GetCargoClasses()) {
        const CargoClass* cargoClass = classRef.Get();
        if (!cargoClass || cargoClass->IsReserved || !cargoClass->IsTraded ||
            (ignoreEquipment && cargoClass->IsEquipment))
            continue;
        const std::optional<float> sellMultiplier = buyLocation.GetSellPriceMultiplier(*cargoClass, nullptr, 1);
        if (!sellMultiplier)
            continue;
        const int count = UnitExtensions::GetCargoCountOf(*unit, *cargoClass);
        // The volume on offer must exceed the minimum: 10 units of volume 2 pass a minimum of 19
        // but not 20. The count test is still needed for a negative minimum, which an empty stock
        // would otherwise pass.
        if (count < 1 || !(count * cargoClass->Volume > static_cast<float>(minVolume)))
            continue;
        // The station's own selling multiplier is the floor, so only traders that pay more than it
        // charges come back.
        PopulateBestBuySellLocation(*cargoClass, TradeType::Buy, *sellMultiplier, &buyLocation, 0, scene,
                                    maxJumpDistance, sourceFaction, minOpinionFromSource);
        const float buyPrice = *sellMultiplier * cargoClass->BasePrice;
        for (const TradeRouteBestLocation& location : BestLocationCache) {
            const Unit* sellUnit = location.TargetLocation ? location.TargetLocation->GetUnit().Get() : nullptr;
            const Sector* sellSector = sellUnit ? sellUnit->GetSector().Get() : nullptr;
            TradeRoute route;
            route.BuyLocation = &buyLocation;
            route.cargoClass = classRef;
            route.SellLocation = location.TargetLocation;
            // Range is measured from the search's sector, but this distance runs between the two
            // stations, so it can exceed the limit: two stations 2 jumps out on opposite sides may
            // lie 4 apart. A buyer without a sector, possible only in an unlimited search, gets
            // -1.
            route.JumpDistance = sellSector ? buySector->GetJumpDistanceTo(*sellSector) : -1;
            route.UnitsAvailable = count;
            // With a base price of 100, multipliers of 0.75 here and 1.25 there give 125 - 75 = 50
            // per unit. At volume 2 that is 25 per volume unit, and 10 units in stock make 500 in
            // total.
            route.ProfitPerUnit = location.PricePerUnit - buyPrice;
            route.ProfitPerOneVolumeUnit = route.ProfitPerUnit / cargoClass->Volume;
            route.EstimatedTotalProfit = count * route.ProfitPerUnit;
            insertByProfit(route);
        }
    }
}

// Keeps the list sorted at every insertion, which lets Recalculate copy its front as the best
// routes. A new 30 put into 50, 30, 10 lands right after the 50; one that earns less than all
// others goes to the end.
void TradeRouteCalculator::insertByProfit(const TradeRoute& route) {
    // Before the first route that earns no more, so that of equal routes the later-found comes first.
    const auto place = std::ranges::find_if(
        tradeRouteCache, [&](const TradeRoute& other) { return !(other.ProfitPerUnit > route.ProfitPerUnit); });
    tradeRouteCache.insert(place, route);
}

} // namespace gatewake
