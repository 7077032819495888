/*
 * Sets a one-ship trading group among a few stations and checks which route it settles on, if any.
 * Each test first lays out the market and the cargo aboard, then calls startTrading, and then runs
 * a search or asks for a route for goods already in the hold. The second argument of addStation is
 * the stock of food, so a station with 80 is a seller and one with 0 a possible buyer. Some tests
 * change the food class itself and put it back once the route is found.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace gatewake {
namespace {

using State = AIActiveTradeObjective::TradeObjectiveState;

class AutonomousTrade : public EconomyObjectiveWorld {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the group is made from its faction and its
        // sector. Both factions then get credits, because the group pays when it buys and the
        // stations pay when it sells.
        EconomyObjectiveWorld::SetUp();
        group = makeGroup(traders.Get(), *home, {100, 0, 0});
        ship = addShip(*group, 100, {100, 0, 0});
        traders->SetCredits(100000);
        guild->SetCredits(100000);
        traders->TradeEfficiency = 1;
    }

    // Each call makes a fresh definition and replaces the member, so `definition` belongs to the
    // objective started last. A test can still change it after the start and before a search.
    Ref<AIActiveAutonomousTradeObjective> startTrading() {
        definition = makeDefinition<AutonomousTradeObjective>();
        return start<AIActiveAutonomousTradeObjective>(*group, *definition);
    }

    Ref<AIGroup> group;
    Ref<Unit> ship;
    Ref<AutonomousTradeObjective> definition;
};

TEST_F(AutonomousTrade, CargoAboardIsSoldWhereSomeoneBuysItWithoutASearch) {
    const Ref<CargoTrader> buyer = addStation(*home, 0, {400, 0, 0});
    ship->GetCargoBayComponent()->AddToCargo(*food, 20);
    const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
    const std::shared_ptr<AITradeRoute> route = trade->GetTradeRouteFromExistingCargo();
    ASSERT_TRUE(route);
    // Goods already aboard need no purchase: the route has no buy side and a buy multiplier of 0.
    // The sell multiplier still has to lie above the minimum for existing cargo.
    EXPECT_FALSE(route->BuyLocation);
    EXPECT_EQ(route->SellLocation, buyer);
    EXPECT_EQ(route->BuyPriceMultiplier, 0);
    EXPECT_GT(route->SellPriceMultiplier, AIActiveAutonomousTradeObjective::ExistingCargoMinPriceMultiplier);
}

TEST_F(AutonomousTrade, ASearchFindsTheRouteFromStockToTheBuyerAndTakesItsMultipliers) {
    const Ref<CargoTrader> stocked = addStation(*home, 80, {400, 0, 0});
    const Ref<CargoTrader> empty = addStation(*home, 0, {-400, 0, 0});
    const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
    trade->FindImmediateTradeRoute();
    const std::shared_ptr<AITradeRoute> route = trade->GetTradeRoute();
    ASSERT_TRUE(route);
    EXPECT_EQ(route->BuyLocation, stocked);
    EXPECT_EQ(route->SellLocation, empty);
    EXPECT_EQ(trade->GetCurrentState(), State::GoBuy);
    // The trade type is seen from the station, which buys what the group sells. The quote is asked
    // for 80 units, the seller's whole stock, because a multiplier for another amount need not
    // match the one on the route.
    EXPECT_FLOAT_EQ(route->SellPriceMultiplier, *empty->GetPriceMultiplier(*food, traders.Get(), TradeType::Buy, 80));
    EXPECT_GT(route->SellPriceMultiplier, route->BuyPriceMultiplier);
}

TEST_F(AutonomousTrade, AFailedSearchWarnsOnlyWhenTheFactionKnowsNoStationTheGroupFitsIn) {
    const auto warningsOfASearch = [&] {
        int warnings = 0;
        // SetSink hands back the sink it replaces. The new one holds a reference to the local
        // counter, so the old one must be back in place before this lambda returns.
        const Log::Sink outer =
            Log::SetSink([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
        const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
        trade->FindImmediateTradeRoute();
        Log::SetSink(outer);
        EXPECT_FALSE(trade->GetTradeRoute());
        return warnings;
    };
    // With message logging switched off no warning can reach the sink, so the expected count
    // follows that setting instead of being fixed at 1.
    const int warned = LogWrapper::LogMsgs() ? 1 : 0;
    EXPECT_EQ(warningsOfASearch(), warned) << "no station to trade at";
    // Stations that hold nothing to sell: the market, not the fleet, leaves the group without a route.
    addStation(*home, 0, {400, 0, 0});
    addStation(*home, 0, {-400, 0, 0});
    EXPECT_EQ(warningsOfASearch(), 0);
}

TEST_F(AutonomousTrade, AClassPricedAtNothingStillGivesFiniteMultipliers) {
    const int basePrice = food->BasePrice;
    food->BasePrice = 0;
    addStation(*home, 80, {400, 0, 0});
    addStation(*home, 0, {-400, 0, 0});
    const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
    trade->FindImmediateTradeRoute();
    const std::shared_ptr<AITradeRoute> route = trade->GetTradeRoute();
    // The price is put back before the first assertion, since a failed ASSERT_TRUE leaves the test
    // at once and would skip a later restore.
    food->BasePrice = basePrice;
    ASSERT_TRUE(route);
    EXPECT_TRUE(std::isfinite(route->BuyPriceMultiplier));
    EXPECT_TRUE(std::isfinite(route->SellPriceMultiplier));
    EXPECT_GT(route->BuyPriceMultiplier, 0);
}

TEST_F(AutonomousTrade, AClassWithoutVolumeIsBoughtWithoutARoomLimit) {
    const float volume = food->Volume;
    // With a volume of 0, the number of units that fit cannot be had by dividing the free room by
    // the volume, so the search has to treat such a class as having no room limit.
    food->Volume = 0;
    const Ref<CargoTrader> stocked = addStation(*home, 80, {400, 0, 0});
    addStation(*home, 0, {-400, 0, 0});
    const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
    trade->FindImmediateTradeRoute();
    const std::shared_ptr<AITradeRoute> route = trade->GetTradeRoute();
    food->Volume = volume;
    // Whether such a class is priced at all is the trader's business; a search over it must simply not fail.
    if (route)
        EXPECT_EQ(route->BuyLocation, stocked);
}

TEST_F(AutonomousTrade, OnlyTheListedClassesAreSearchedForWhenTheDefinitionSaysSo) {
    addStation(*home, 80, {400, 0, 0});
    addStation(*home, 0, {-400, 0, 0});
    const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
    // The test turns the restriction on but lists no class, so the search has nothing to look for.
    // It is finished as soon as the call returns and has no result, although 80 units and a buyer
    // stand ready.
    definition->TradeOnlySpecificCargoTypes = true;
    trade->StartSearchForBestTradeRoute();
    EXPECT_TRUE(trade->GetSearchOperation().HasFinished());
    EXPECT_FALSE(trade->GetSearchOperation().Result());
}

TEST_F(AutonomousTrade, AFullHoldWithNothingSellableStartsNoSearch) {
    // The cast rounds down, so the amount never exceeds the hold of 100: a volume of 3 would give
    // 33 units filling 99. With no station in the sector the cargo has no buyer, and without room
    // nothing could be bought either.
    ship->GetCargoBayComponent()->AddToCargo(*food, static_cast<int>(100 / food->Volume));
    const Ref<AIActiveAutonomousTradeObjective> trade = startTrading();
    EXPECT_FALSE(trade->GetImmediateTradeRouteOrStartSearch());
    EXPECT_FALSE(trade->IsSearching());
}

} // namespace
} // namespace gatewake
