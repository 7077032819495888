/*
 * Exercises what a trading faction's AI does with a group's trade at two moments: at spawn, when
 * the group may be given part of the cargo it would have bought, and at timeout, when the trade
 * may be dropped for exploring. The fixture builds two stations, a route between them, one ship
 * and a running trade objective, and the tests call the AI directly. Cargo counts and the trade's
 * state show whether a load was made.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/factions/ai/FactionAITrader.h"

namespace gatewake {
namespace {

using State = AIActiveTradeObjective::TradeObjectiveState;

/// A trading faction's group on a route from a station holding ten crates of volume 2, with room for 8 in its hold.
class TraderOnNewGame : public EconomyObjectiveWorld {
protected:
    void SetUp() override {
        EconomyObjectiveWorld::SetUp();
        crates = GameObject::Create("Crates")->AddComponent<CargoClass>();
        crates->Volume = 2;
        buy = addStation(*home, 0);
        buy->GetUnit()->GetCargoBayComponent()->AddToCargo(*crates, 10);
        const Ref<CargoTrader> sell = addStation(*home, 0, {500, 0, 0});
        group = makeGroup(traders.Get(), *home);
        ship = addShip(*group, 8);
        const Ref<ManualTradeObjective> definition = makeDefinition<ManualTradeObjective>();
        // The route is written out by hand, so the buying station and the cargo that the counts
        // below rely on are known.
        definition->CustomTradeRoute = std::make_shared<AITradeRoute>();
        definition->CustomTradeRoute->BuyLocation = buy;
        definition->CustomTradeRoute->SellLocation = sell;
        definition->CustomTradeRoute->cargoClass = crates;
        trade = start<AIActiveTradeObjective>(*group, *definition);
        ai = GameObject::Create("AI", traders->GetGameObject())->AddComponent<FactionAITrader>();
        ai->Init();
    }

    Ref<CargoClass> crates;
    Ref<CargoTrader> buy;
    Ref<AIGroup> group;
    Ref<Unit> ship;
    Ref<AIActiveTradeObjective> trade;
    Ref<FactionAITrader> ai;
};

TEST_F(TraderOnNewGame, AGroupMayStartWithPartOfWhatItsHoldTakesFromTheBuyingStationAndGoesSelling) {
    ai->TrySpawnGroupWithRandomCargoOnNewCargo(*group, 0);
    EXPECT_EQ(countOf(*ship, *crates), 0);
    EXPECT_NE(trade->GetCurrentState(), State::GoSell);

    // The hold takes 4 of the 10; half of that comes aboard, out of the station's stock.
    economy->TraderInitWithCargoMinVolume = 0.5f;
    // Equal minimum and maximum leave one possible fraction, so the count is exact: room for 8
    // over volume 2 is 4 crates, times 0.5 is 2, and 8 of the 10 stay in stock.
    economy->TraderInitWithCargoMaxVolume = 0.5f;
    ai->TrySpawnGroupWithRandomCargoOnNewCargo(*group, 1);
    EXPECT_EQ(countOf(*ship, *crates), 2);
    EXPECT_EQ(countOf(*buy->GetUnit(), *crates), 8);
    EXPECT_EQ(trade->GetCurrentState(), State::GoSell);
}

TEST_F(TraderOnNewGame, LessThanOneCrateLoadsNothing) {
    economy->TraderInitWithCargoMinVolume = 0.1f;
    economy->TraderInitWithCargoMaxVolume = 0.1f;
    // A tenth of the 4 crates that fit is 0.4, less than one whole crate, so the stock stays at 10
    // and the trade does not skip ahead to selling.
    ai->TrySpawnGroupWithRandomCargoOnNewCargo(*group, 1);
    EXPECT_EQ(countOf(*ship, *crates), 0);
    EXPECT_EQ(countOf(*buy->GetUnit(), *crates), 10);
    EXPECT_NE(trade->GetCurrentState(), State::GoSell);
}

TEST_F(TraderOnNewGame, ATradingFactionsGroupWhoseTradeTimesOutGoesExploring) {
    // A miner does not give up on a trade, only on mining.
    traders->factionType = FactionType::Miner;
    ai->OnGroupObjectiveTimeout(*group, *trade);
    EXPECT_EQ(group->GetActiveObjective(), trade);

    traders->factionType = FactionType::Trader;
    ai->OnGroupObjectiveTimeout(*group, *trade);
    EXPECT_NE(group->GetActiveObjective(), trade);
    // Stops the test before front() is called on an empty queue.
    ASSERT_EQ(group->ObjectiveQueue.size(), 1u);
    EXPECT_TRUE(group->ObjectiveQueue.front().As<ExploreObjective>());
}

} // namespace
} // namespace gatewake
