#pragma once

#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"

#include <limits>
#include <memory>
#include <vector>

namespace gatewake {

class AIActiveAutonomousTradeObjective;
class AIGroup;
class CargoClass;
class CargoTrader;
class Unit;
struct AITradeRoute;

/// One candidate purchase of a route search.
struct TradeSearchOperationItem {
    Ref<CargoTrader> BuyLocation;
    Ref<CargoClass> cargoClass;
    /// The travel cost from where the search started to the buy station.
    float BaseScore = 0;
};

/// A route search spread over frames: scores each pair of a station that sells a class and the best buyer of that
/// class, a few pairs a frame, and keeps the best.
class TradeSearchOperation {
public:
    /// Capacity reserved for the candidates.
    static constexpr int SearchItemsCapacity = 100;

    TradeSearchOperation();

    /// Starts a fresh search for the objective; the previous result is dropped.
    void Initialise(AIActiveAutonomousTradeObjective& objective);
    /// Scores this frame's budget of candidates; finishes once none are left.
    void Process();
    void ProcessUntilCompletion();
    bool HasFinished() const { return hasFinished; }
    /// None when nothing was found.
    const std::shared_ptr<AITradeRoute>& Result() const { return tradeRouteResult; }
    /// Candidates still to score.
    const std::vector<TradeSearchOperationItem>& GetSearchItems() const { return searchItems; }

    /// Trader exists, its station has a faction, and it sells tradable classes.
    static bool IsValidBuyLocation(CargoTrader* trader);
    /// The player's or the AI budget of candidates a frame.
    int GetTradeSearchesPerFrame() const;

private:
    void PopulateSearchItems();
    void PopulateSpecificCargoTypesCache();
    void ProcessNextItem();
    /// Finishes the search and makes the route of the best pair.
    void OnNewMoreSearchItems();

    /// Travel to the buy stations is measured from it.
    Ref<Unit> nearestStationOrWormhole;
    /// The group's travel cost a metre (negative), fixed at the start.
    float distanceScorePerMetre = 0;
    Ref<CargoClass> bestCargoClass;
    Ref<CargoTrader> bestBuyLocation;
    Ref<CargoTrader> bestSellLocation;
    /// Multiplier times base price of the best pair at the buy station.
    float bestBuyPrice = 0;
    /// Multiplier times base price of the best pair at the sell station.
    float bestSellPrice = 0;
    /// The best pair's multipliers themselves, so that a class priced at 0 still gives a route.
    float bestBuyPriceMultiplier = 0;
    float bestSellPriceMultiplier = 0;
    float bestTraderScore = std::numeric_limits<float>::lowest();
    /// Ids of the definition's specific cargo classes.
    OrderedSet<int> tradeSpecificCargoTypes;
    bool hasFinished = false;
    std::shared_ptr<AITradeRoute> tradeRouteResult;
    Ref<AIActiveAutonomousTradeObjective> tradeObjective;
    Ref<AIGroup> group;
    std::vector<TradeSearchOperationItem> searchItems;
    /// The group's free cargo volume at the start.
    float groupCargoSpace = 0;
};

} // namespace gatewake
