/*
 * Finds the best purchase and sale for a group by scoring candidates over several frames.
 * Initialise clears the last search and lists pairs of a selling station and a cargo class, each
 * with its travel score. Process takes pairs from the front of that list within a budget, and
 * ProcessNextItem prices one pair, looks up its best buyer and overwrites the best-so-far fields
 * if the score is higher. Once the list is empty, those fields become the route that Result
 * returns.
 */
#include "game/ai/objectives/economy/TradeSearchOperation.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupExtensions.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gatewake {

TradeSearchOperation::TradeSearchOperation() {
    searchItems.reserve(SearchItemsCapacity);
}

void TradeSearchOperation::Initialise(AIActiveAutonomousTradeObjective& objective) {
    tradeRouteResult.reset();
    bestCargoClass = nullptr;
    bestBuyLocation = nullptr;
    bestSellLocation = nullptr;
    bestBuyPrice = 0;
    bestSellPrice = 0;
    bestBuyPriceMultiplier = 0;
    bestSellPriceMultiplier = 0;
    // The lowest float lets the first scored candidate win even with a negative score.
    bestTraderScore = std::numeric_limits<float>::lowest();
    hasFinished = false;
    searchItems.clear();
    tradeObjective = objective;
    group = objective.GetGroup();
    // Read once, so that all candidates are measured against the same hold even if the group's
    // cargo changes during the search.
    groupCargoSpace = group ? group->GetFreeCargoSpace() : 0.0f;
    distanceScorePerMetre = objective.GetGroupDistanceScorePerMetre();
    nearestStationOrWormhole = nullptr;
    // Without a sector there is no point to measure travel from; the list then stays empty and the
    // search ends below without a route.
    if (group && group->GetSector())
        nearestStationOrWormhole =
            WorldHelper::FindNearestStationOrWormhole(*group->GetSector(), group->GetTransform().GetPosition());
    if (nearestStationOrWormhole)
        PopulateSearchItems();
    // An empty list finishes here, so HasFinished can already be true when Initialise returns.
    if (searchItems.empty())
        OnNewMoreSearchItems();
}

void TradeSearchOperation::PopulateSpecificCargoTypesCache() {
    // Cleared before the early return, so that ids from an earlier objective do not linger when
    // this one has no restriction.
    tradeSpecificCargoTypes.Clear();
    const Ref<AutonomousTradeObjective> definition =
        tradeObjective ? tradeObjective->GetAutonomousTradeObjective() : Ref<AutonomousTradeObjective>();
    if (!definition || !definition->TradeOnlySpecificCargoTypes)
        return;
    for (const Ref<CargoClass>& cargoClass : definition->TradeSpecificCargoTypes)
        if (cargoClass)
            tradeSpecificCargoTypes.Add(cargoClass->UniqueId);
}

bool TradeSearchOperation::IsValidBuyLocation(CargoTrader* trader) {
    if (!trader)
        return false;
    const Ref<Unit> station = trader->GetUnit();
    return station && station->GetFaction() && !trader->GetSoldTradableCargoClasses().IsEmpty();
}

// Filters stations first and classes second, so the jump, distance and docking tests run once per
// station. A station that sells four permitted classes gives four items with the same travel
// score.
void TradeSearchOperation::PopulateSearchItems() {
    searchItems.clear();
    const Ref<Faction> faction = group ? group->GetFaction() : Ref<Faction>();
    const Ref<EngineWQD> engine = group ? group->GetEngine() : Ref<EngineWQD>();
    if (!faction || !engine || !engine->DistanceCalculator)
        return;
    PopulateSpecificCargoTypesCache();
    const Ref<Sector> home = group->GetHomeSceneOrCurrent();
    const int maxJump = tradeObjective->GetActualMaxJumpDist();
    for (const Ref<CargoTrader>& entry : faction->GetValidTraderTargets()) {
        CargoTrader* trader = entry.Get();
        if (!IsValidBuyLocation(trader))
            continue;
        const Ref<Unit> station = trader->GetUnit();
        // A negative limit means no limit, and an unknown sector on either side skips the test.
        // With a limit of 2, a station 3 jumps from home is left out.
        if (maxJump >= 0 && home && station->GetSector() && home->GetJumpDistanceTo(*station->GetSector()) > maxJump)
            continue;
        const std::optional<float> distance =
            engine->DistanceCalculator->GetDistance(nearestStationOrWormhole.Get(), station.Get());
        // Without a distance there is no travel score, so the station cannot be compared with
        // others.
        if (!distance)
            continue;
        if (!AIActiveAutonomousTradeObjective::CanAllGroupUnitsDockAtUnit(group->GetControllerHullTypes(), *station))
            continue;
        for (const int id : trader->GetSoldTradableCargoClasses()) {
            const Ref<CargoClass> cargoClass = engine->GetCargoClassById(id);
            if (!cargoClass || !tradeObjective->CanTradeCargoClass(*cargoClass, tradeSpecificCargoTypes))
                continue;
            // The score per metre is negative: 2000 metres at -0.01 gives a base score of -20.
            searchItems.push_back({entry, cargoClass, *distance * distanceScorePerMetre});
        }
    }
}

int TradeSearchOperation::GetTradeSearchesPerFrame() const {
    const Ref<EngineWQD> engine = group ? group->GetEngine() : Ref<EngineWQD>();
    if (!engine)
        return 1;
    const PerformanceSettings& settings = engine->GetPerformanceSettings();
    return AIGroupExtensions::IsPlayerFaction(*group) ? settings.AITradeSearchSearchesPerFramePlayer
                                                      : settings.AITradeSearchSearchesPerFrame;
}

void TradeSearchOperation::Process() {
    if (hasFinished)
        return;
    // At least one candidate a call, even if the setting is 0 or less; otherwise
    // ProcessUntilCompletion would loop forever.
    const int budget = std::max(1, GetTradeSearchesPerFrame());
    for (int i = 0; i < budget; ++i) {
        // Tested before each item, so the finish may fall in a later call. With 5 items and a
        // budget of 5, the first call scores them all and the second finishes; a budget of 6 does
        // both in one call.
        if (searchItems.empty()) {
            OnNewMoreSearchItems();
            return;
        }
        ProcessNextItem();
    }
}

void TradeSearchOperation::ProcessUntilCompletion() {
    while (!hasFinished)
        Process();
}

void TradeSearchOperation::ProcessNextItem() {
    // Copied, because the erase below destroys the front element. Removing it before the checks
    // means that each early return still shortens the list.
    const TradeSearchOperationItem item = searchItems.front();
    searchItems.erase(searchItems.begin());
    const Ref<Faction> faction = group ? group->GetFaction() : Ref<Faction>();
    const Ref<EngineWQD> engine = group ? group->GetEngine() : Ref<EngineWQD>();
    CargoTrader* trader = item.BuyLocation.Get();
    const CargoClass* cargoClass = item.cargoClass.Get();
    // Faction and engine were both read through the group, so passing this test also shows that
    // the group is set, which the code below relies on.
    if (!faction || !engine || !engine->EconomySettings || !tradeObjective || !cargoClass)
        return;
    const EngineEconomySettings& settings = *engine->EconomySettings;
    // Efficiency 0 gives the largest error on the cost and efficiency 1 the smallest.
    const float fuzz = Lerp(settings.AITradeEfficiencyMaxCostFuzziness, settings.AITradeEfficiencyMinCostFuzziness,
                            faction->TradeEfficiency);
    // Tested again because frames may have passed since the list was built, and the station may
    // have changed in the meantime.
    if (!IsValidBuyLocation(trader))
        return;
    const Ref<Unit> station = trader->GetUnit();
    const Ref<CargoBayComponent> bay = station->GetCargoBayComponent();
    const int count = bay ? bay->GetCountOf(*cargoClass) : 0;
    if (count < 1)
        return;
    const Ref<TradeObjective> definition = tradeObjective->GetTradeObjective();
    const int minBuyQuantity = definition ? definition->MinBuyQuantity : 1;
    const float minShare = definition ? definition->MinBuyCargoPercentage : 0.05f;
    // A class without volume fits without limit, so only the stock bounds the purchase.
    int minOrder = minBuyQuantity;
    int quantity = count;
    // The minimum order is the smaller of the fixed quantity and a share of the hold. With 100
    // free space, volume 2, a share of 0.05 and a fixed minimum of 10, the share is 2.5, rounded
    // up to 3, so the minimum is 3. The hold has room for 50; with 30 in stock the quantity is 30.
    if (cargoClass->Volume > 0) {
        const double share = std::ceil(static_cast<double>(groupCargoSpace) * minShare / cargoClass->Volume);
        minOrder = static_cast<int>(std::min<double>(minBuyQuantity, share));
        const double room = std::floor(static_cast<double>(groupCargoSpace) / cargoClass->Volume);
        // Clamped while still a double, since converting a value outside the range of int is
        // undefined.
        quantity = static_cast<int>(std::clamp<double>(std::min<double>(room, count), INT_MIN, INT_MAX));
    }
    if (count < minOrder)
        return;
    // The trade type is seen from the station: its sale is the group's purchase. The multiplier is
    // asked for the minimum order, not for the full quantity.
    const std::optional<float> buyMultiplier =
        trader->GetPriceMultiplier(*cargoClass, faction.Get(), TradeType::Sell, minOrder);
    if (!buyMultiplier)
        return;
    const float price =
        AIActiveAutonomousTradeObjective::GetObscuredPrice(settings, *cargoClass, faction->TradeEfficiency);
    float cost = price * static_cast<float>(quantity) * *buyMultiplier;
    const float stock = trader->GetStockLevelsForCargoPercent01(*cargoClass);
    const float high = settings.AITradeSearchHighStockLevelThreshold;
    // The discount grows from nothing at the threshold to its full value at stock 1. With
    // threshold 0.8, discount 0.5 and stock 0.9, half of it applies and the cost is multiplied by
    // 0.75. A threshold of 1 would divide by zero, hence the second test.
    if (stock > high && high < 1)
        cost *= 1 - (stock - high) / (1 - high) * settings.AITradeSearchHighStockLevelCostDiscount;
    const float random = Random::Shared().Value();
    float sellMultiplier = 0;
    float sellScore = 0;
    // Fills sellMultiplier and sellScore besides returning the buyer; without a buyer the
    // candidate is dropped.
    CargoTrader* sellLocation = AIActiveAutonomousTradeObjective::GetBestSellLocation(
        *engine, faction.Get(), group->GetHomeSceneOrCurrent().Get(), group->GetSector().Get(),
        group->GetTransform().GetPosition(), tradeObjective->GetActualMaxJumpDist(), distanceScorePerMetre, *cargoClass,
        quantity, *buyMultiplier, trader, &group->GetControllerHullTypes(), sellMultiplier, sellScore);
    if (!sellLocation)
        return;
    // With base score -20, cost 1000, fuzz 0.1, random 0.5 and sell score 1300, the result is -20
    // - 1050 + 1300 = 230.
    const float score = item.BaseScore - cost * (1 + fuzz * random) + sellScore;
    // Equal scores keep the earlier candidate, and the negated form also rejects a score that is
    // not a number.
    if (!(score > bestTraderScore))
        return;
    bestBuyPriceMultiplier = *buyMultiplier;
    bestSellPriceMultiplier = sellMultiplier;
    bestBuyPrice = *buyMultiplier * static_cast<float>(cargoClass->BasePrice);
    bestSellPrice = sellMultiplier * static_cast<float>(cargoClass->BasePrice);
    bestSellLocation = sellLocation;
    bestBuyLocation = trader;
    bestTraderScore = score;
    bestCargoClass = item.cargoClass;
}

void TradeSearchOperation::OnNewMoreSearchItems() {
    // Set before the return below, so that a search that found nothing ends too; its result stays
    // null from Initialise.
    hasFinished = true;
    if (!bestCargoClass)
        return;
    auto route = std::make_shared<AITradeRoute>();
    route->BuyLocation = bestBuyLocation;
    route->SellLocation = bestSellLocation;
    route->cargoClass = bestCargoClass;
    route->BuyPriceMultiplier = bestBuyPriceMultiplier;
    route->SellPriceMultiplier = bestSellPriceMultiplier;
    // This is the full score, with travel and the random error in it, not a plain difference of
    // prices.
    route->EstimatedProfit = bestTraderScore;
    tradeRouteResult = std::move(route);
}

} // namespace gatewake
