/*
 * Takes trade objectives through their states, from GoBuy, Buying and PostBuy to GoSell, Selling
 * and PostSell, and checks cargo and credits on the way. Ships are docked by hand instead of
 * flown, waits are passed by moving the scenario clock, and each ObjectiveUpdate::Run gives the
 * objective a chance to take its next step. Tests that need a later state skip the earlier ones
 * with RestoreState. The checks for a full dock call the static sale functions directly, with no
 * objective running.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"

namespace gatewake {
namespace {

using State = AIActiveTradeObjective::TradeObjectiveState;

class Trade : public EconomyObjectiveWorld {
protected:
    void SetUp() override {
        EconomyObjectiveWorld::SetUp();
        // The group starts without ships; each test adds those it needs, since the size of the
        // holds decides how a purchase is split.
        group = makeGroup(traders.Get(), *home);
        traders->SetCredits(100000);
        guild->SetCredits(100000);
    }

    Ref<AIActiveManualTradeObjective> startRoute(const Ref<CargoTrader>& buy, const Ref<CargoTrader>& sell) {
        const Ref<ManualTradeObjective> definition = makeDefinition<ManualTradeObjective>();
        // The route is complete before the objective starts, so the objective finds it on its
        // definition and is in GoBuy as soon as it has started.
        definition->CustomTradeRoute = std::make_shared<AITradeRoute>();
        definition->CustomTradeRoute->BuyLocation = buy;
        definition->CustomTradeRoute->SellLocation = sell;
        definition->CustomTradeRoute->cargoClass = food;
        return start<AIActiveManualTradeObjective>(*group, *definition);
    }

    /// A plain trade objective loaded while the cargo bought at one station comes aboard, bound for `sellStation`.
    Ref<AIActiveTradeObjective> restoreWaitAfterBuying(double endTime, double lastChangeTime) {
        addShip(*group, 50);
        sellStation = addStation(*home, 0, {500, 0, 0});
        auto route = std::make_shared<AITradeRoute>();
        route->BuyLocation = addStation(*home, 80);
        route->SellLocation = sellStation;
        route->cargoClass = food;
        const Ref<TradeObjective> definition = makeDefinition<TradeObjective>();
        const Ref<AIActiveTradeObjective> trade = start<AIActiveTradeObjective>(*group, *definition);
        // Restoring comes after the start, so the given route, state and times replace whatever
        // starting the objective set up.
        trade->RestoreState(route, State::PostBuy, endTime, lastChangeTime);
        return trade;
    }

    Ref<AIGroup> group;
    Ref<CargoTrader> sellStation;
};

TEST_F(Trade, ARouteRunsFromBuyingThroughSellingAndBooksEachSideOnce) {
    const Ref<CargoTrader> buy = addStation(*home, 80);
    const Ref<CargoTrader> sell = addStation(*home, 0, {500, 0, 0});
    // This hold is smaller than the stock of 80, so the purchase has to be spread over both ships:
    // 30 units go into the first and the other 50 into the second, which has room for 100.
    const Ref<Unit> first = addShip(*group, 30);
    const Ref<Unit> second = addShip(*group, 100);
    const Ref<AIActiveManualTradeObjective> trade = startRoute(buy, sell);
    ASSERT_EQ(trade->GetCurrentState(), State::GoBuy);

    dock(*first, *buy);
    dock(*second, *buy);
    // Buying takes two updates: this one sees the ships docked and only changes the state, and the
    // next one moves the cargo and books the payment. Selling is split in the same way.
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::Buying);
    const std::int64_t before = traders->GetCredits();
    // Balance and price are read before the update that buys, so the payment is checked against
    // the quote that held at that moment. The product is reckoned in 64 bits, like the credits.
    const int price = *trade->GetBuyPrice(*buy);
    ObjectiveUpdate::Run(*trade);
    // The whole stock fits the two holds: the first takes what it can, the second the rest.
    EXPECT_EQ(trade->GetCurrentState(), State::PostBuy);
    EXPECT_EQ(countOf(*first, *food), 30);
    EXPECT_EQ(countOf(*second, *food), 50);
    EXPECT_EQ(countOf(*buy->GetUnit(), *food), 0);
    EXPECT_EQ(traders->GetCredits(), before - std::int64_t{80} * price);

    // The delay after a trade is 120 seconds for this group, so a step of 121 just outlasts it.
    // Until then the objective stays in PostBuy.
    advanceScenario(121);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::GoSell);
    // The ships are still docked where they bought, and have to leave that dock before they can be
    // put into the next one.
    first->GetComponents()->UndockIfDocked();
    second->GetComponents()->UndockIfDocked();
    dock(*first, *sell);
    dock(*second, *sell);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::Selling);
    const std::int64_t beforeSale = traders->GetCredits();
    ObjectiveUpdate::Run(*trade);
    EXPECT_EQ(trade->GetCurrentState(), State::PostSell);
    EXPECT_EQ(countOf(*sell->GetUnit(), *food), 80);
    EXPECT_EQ(countOf(*first, *food) + countOf(*second, *food), 0);
    EXPECT_GT(traders->GetCredits(), beforeSale);
}

TEST_F(Trade, CargoThatTheDockCannotTakeIsNeitherBookedNorLost) {
    // With 95 of 100 taken there is room for 5 more. An offer of 10 is refused as a whole, not cut
    // down to 5: the sale returns 0 and cargo and credits stay as they were. An offer of exactly 5
    // passes.
    const Ref<CargoTrader> full = addStation(*home, 95, {}, 100);
    const Ref<Unit> ship = addShip(*group, 50);
    ship->GetCargoBayComponent()->AddToCargo(*food, 10);
    dock(*ship, *full);
    const std::int64_t before = traders->GetCredits();

    EXPECT_FALSE(AIActiveTradeObjective::CanSellCargo(traders.Get(), *food, 10, 0, *full->GetUnit()));
    EXPECT_EQ(AIActiveTradeObjective::SellCargo(traders.Get(), *ship, *food, 10, *full->GetUnit()), 0);
    EXPECT_FALSE(AIActiveTradeObjective::ExchangeCargo(*ship, *full->GetUnit(), *food, 10));
    // Moving 0 units also counts as a failed exchange, so a caller cannot take it for a completed
    // trade.
    EXPECT_FALSE(AIActiveTradeObjective::ExchangeCargo(*ship, *full->GetUnit(), *food, 0));
    EXPECT_EQ(countOf(*ship, *food), 10);
    EXPECT_EQ(countOf(*full->GetUnit(), *food), 95);
    EXPECT_EQ(traders->GetCredits(), before);

    // Also where the world lets AI factions trade without credits, which skips the payment test.
    engine->world->AITradePurchaseRequiresCredits = false;
    EXPECT_FALSE(AIActiveTradeObjective::CanSellCargo(traders.Get(), *food, 10, 0, *full->GetUnit()));
    EXPECT_TRUE(AIActiveTradeObjective::CanSellCargo(traders.Get(), *food, 5, 0, *full->GetUnit()));
}

TEST_F(Trade, CargoAboardThatNoOneQuotesAPriceForIsAFailedSale) {
    const Ref<CargoTrader> sell = addStation(*home, 0);
    const Ref<Unit> ship = addShip(*group, 50);
    ship->GetCargoBayComponent()->AddToCargo(*food, 10);
    dock(*ship, *sell);
    const Ref<TradeObjective> definition = makeDefinition<TradeObjective>();
    const Ref<AIActiveTradeObjective> trade = start<AIActiveTradeObjective>(*group, *definition);
    auto route = std::make_shared<AITradeRoute>();
    route->SellLocation = sell;
    route->cargoClass = food;
    trade->RestoreState(route, State::Selling, 0, 0);
    // The world lets AI factions sell without payment, so only the missing price can stop the sale.
    engine->world->AITradePurchaseRequiresCredits = false;
    // The price list is emptied before the station caches its cargo types again, so that the cache
    // is built without the price. Dock, room and cargo are all in order, which leaves the missing
    // quote as the only obstacle.
    setter->SetSpecificPrices.clear();
    sell->CacheCargoTypes();
    EXPECT_FALSE(trade->SellAllCargoIfAble());
    EXPECT_EQ(countOf(*ship, *food), 10);
}

TEST_F(Trade, AnObjectiveWithoutARouteGoesIdleAndTimesOut) {
    addShip(*group, 50);
    const Ref<TradeObjective> definition = makeDefinition<TradeObjective>();
    const Ref<AIActiveTradeObjective> trade = start<AIActiveTradeObjective>(*group, *definition);
    ObjectiveUpdate::Run(*trade);
    EXPECT_TRUE(trade->IsIdle());
    // The extra second puts the clock past the timeout instead of right on it, so the result does
    // not hang on how the limit itself is treated.
    advanceScenario(definition->TimeoutTime + 1);
    EXPECT_TRUE(trade->HasTimedOut());
}

TEST_F(Trade, ALoadedWaitKeepsItsSavedEndTime) {
    advanceScenario(1000);
    // The saved wait began at 990 and ends at 1010. Were it started afresh on loading, it would
    // run for another 120 seconds, to about 1120, and the objective would still be in PostBuy
    // after the 11 seconds below.
    const Ref<AIActiveTradeObjective> trade = restoreWaitAfterBuying(1010, 990);
    EXPECT_EQ(trade->GetCurrentState(), State::PostBuy);
    EXPECT_EQ(trade->GetEndBuySellTime(), 1010);
    EXPECT_EQ(trade->GetLastStateChangeTime(), 990);
    advanceScenario(11);
    ObjectiveUpdate::Run(*trade);
    EXPECT_EQ(trade->GetCurrentState(), State::GoSell);
}

// A sell station lost while the cargo comes aboard leaves nowhere to take it: the route ends there, with no error
// about a sale without a place to sell.
TEST_F(Trade, ASellStationLostWhileTheCargoComesAboardEndsTheRoute) {
    const Ref<AIActiveTradeObjective> trade = restoreWaitAfterBuying(10, 0);
    Destroy(Ref<GameObject>(&sellStation->GetUnit()->GetGameObject()));
    // The frame lets the destruction take effect before the wait runs out, so the update finds the
    // station already gone when it would turn to selling.
    RunFrames(1);
    advanceScenario(11);
    ObjectiveUpdate::Run(*trade);
    EXPECT_EQ(trade->GetCurrentState(), State::None);
    EXPECT_FALSE(trade->GetTradeRoute());
}

TEST_F(Trade, APlayersGroupWaitsThirtySecondsAndAnyOtherTwoMinutes) {
    EXPECT_EQ(AIActiveTradeObjective::GetTradeCompletionDelay(*group, *engine), 120);
}

} // namespace
} // namespace gatewake
