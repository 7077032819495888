/*
 * Stocks a built station through the cargo seeder and checks how much lands in its bay. The
 * fixture gives the station a factory recipe, builds it, and takes the trader's preferred stock
 * levels as the yardstick. The tests then empty or fill the bay, run the seeder and compare
 * counts, or read the log when a unit cannot take cargo.
 */
#include "game/economy/trade/EconomyStation.h"

#include "game/ai/support/SpawningWorld.h"
#include "game/economy/trade/CargoTraderStockLevels.h"
#include "game/worldgen/seeding/WorldTraderCargoSeeder.h"
#include "game/worldgen/seeding/WorldTraderCargoSeederSettings.h"

namespace gatewake {

namespace {

/// A refinery that buys ore and sells steel, stocked as a new game stocks it.
class WorldTraderCargoSeederTest : public EconomyStation {
protected:
    void SetUp() override {
        EconomyStation::SetUp();
        ore = loaded("Ore");
        steel = loaded("Steel");
        // A fatal failure in SetUp keeps the test body from running, so the tests never meet a
        // missing cargo class.
        ASSERT_TRUE(ore && steel);
        CargoFactoryProfileItem recipe;
        recipe.Inputs = {{{ore, 5}}};
        recipe.Outputs = {{{steel, 5}}};
        addFactory().GetItems().push_back(recipe);
        build();
        const Ref<GameObject> object = GameObject::Create("Seeder");
        seeder = object->AddComponent<WorldTraderCargoSeeder>();
        settings = object->AddComponent<WorldTraderCargoSeederSettings>();
    }

    // Works only for cargo that the trader has a stock level for, here the recipe's ore and steel,
    // because the result of Find is used without a check.
    int highStock(const CargoClass& cargoClass) const {
        return trader->GetPreferredStockLevels().Find(cargoClass.UniqueId)->HighStockMax;
    }

    Ref<CargoClass> ore;
    Ref<CargoClass> steel;
    Ref<WorldTraderCargoSeeder> seeder;
    Ref<WorldTraderCargoSeederSettings> settings;
};

TEST_F(WorldTraderCargoSeederTest, StocksLieBetweenTheShareEndsOfThePreferredQuantityAndTheCap) {
    // With a preferred quantity of 0 the limits below would be -1 and 0, and an empty bay would
    // pass.
    ASSERT_GT(highStock(*ore), 0);
    for (int run = 0; run < 10; ++run) {
        // The counts read below are totals, so cargo left from the run before would be mistaken
        // for new stock.
        bay->SetCount(*ore, 0);
        bay->SetCount(*steel, 0);
        seeder->SpawnCargo(holder.Get(), *settings);
        for (const Ref<CargoClass>& cargoClass : {ore, steel}) {
            const int preferred = std::min(highStock(*cargoClass), settings->InitialTradeMaxCargo);
            // The extra 1 allows for rounding: a preferred quantity of 55 gives 5.5, cut to 5, so
            // 4 is still accepted. The upper limit has no such slack.
            EXPECT_GE(bay->GetCountOf(*cargoClass), static_cast<int>(preferred * 0.1f) - 1) << cargoClass->ClassName;
            EXPECT_LE(bay->GetCountOf(*cargoClass), preferred) << cargoClass->ClassName;
        }
    }
    // Both ends at the whole preferred quantity, under a small cap: exactly the cap.
    settings->InitialTradeMaxCargo = 7;
    settings->InitialTraderCargoMinStockMultiplier = 1;
    bay->SetCount(*ore, 0);
    // The 50 asked for is cut to the cap, min(50, 7) = 7, and with the lower share at 1 nothing
    // below 7 can be drawn.
    seeder->AddCargo(*holder, *ore, 50, *settings);
    EXPECT_EQ(bay->GetCountOf(*ore), 7);
}

TEST_F(WorldTraderCargoSeederTest, AFullHoldGetsNothingAndAUnitWithoutAHoldIsReported) {
    // The full share is asked for, so unchanged counts must come from the lack of space and not
    // from a small draw.
    settings->InitialTraderCargoMinStockMultiplier = 1;
    bay->SetCount(*steel, bay->GetFreeSpaceFor(*steel));
    ASSERT_EQ(bay->GetFreeSpaceFor(*ore), 0);
    const int oreBefore = bay->GetCountOf(*ore);
    const int steelBefore = bay->GetCountOf(*steel);
    seeder->AddCargoBasedOnUnitTrader(*holder, *settings);
    EXPECT_EQ(bay->GetCountOf(*ore), oreBefore);
    EXPECT_EQ(bay->GetCountOf(*steel), steelBefore);

    const Ref<GameObject> bare = GameObject::Create("Bare");
    const Ref<UnitComponentHolder> bareHolder = bare->AddComponent<UnitComponentHolder>();
    LogRecorder log;
    seeder->SpawnCargo(bareHolder.Get(), *settings);
    EXPECT_TRUE(log.HasWarning("could not spawn cargo for unit: Bare because the unit has no cargo bay"));
    // The seeder must not add a bay of its own to make the cargo fit.
    EXPECT_FALSE(bare->GetComponent<CargoBayComponent>());
    seeder->SpawnCargo(nullptr, *settings);
    EXPECT_TRUE(log.HasWarning("could not spawn cargo. NullReference"));
    // One warning for each of the two calls: a null holder is reported like a missing bay, and
    // neither is reported twice.
    EXPECT_EQ(log.warnings.size(), 2u);
}

} // namespace

} // namespace gatewake
