#pragma once

#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/objectives/economy/TradeSearchOperation.h"
#include "game/universe/unitclasses/ShipHullType.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <memory>
#include <vector>

namespace gatewake {

class AutonomousTradeObjective;
class CargoClass;
class CargoTrader;
class EngineEconomySettings;
class EngineWQD;
class Faction;
class Sector;
class Unit;

/// A trade objective that finds its own routes: it first sells what its leader carries, else searches over a few
/// frames for the best-scoring route among the faction's trade targets.
class AIActiveAutonomousTradeObjective : public AIActiveTradeObjective {
public:
    /// Shortest pause between two route attempts, seconds of game time.
    static constexpr float MinTradeRouteSearchInterval = 10;
    /// Longest such pause; also the spread of the first attempt.
    static constexpr float MaxTradeRouteSearchInterval = 60;
    /// Existing cargo is sold only where it fetches more than this multiplier.
    static constexpr float ExistingCargoMinPriceMultiplier = 0.75f;

    /// The definition being run (`TradeOnlySpecificCargoTypes`, `TradeSpecificCargoTypes`).
    Ref<AutonomousTradeObjective> GetAutonomousTradeObjective() const;

    bool IsSearching() const { return isSearching; }
    /// Game time after which the next route attempt may start.
    float GetNextSearchTradeRoutes() const { return nextSearchTradeRoutes; }
    const TradeSearchOperation& GetSearchOperation() const { return *searchOperation; }

    /// A route from the cargo aboard, or starts a search (none while it runs).
    std::shared_ptr<AITradeRoute> GetImmediateTradeRouteOrStartSearch();
    /// A route from the cargo aboard, or a whole search run at once.
    std::shared_ptr<AITradeRoute> GetImmediateTradeRoute();
    /// Takes a route at once; new-game seeding calls it so that every trader starts with one.
    void FindImmediateTradeRoute();
    void StartSearchForBestTradeRoute();
    std::shared_ptr<AITradeRoute> SearchForBestTradeRouteImmediate();
    /// Verbose logging of a failed search: a warning when the group has no station that its ships could dock at to
    /// trade, a fault of the fleet or the faction's knowledge; only a note when it has, since a market where no trade
    /// is worth the trip is part of play.
    void OnFailedToFindTradeRoute();
    /// The faction knows a trade target that every ship of the group fits in, busy or not.
    bool HasTradeTargetToDockAt() const;
    /// A sell-only route for the first class aboard the leader that someone buys well.
    std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingCargo();
    bool CanTradeCargoClass(const CargoClass& cargoClass, const OrderedSet<int>& specificCargoTypes) const;
    /// The base price as a faction of that trade efficiency sees it: blurred toward the generic price.
    static float GetObscuredPrice(const EngineEconomySettings& economySettings, const CargoClass& cargoClass,
                                  float tradeEfficiency);
    static bool CanAllGroupUnitsDockAtUnit(const std::vector<ShipHullType>& groupHullTypes, const Unit& unit);
    static bool CanAllGroupUnitsDockAtUnitIgnoreOccupancy(const std::vector<ShipHullType>& groupHullTypes,
                                                          const Unit& unit);
    /// The faction's trade target that scores best for selling the class; `buyLocation` is excluded and is the
    /// reference for distances when given.
    static CargoTrader* GetBestSellLocation(const EngineWQD& engine, const Faction* faction, const Sector* homeScene,
                                            const Sector* currentScene, const Vec3& currentPosition, int maxJumpDist,
                                            float distanceScorePerMetre, const CargoClass& cargoClass,
                                            int quantityToSell, float minPriceMultiplier,
                                            const CargoTrader* buyLocation, const std::vector<ShipHullType>* hullTypes,
                                            float& bestTraderPriceMultiplier, float& bestTraderScore);
    /// The group's travel cost per metre by its slowest ship.
    float GetGroupDistanceScorePerMetre() const;

    AIActiveAutonomousTradeObjective();

protected:
    void onFinalizeObjective() override;
    void onInit() override;
    void OnNoTradeRoute() override;
    /// Advances a running search by the frame's budget.
    void Update() override;

private:
    /// The one search object, reused for every search.
    std::unique_ptr<TradeSearchOperation> searchOperation;
    bool isSearching = false;
    float nextSearchTradeRoutes = 0;
};

} // namespace gatewake
