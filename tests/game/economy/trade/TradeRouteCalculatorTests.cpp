/*
 * Builds small markets of stations that differ in stock, sector or faction, and checks which trade
 * routes the calculator finds between them. Stock sets the price, so a fuller station becomes the
 * source and an emptier one the buyer. Each test adds its stations first, then calls the
 * calculator through one helper that returns the number of routes written to the caller's array.
 * The tests cover ranking, the minimum volume, the jump range and hostility.
 */
#include "game/universe/support/Universe.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/economy/trade/TradeRouteCalculator.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

#include <array>

namespace gatewake {
namespace {

/// Guild stations that trade the game's rations on bands of 100 units. With the default settings a station holding
/// 80 asks 0.98 of the base price of 60, one holding 60 asks 1.0 and pays 1.0, and an empty one pays 1.1.
class TradeRouteCalculatorTest : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        economy = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
        // The cargo classes are searched after these frames, because the engine loads them as it
        // starts.
        RunFrames();
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass->GetObjectName() == "Food")
                food = cargoClass;
        ASSERT_TRUE(food);
        guild = makeFaction("Guild");
        // One setter serves each station, so their prices differ through stock and not through
        // settings.
        setter = GameObject::Create("Setter")->AddComponent<CargoTraderPriceSetter>();
        setter->SetSpecificPrices = {food};
        home = AddSector("Home", 0);
        calculator = GameObject::Create("Routes")->AddComponent<TradeRouteCalculator>();
    }

    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    // The parameter food is an amount and hides the member of that name, hence this->food below.
    // The returned trader is what routes name as their buy and sell locations.
    Ref<CargoTrader> addStation(Sector& sector, int food, const Vec3& position = {}) {
        const Ref<Unit> station = AddUnit(*stationClass, sector, position);
        GameObject& object = station->GetGameObject();
        const Ref<CargoBayComponent> bay = object.AddComponent<CargoBayComponent>();
        const Ref<UnitComponentHolder> holder = object.AddComponent<UnitComponentHolder>();
        holder->CargoCapacity = 1000;
        const Ref<CargoTrader> trader = object.AddComponent<CargoTrader>();
        trader->PriceSetter = setter;
        station->SetFaction(guild.Get());
        station->SetEngine(engine.Get());
        // Runs once the bay, capacity, trader and faction are in place; the stock is loaded
        // afterwards.
        holder->Init();
        if (food > 0)
            bay->AddToCargo(*this->food, food);
        return trader;
    }

    // The defaults set no scene, no minimum volume and no source faction. The result is capped by
    // the size of output: three routes into an array of two return 2.
    int recalculate(std::span<TradeRoute> output, const Sector* scene = nullptr, int maxJumps = -1, int minVolume = 0,
                    const Faction* source = nullptr) {
        return calculator->Recalculate(scene, maxJumps, minVolume, source, -1000, false, output);
    }

    Ref<EngineEconomySettings> economy;
    Ref<CargoClass> food;
    Ref<Faction> guild;
    Ref<CargoTraderPriceSetter> setter;
    Ref<Sector> home;
    Ref<TradeRouteCalculator> calculator;
};

TEST_F(TradeRouteCalculatorTest, RoutesRunFromStockToDearerBuyersBestFirstAndFillOnlyWhatWasFound) {
    const Ref<CargoTrader> full = addStation(*home, 80);
    const Ref<CargoTrader> empty = addStation(*home, 0);
    const Ref<CargoTrader> half = addStation(*home, 60);

    // Three pairs pay here: full to empty earns 7.2 a unit, half to empty 6 and full to half 1.2.
    // Two slots must receive the first two.
    std::array<TradeRoute, 2> best;
    EXPECT_EQ(recalculate(best), 2);
    EXPECT_EQ(best[0].BuyLocation, full);
    EXPECT_EQ(best[0].SellLocation, empty);
    EXPECT_NEAR(best[0].ProfitPerUnit, 60 * (1.1 - 0.98), 0.01);
    // The whole stock counts: 80 units at 7.2 each make 576.
    EXPECT_NEAR(best[0].EstimatedTotalProfit, 80 * best[0].ProfitPerUnit, 0.1);
    EXPECT_EQ(best[0].UnitsAvailable, 80);
    EXPECT_EQ(best[0].JumpDistance, 0);
    EXPECT_EQ(best[1].BuyLocation, half);
    EXPECT_EQ(best[1].SellLocation, empty);

    std::array<TradeRoute, 5> all;
    // A marker in the last slot: three routes fill slots 0 to 2, so it must survive the call.
    all[4].UnitsAvailable = -7;
    EXPECT_EQ(recalculate(all), 3);
    EXPECT_EQ(all[2].BuyLocation, full);
    EXPECT_EQ(all[2].SellLocation, half);
    EXPECT_EQ(all[4].UnitsAvailable, -7);
    for (const TradeRoute& route : TradeRouteCalculator::GetSharedCache())
        EXPECT_NE(route.BuyLocation, route.SellLocation);
}

TEST_F(TradeRouteCalculatorTest, AStockOfExactlyTheMinimumVolumeOffersNoRoute) {
    addStation(*home, 80);
    addStation(*home, 0);
    std::array<TradeRoute, 4> routes;
    // The stock must exceed the minimum: 80 units fail against 80 and pass against 79.
    EXPECT_EQ(recalculate(routes, nullptr, -1, 80), 0);
    EXPECT_EQ(recalculate(routes, nullptr, -1, 79), 1);
}

TEST_F(TradeRouteCalculatorTest, TheRangeLimitsBothEndsAndAnUnreachableSectorIsOutOfEveryRange) {
    const Ref<Sector> next = AddSector("Next", 16000);
    // Never joined to another sector, so no number of jumps reaches it.
    const Ref<Sector> cutOff = AddSector("CutOff", 32000 * 2);
    Join(*home, *next);
    addStation(*home, 80);
    addStation(*next, 0);
    addStation(*cutOff, 0);
    std::array<TradeRoute, 4> routes;
    // Zero jumps from home leave just the stocked station in range, with no buyer for it.
    EXPECT_EQ(recalculate(routes, home.Get(), 0), 0);
    EXPECT_EQ(recalculate(routes, home.Get(), 1), 1);
    EXPECT_EQ(routes[0].JumpDistance, 1);
    // A wider range still gives one route, as the cut-off buyer has no path to home.
    EXPECT_EQ(recalculate(routes, home.Get(), 5), 1);
    // Without a scene the limit of 0 has no effect: home sells to both the next sector and the
    // cut-off one.
    EXPECT_EQ(recalculate(routes, nullptr, 0), 2);
    // Seen from the next sector, the stock at home is in range and the one cut off is not.
    EXPECT_EQ(recalculate(routes, next.Get(), 1), 1);
}

TEST_F(TradeRouteCalculatorTest, AStationHostileToTheSourceIsNeitherBoughtFromNorSoldTo) {
    const Ref<Faction> source = makeFaction("Source");
    const Ref<Faction> pirates = makeFaction("Pirates");
    pirates->CreateOrSetAttitude(*source, 0, Neutrality::Hostile);
    addStation(*home, 80);
    const Ref<CargoTrader> hostileBuyer = addStation(*home, 0);
    // addStation gives each station to the guild, so the buyer changes hands afterwards.
    hostileBuyer->GetUnit()->SetFaction(pirates.Get());
    std::array<TradeRoute, 4> routes;
    EXPECT_EQ(recalculate(routes, nullptr, -1, 0, source.Get()), 0);
    // The same stations yield a route once no source is named, which shows that hostility alone
    // removed it above.
    EXPECT_EQ(recalculate(routes), 1);
}

} // namespace
} // namespace gatewake
