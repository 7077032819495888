#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/economy/AITradeRoute.h"
#include "platform/core/Ref.h"
#include "platform/scene/KeptFinds.h"

#include <memory>
#include <optional>
#include <string>

namespace gatewake {

class CargoClass;
class CargoTrader;
class EngineWQD;
class Faction;
class ManualTradeObjective;
class TradeObjective;
class Unit;

/// Runs one trade route for its group: fly to the buy station, dock, buy what fits, is in stock and can be paid
/// for, wait, fly to the sell station, dock, sell it all, wait, and start over with a new route.
class AIActiveTradeObjective : public AIActiveObjective {
public:
    /// The machine's states; saves store the values.
    enum class TradeObjectiveState : int {
        None = 0,
        GoBuy = 1,
        Buying = 2,
        GoSell = 3,
        Selling = 4,
        PostSell = 5,
        PostBuy = 6,
    };

    /// The definition being run (`MinBuyCargoPercentage`, `MinBuyQuantity`).
    Ref<TradeObjective> GetTradeObjective() const;

    // ---- State ----

    TradeObjectiveState GetCurrentState() const { return currentState; }
    /// A new state records the scenario time and runs its entry action.
    void SetCurrentState(TradeObjectiveState value);
    /// Scenario time at which the post-buy or post-sell wait ends.
    double GetEndBuySellTime() const { return endBuySellTime; }
    void SetEndBuySellTime(double value) { endBuySellTime = value; }
    /// Scenario time of the last state change.
    double GetLastStateChangeTime() const { return lastStateChangeTime; }
    void SetLastStateChangeTime(double value) { lastStateChangeTime = value; }
    const std::shared_ptr<AITradeRoute>& GetTradeRoute() const { return tradeRoute; }
    /// A new route moves to GoBuy, or to GoSell without a buy location; none changes nothing else.
    void SetTradeRoute(std::shared_ptr<AITradeRoute> value);
    /// Restores a saved game's state without running the entry action, so that the saved wait and times hold.
    void RestoreState(std::shared_ptr<AITradeRoute> route, TradeObjectiveState state, double savedEndBuySellTime,
                      double savedLastStateChangeTime);

    // ---- Buying ----

    /// Credits a unit at the trader for one unit of the route's class; none when it will not sell.
    std::optional<int> GetBuyPrice(const CargoTrader& trader) const;
    /// How many units the faction can pay for; 2147483647 for no limit.
    int GetAffordableCargoCount(const CargoTrader& trader) const;
    /// The least of stock, the group's free room and what can be paid for.
    int GetMaxPurchasableCargo(const CargoClass& cargoClass, const CargoTrader& trader) const;
    bool CanBuy() const;
    /// Buys what it can at the route's buy location, booked once and handed out over the ships in pilot order.
    void BuyMaxCargo();

    // ---- Selling ----

    /// Sells all of the route's class at the leader's dock; false when nothing could be sold.
    bool SellAllCargoIfAble();
    /// Whether the dock's owner takes and pays for `quantity` units above `buyPriceMultiplier` a unit.
    static bool CanSellCargo(const Faction* ourFaction, const CargoClass& cargoClass, int quantity,
                             float buyPriceMultiplier, const Unit& dockUnit);
    /// Sells one unit's cargo to the dock's trader; returns how many units were sold.
    static int SellCargo(Faction* ourFaction, Unit& localUnit, CargoClass& cargoClass, int quantity, Unit& dockUnit);
    int SellCargoOnUnit(Faction* faction, Unit& localUnit, CargoClass& cargoClass, int quantity, Unit& dockUnit);
    /// Moves `units` from the local unit's hold into the dock's (negative: the other way), only when all of it fits
    /// and is there; returns whether it moved.
    static bool ExchangeCargo(Unit& localUnit, Unit& dockUnit, CargoClass& cargoClass, int units);

    // ---- Route checks ----

    bool ValidateTradeRoute(bool checkProfitability, bool updateNewPrices);
    /// Back to None when the route fails the plain checks.
    void ValidateTradeRouteAndClearIfInvalid();
    bool IsTradeRouteProfitable(float& newBuyPriceMultiplier, float& newSellPriceMultiplier) const;
    /// Whether that many units fill at least `MinBuyCargoPercentage` of the group's cargo capacity.
    bool QuantityFulfilsMinOrder(const CargoClass& cargoClass, int quantity) const;
    bool LocationHasMinBuyQuantity(const CargoTrader& trader, const CargoClass& cargoClass) const;
    bool BuyLocationIsInvalid() const;
    bool SellLocationIsInvalid() const;
    /// All ships docked at the station of the state's location, in Buying or Selling.
    bool CanTrade() const;

    // ---- Timing ----

    /// Seconds: the settings' player or AI docking delay.
    static double GetTradeCompletionDelay(const AIGroup& group, const EngineWQD& engine);
    static double GetTradeCompletionTime(const AIGroup& group, const EngineWQD& engine);
    double GetTradeCompletionDelay() const;
    double GetTradeCompletionTime() const;

    // ---- Navigation ----

    void SetTargetToBuyLocation();
    void SetTargetToSellLocation();

    bool IsValid() const override { return true; }
    std::string GetStatusText() const override;

protected:
    void onFinalizeObjective() override;
    void onGroupReachedTarget() override;
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    /// Called every tick while there is no route; the base goes idle, so a routeless objective times out.
    virtual void OnNoTradeRoute();
    /// The entry actions of the state machine.
    void OnStateChanged();
    /// Sets the idle flag when it is not yet set, restarting the time-out.
    void goIdle();
    /// Drops the route without a state change.
    void clearRouteField() { tradeRoute.reset(); }
    double now() const;

private:
    TradeObjectiveState currentState = TradeObjectiveState::None;
    double endBuySellTime = 0;
    double lastStateChangeTime = 0;
    std::shared_ptr<AITradeRoute> tradeRoute;
    /// Read several times a frame.
    mutable KeptCast<TradeObjective> tradeDefinition;
};

/// A trade objective on the route fixed by its definition; the route object is the definition's own.
class AIActiveManualTradeObjective : public AIActiveTradeObjective {
public:
    /// The definition, whose `CustomTradeRoute` is the route.
    Ref<ManualTradeObjective> GetManualTradeObjective() const;

protected:
    void onInit() override;
};

} // namespace gatewake
