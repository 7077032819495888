/*
 * Checks a unit's cargo factory at two levels. The fixture tests build a station with recipes,
 * then read the factory's totals or let the holder's tick drive production into the cargo bay. The
 * calculator test needs no station: it passes bare recipes to the sizing function, which writes
 * quantities back into them and returns the cycle time. In the fixture tests recipes must be added
 * before build().
 */
#include "../trade/EconomyStation.h"

#include "game/economy/factories/CargoFactoryCalculator.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "platform/scene/Lifetime.h"

#include <optional>

namespace gatewake {
namespace {

class UnitCargoFactoryTest : public EconomyStation {};

TEST_F(UnitCargoFactoryTest, InitMakesAnItemPerRecipeOnceAndSumsQuantitiesAndVolumes) {
    const Ref<CargoClass> ore = makeClass("Ore", 40);
    const Ref<CargoClass> steel = makeClass("Steel", 110, 2);
    CargoFactoryProfile& recipes = addFactory();
    CargoFactoryProfileItem first;
    first.Inputs = {{{ore, 10}}};
    first.Outputs = {{{steel, 4}}};
    CargoFactoryProfileItem second;
    // The input without a class must be tolerated: its 3 units add nothing to the input volume,
    // which stays 10 + 5 = 15.
    second.Inputs = {{{ore, 5}}, {{nullptr, 3}}};
    CargoFactoryProfileItem empty;
    recipes.GetItems() = {first, second, empty};
    build();
    factory->Init();
    EXPECT_EQ(holder->FactoryComponent, factory);
    ASSERT_EQ(factory->GetItems().size(), 3u);
    EXPECT_EQ(factory->GetInputQuantity(*ore), 15);
    EXPECT_EQ(factory->GetOutputQuantity(*steel), 4);
    EXPECT_EQ(factory->GetInputQuantity(*steel), 0);
    EXPECT_FLOAT_EQ(factory->GetOutputVolume(*steel), 8);
    EXPECT_FLOAT_EQ(factory->GetTotalInputVolumeCached(), 15);
    EXPECT_FLOAT_EQ(factory->GetTotalOutputVolumeCached(), 8);
    EXPECT_FALSE(factory->IsConsumer());
    EXPECT_EQ(factory->GetItems().front()->ToString(), "[CargoFactoryItem Unit: " + station->ToString() + "]");

    factory->TrimInvalidUnits();
    EXPECT_EQ(factory->GetItems().size(), 2u);
    // Destruction is deferred, so a frame has to run before the holder's reference reads as empty.
    Destroy(Ref<Component>(factory));
    RunFrames();
    EXPECT_FALSE(holder->FactoryComponent);
}

TEST_F(UnitCargoFactoryTest, TheUnitsTickRunsTheFactoryUnlessItIsSwitchedOffOrUnderConstruction) {
    const Ref<CargoClass> cells = makeClass("Cells", 60);
    CargoFactoryProfileItem recipe;
    recipe.Outputs = {{{cells, 3}}};
    addFactory().GetItems().push_back(recipe);
    build();
    // Two rounds, because the tick that starts a cycle does not also finish it. The bay is not
    // emptied between calls, so the final 3 is one batch and shows that the blocked phases left
    // nothing behind.
    const auto actAndCount = [&] {
        for (int i = 0; i < 2; ++i) {
            RunFrames(121);
            holder->Tick(0);
        }
        return bay->GetCountOf(*cells);
    };
    holder->IsUnderConstruction = true;
    EXPECT_EQ(actAndCount(), 0);
    holder->IsUnderConstruction = false;
    factory->SetEnabled(false);
    EXPECT_EQ(actAndCount(), 0);
    factory->SetEnabled(true);
    EXPECT_EQ(actAndCount(), 3);
}

TEST(CargoFactoryCalculator, SizesARecipeToTheCyclesValueByItsKind) {
    // Prices for which the cycle's 6000 credits split into no whole counts, so that the rounding up shows.
    const EngineEconomySettings economy;
    CargoClass cheap;
    cheap.BasePrice = 40;
    CargoClass dear;
    dear.BasePrice = 70;
    CargoClass product;
    product.BasePrice = 320;

    // The quantities of 1 are placeholders that the sizing overwrites. Inputs are balanced by
    // value, not count: 33 × 70 = 2310 against 57 × 40 = 2280. The output covers 6000 × 2 credits:
    // 12000 / 320 = 37.5, so 38.
    CargoFactoryProfileItem converter;
    converter.Inputs = {{{&dear, 1}}, {{&cheap, 1}}};
    converter.Outputs = {{{&product, 1}}};
    converter.RevenueMultiplier = 2;
    EXPECT_NEAR(*CargoFactoryCalculator::SetProfileItemQuantities(converter, economy, 1.5f), 90, 1e-3);
    EXPECT_NEAR(converter.GetProductionTime(), 90, 1e-3);
    EXPECT_EQ(converter.Inputs[0].Quantity, 33);
    EXPECT_EQ(converter.Inputs[1].Quantity, 57);
    EXPECT_EQ(converter.Outputs[0].Quantity, 38);

    CargoFactoryProfileItem consumer;
    consumer.Inputs = {{{&dear, 1}}};
    EXPECT_NEAR(*CargoFactoryCalculator::SetProfileItemQuantities(consumer, economy, 1), 30, 1e-3);
    // 6000 / 70 = 85.7, rounded up to 86. Those inputs cost 6020, and the revenue below is 1.7
    // times that.
    EXPECT_EQ(consumer.Inputs[0].Quantity, 86);
    EXPECT_NEAR(consumer.CalculateMinProfitPerCycle(economy), 86 * 70 * 0.4, 0.1);
    EXPECT_EQ(consumer.Inputs[0].CalculateConsumerRevenue(economy), 10234);

    CargoFactoryProfileItem producer;
    producer.Outputs = {{{&product, 1}}};
    EXPECT_NEAR(*CargoFactoryCalculator::SetProfileItemQuantities(producer, economy, 1), 60, 1e-3);
    EXPECT_EQ(producer.Outputs[0].Quantity, 19);
    // The price of a single unit, not of the 19 made per cycle.
    EXPECT_EQ(producer.GetBaseCostOfOutputs(), 320);
}

} // namespace
} // namespace gatewake
