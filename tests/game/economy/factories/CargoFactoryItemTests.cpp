/*
 * Runs factory recipes at a station and checks their timing, their use of bay space and what they
 * take, deliver and pay. A test describes a recipe, buildWith turns it into a live item, and act
 * then moves the item one step at a time. The first act can only start a cycle and take its
 * inputs; a later one finishes it, so even a recipe with no production time needs two. Stock is
 * set on the bay directly between acts.
 */
#include "../trade/EconomyStation.h"

#include "game/economy/factories/CargoFactoryItem.h"

#include <vector>

namespace gatewake {
namespace {

/// A station of the guild with a factory of one recipe, acted on every 2 seconds of game time.
class CargoFactoryItemTest : public EconomyStation {
protected:
    // The recipe must be in the profile before build() runs, because the live items are made from
    // it there. The reference returned belongs to the factory and lasts no longer than the item.
    CargoFactoryItem& buildWith(CargoFactoryProfileItem recipe) {
        addFactory().GetItems().push_back(std::move(recipe));
        build();
        return *factory->GetItems().front();
    }

    /// Lets the item's 2 seconds pass, then ticks the factory as the unit does.
    void act(float elapsedTime) {
        // The frames have to pass before the tick, since a tick inside the 2-second interval would
        // not act on the item.
        RunFrames(121);
        factory->Tick(elapsedTime);
    }

    static CargoFactoryProfileItem producer(const Ref<CargoClass>& output, int quantity, float productionTime) {
        CargoFactoryProfileItem recipe;
        recipe.Outputs = {{{output, quantity}}};
        recipe.SetProductionTime(productionTime);
        return recipe;
    }
};

TEST_F(CargoFactoryItemTest, AProducerAddsTwoSecondsAnActAndDeliversOnlyOnceItsTimeIsPassed) {
    const Ref<CargoClass> cells = makeClass("Cells", 60);
    CargoFactoryItem& item = buildWith(producer(cells, 5, 10));
    std::vector<int> counts;
    for (int i = 0; i < 8; ++i) {
        // The half second passed in is less than the interval between acts, so each act counts as
        // 2 seconds instead.
        act(0.5f);
        counts.push_back(bay->GetCountOf(*cells));
    }
    // The first act starts the cycle; the next bring it to 2, 4 ... 10 and the seventh to 12, which is past 10.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 5, 5}));
    EXPECT_EQ(item.GetState(), CargoFactoryItemState::Producing);
    // The seventh act delivers and starts the next cycle at once, from 0; the eighth brings it to
    // 2. The excess of 12 over 10 is not carried over.
    EXPECT_FLOAT_EQ(item.GetProductionElapsed(), 2);
    EXPECT_EQ(engine->Stats->GetAllCargoStats().Produced, 5);
}

TEST_F(CargoFactoryItemTest, AStationTickedSeldomCountsTheWholeTimeSinceItsLastTick) {
    const Ref<CargoClass> cells = makeClass("Cells", 60);
    buildWith(producer(cells, 5, 10));
    // Here the elapsed time exceeds the 2-second interval and counts in full: the first act starts
    // the cycle, the second reaches 7 and the third 14, which is past 10.
    act(7);
    act(7);
    EXPECT_EQ(bay->GetCountOf(*cells), 0);
    act(7);
    EXPECT_EQ(bay->GetCountOf(*cells), 5);
}

TEST_F(CargoFactoryItemTest, OutputsMayOverfillTheBayByATenthOfItsCapacityAndOtherwiseWait) {
    const Ref<CargoClass> steel = makeClass("Steel", 110, 3);
    const Ref<CargoClass> filler = makeClass("Filler", 1);
    CargoFactoryItem& item = buildWith(producer(steel, 50, 0));
    const struct {
        // Fifty steel at volume 3 need 150. With 950 filled the total is 1100, a tenth above the
        // capacity of 1000, and still fits; 951 would make 1101.
        int filled;
        bool fits;
    } cases[] = {{800, true}, {950, true}, {951, false}};
    for (const auto& [filled, fits] : cases) {
        bay->SetCount(*filler, filled);
        EXPECT_EQ(item.EnoughSpaceForOutputs(), fits) << filled;
    }
    // The bay still holds 951 filler from the last case, so the finished steel cannot be
    // delivered. The item keeps waiting with it until room appears, and does not drop it.
    act(0);
    act(0);
    EXPECT_EQ(item.GetState(), CargoFactoryItemState::ProducedWaitingForFreeSpace);
    EXPECT_EQ(bay->GetCountOf(*steel), 0);
    // Now 900 + 150 = 1050 is within the limit, and a single act delivers without a new production
    // cycle.
    bay->SetCount(*filler, 900);
    act(0);
    EXPECT_EQ(bay->GetCountOf(*steel), 50);
    EXPECT_FLOAT_EQ(bay->GetUsage(), 1050);
}

TEST_F(CargoFactoryItemTest, AConsumerTakesItsInputsAtTheStartAndPaysItsFactionForEachAtTheEnd) {
    const Ref<CargoClass> medicine = makeClass("Medicine", 100);
    const Ref<CargoClass> spirits = makeClass("Spirits", 10);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{medicine, 2}}, {{spirits, 3}}};
    recipe.SetProductionTime(1);
    CargoFactoryItem& item = buildWith(recipe);
    EXPECT_TRUE(item.IsConsumer());
    const std::int64_t startCredits = guild->GetCredits();
    bay->SetCount(*medicine, 3);
    bay->SetCount(*spirits, 3);
    // Starting takes 2 of 3 medicine and all 3 spirits, but pays nothing yet. The leftover single
    // medicine is too little for another cycle.
    act(0);
    EXPECT_EQ(bay->GetCountOf(*medicine), 1);
    EXPECT_EQ(bay->GetCountOf(*spirits), 0);
    EXPECT_EQ(guild->GetCredits(), startCredits);
    act(0);
    std::vector<std::int64_t> values;
    for (const FactionTransaction& transaction : guild->GetRecentTransactions())
        values.push_back(transaction.Value);
    // The three spirits bring 17 each, 51 in all, and the two medicine 170 each, 340 in all. Each
    // input has its own transaction, and the spirits' comes first in the list.
    EXPECT_EQ(values, (std::vector<std::int64_t>{51, 340}));
    EXPECT_EQ(engine->Stats->GetAllCargoStats().Consumed, 5);

    // Without an owner the station still uses its stock up, for nothing.
    station->SetFaction(nullptr);
    bay->SetCount(*medicine, 2);
    bay->SetCount(*spirits, 3);
    act(0);
    act(0);
    EXPECT_EQ(bay->GetCountOf(*medicine), 0);
    // The total is still the 51 + 340 = 391 of the first cycle, so the ownerless one credited
    // nobody.
    EXPECT_EQ(guild->GetCredits(), startCredits + 391);
}

TEST_F(CargoFactoryItemTest, AnInputOfNoQuantityIsNeitherAwaitedNorTaken) {
    const Ref<CargoClass> catalyst = makeClass("Catalyst", 50);
    const Ref<CargoClass> ore = makeClass("Ore", 40);
    const Ref<CargoClass> steel = makeClass("Steel", 110);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{catalyst, 0}}, {{ore, 2}}};
    recipe.Outputs = {{{steel, 1}}};
    CargoFactoryItem& item = buildWith(recipe);
    bay->SetCount(*ore, 2);
    // The bay holds no catalyst at all, and the cycle starts regardless because the recipe asks
    // for 0 of it.
    act(0);
    EXPECT_EQ(item.GetState(), CargoFactoryItemState::Producing);
    // Catalyst is put in only once the cycle is running, so the 4 still there at the end show that
    // finishing does not take any either.
    bay->SetCount(*catalyst, 4);
    act(0);
    EXPECT_EQ(bay->GetCountOf(*catalyst), 4);
    EXPECT_EQ(bay->GetCountOf(*steel), 1);
    EXPECT_EQ(bay->GetCountOf(*ore), 0);
}

TEST_F(CargoFactoryItemTest, ACycleStartTrimsACrowdedTraderThatThePlayerDoesNotOwn) {
    const Ref<CargoClass> ore = loaded("Ore");
    const Ref<CargoClass> steel = loaded("Steel");
    ASSERT_TRUE(ore && steel);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{ore, 10}}};
    recipe.Outputs = {{{steel, 1}}};
    buildWith(recipe);
    // The ten ore are needed for the cycle to start, since trimming happens at that moment.
    bay->SetCount(*steel, 790);
    bay->SetCount(*ore, 10);
    act(0);
    // One act starts the cycle but delivers no steel, so the drop from 790 is trimming alone. What
    // remains is about a quarter, 197.5 brought to a whole 198.
    EXPECT_EQ(bay->GetCountOf(*steel), 198);
}

} // namespace
} // namespace gatewake
