/*
 * Follows a station's trader from registration through stock bands to prices, class sets and
 * trimming. What the trader deals in comes from the price setter's list, or from the recipes of a
 * factory when there is one. Each class gets four stock levels, the count in the bay is placed
 * among them to give a multiplier, and the mark-up and base price turn that into credits. Tests
 * arrange the setter, factory and hold first and then call build(), except where a later change is
 * the point.
 */
#include "EconomyStation.h"

#include "game/economy/trade/CargoTraderPriceValidator.h"
#include "game/economy/trade/TraderCargoTrimmer.h"
#include "game/engine/settings/GameSettings.h"
#include "platform/scene/Lifetime.h"

#include <optional>

namespace gatewake {
namespace {

// Lists one class with a base price of 100, so a multiplier of 0.94 reads directly as 94 credits.
class CargoTraderTest : public EconomyStation {
protected:
    void SetUp() override {
        EconomyStation::SetUp();
        goods = makeClass("Goods", 100);
        setter->SetSpecificPrices.push_back(goods);
    }

    Ref<CargoClass> goods;
};

TEST_F(CargoTraderTest, TheInitRegistersTheTraderOnceAndItsDestructionDropsIt) {
    build();
    // A repeated Init must not add a second entry, or the engine would go over the same trader
    // twice.
    trader->Init();
    EXPECT_EQ(std::count(engine->Traders.begin(), engine->Traders.end(), trader), 1);
    EXPECT_EQ(holder->GetUnitTrader(), trader);
    EXPECT_EQ(trader->GetUnit(), station);
    Destroy(stationObject);
    // Destroy takes effect only as frames run, so the list is checked after them.
    RunFrames();
    EXPECT_EQ(std::count(engine->Traders.begin(), engine->Traders.end(), trader), 0);
}

TEST_F(CargoTraderTest, StockBandsOfAListedClassGiveTheMultiplierBeforeMarkUps) {
    // Leaves the bare band multipliers, without the 0.2 that would otherwise be added to sales and
    // taken off purchases.
    economy->ApplyTraderMarkup = false;
    build();
    const std::optional<CargoTraderStockLevels> levels = trader->GetStockLevelsForCargo(*goods);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->LowStockMin, 25);
    EXPECT_EQ(levels->LowStock, 40);
    EXPECT_EQ(levels->HighStock, 75);
    EXPECT_EQ(levels->HighStockMax, 100);

    // Between levels the multiplier runs in a straight line. Selling falls from 0.9 at 25 to 0.8
    // at 40, holds to 75, then falls to 0.7 at 100: for 80 that is 0.8 - 0.1 * 5 / 25 = 0.78.
    // Buying 10 at 70 is priced at 80, giving 1.2 - 0.02 = 1.18.
    const struct {
        int held;
        TradeType type;
        int quantity;
        std::optional<float> multiplier;
    } cases[] = {
        {24, TradeType::Sell, 1, 0.9f},
        {25, TradeType::Sell, 1, 0.9f},
        {40, TradeType::Sell, 1, 0.8f},
        {80, TradeType::Sell, 1, 0.78f},
        {100, TradeType::Sell, 1, 0.7f},
        {24, TradeType::Buy, 0, 1.3f},
        // The count after the purchase is priced, and a buy up to the top is refused.
        {70, TradeType::Buy, 10, 1.18f},
        {90, TradeType::Buy, 10, std::nullopt},
        {99, TradeType::Buy, 0, 1.104f},
    };
    for (const auto& c : cases) {
        bay->SetCount(*goods, c.held);
        const std::optional<float> multiplier = trader->GetPriceMultiplier(*goods, nullptr, c.type, c.quantity);
        // Both must agree on whether there is a price before either value is read.
        ASSERT_EQ(multiplier.has_value(), c.multiplier.has_value()) << c.held;
        if (multiplier)
            EXPECT_NEAR(*multiplier, *c.multiplier, 1e-5f) << c.held;
    }
    // The last case left 99 in the bay, so ten more would pass the top of 100 and are refused.
    EXPECT_EQ(trader->GetBuyPrice(*goods, nullptr, 10), std::nullopt);
    EXPECT_EQ(trader->HasSellPrice(*goods), trader->HasSellPriceIgnoreCargoCount(*goods));
}

TEST_F(CargoTraderTest, APriceAddsTheMarkUpAndIsRoundedUp) {
    build();
    bay->SetCount(*goods, 30);
    // The mark-up is added to the multiplier, not multiplied in: 30 units give 0.9 - 0.1 * 5 / 15
    // = 0.8667, plus 0.2 is 1.0667, and 106.67 rounds up to 107.
    EXPECT_EQ(trader->GetSellPrice(*goods, navy.Get(), 1), 107);
    bay->SetCount(*goods, 80);
    // Priced at 80 + 10 = 90 units: 1.14 less the mark-up of 0.2 is 0.94.
    EXPECT_EQ(trader->GetBuyPrice(*goods, navy.Get(), 10), 94);
    // A better opinion of the buyer lowers what the trader asks; none is asked without a trading faction.
    guild->SetOpinionWith(*navy, 0.5f);
    bay->SetCount(*goods, 30);
    EXPECT_LT(*trader->GetSellPrice(*goods, navy.Get(), 1), 107);
    EXPECT_EQ(trader->GetSellPrice(*goods, nullptr, 1), 107);
    // The guild still pays the full mark-up on banded goods, unlike on equipment, where its
    // multiplier is 1.
    EXPECT_EQ(trader->GetSellPrice(*goods, guild.Get(), 1), 107);
}

TEST_F(CargoTraderTest, WithoutAFactionOrABandThereIsNoPriceAndAnotherTradeTypeIsOne) {
    build();
    const Ref<CargoClass> unlisted = makeClass("Unlisted", 100);
    EXPECT_FALSE(trader->HasPrice(*unlisted));
    EXPECT_EQ(trader->GetPrice(*unlisted, nullptr, TradeType::Sell, 1), std::nullopt);
    // A type that is neither sale nor purchase gives 1 even for a class without bands, so the type
    // is settled before the bands are looked up.
    EXPECT_EQ(trader->GetPriceMultiplier(*unlisted, nullptr, static_cast<TradeType>(0), 1), 1.0f);
    station->SetFaction(nullptr);
    EXPECT_FALSE(trader->HasPrice(*goods));
}

TEST_F(CargoTraderTest, EquipmentHasAFixedPriceAndAnEndlessSupplyAtADealer) {
    const Ref<CargoClass> missiles = makeClass("Missiles", 150);
    missiles->IsEquipment = true;
    setter->SetAllEquipmentPrices = true;
    build();
    bay->SetCount(*missiles, 99);
    // Equipment skips the stock bands: the base is 1 whatever the count or quantity, with 0.2
    // added or taken off for others. A missing faction counts as another one, hence 0.8 below.
    EXPECT_EQ(trader->GetSellPriceMultiplier(*missiles, guild.Get(), 1), 1.0f);
    EXPECT_EQ(trader->GetBuyPriceMultiplier(*missiles, guild.Get(), 1000), 1.0f);
    EXPECT_NEAR(*trader->GetSellPriceMultiplier(*missiles, navy.Get(), 1), 1.2f, 1e-6f);
    EXPECT_NEAR(*trader->GetBuyPriceMultiplier(*missiles, nullptr, 1), 0.8f, 1e-6f);
    EXPECT_TRUE(trader->HasInfiniteOf(*missiles));
    // An endless supply shows as a fixed 999 in place of the 99 really held.
    EXPECT_EQ(trader->GetCargoCountStr(*missiles), "999");
    EXPECT_FALSE(trader->HasInfiniteOf(*goods));
    // Nothing to band against: the fill reads as empty rather than dividing by nothing.
    EXPECT_EQ(trader->GetStockLevelsForCargoPercent01(*missiles), 0);

    // The setting is read at each call, so switching it off brings back the real count without
    // another build().
    settings().EquipmentDealerInfiniteCargo = false;
    EXPECT_FALSE(trader->HasInfiniteOf(*missiles));
    EXPECT_EQ(trader->GetCargoCountStr(*missiles), "99");
}

TEST_F(CargoTraderTest, AFactoryBandsItsInputsOnTheInputReserveAndItsOutputsOnTheOutputReserve) {
    const Ref<CargoClass> ore = makeClass("Ore", 40);
    const Ref<CargoClass> cells = makeClass("Cells", 60, 0.5f);
    const Ref<CargoClass> steel = makeClass("Steel", 110, 2);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{ore, 30}}, {{cells, 20}}};
    recipe.Outputs = {{{steel, 50}}};
    addFactory().GetItems().push_back(recipe);
    build();
    // Inputs share 0.3 of 1000 by volume, 30 of 40: 225 units of ore; 75 volume of cells is 150 cells.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*ore)->HighStockMax, 225);
    EXPECT_EQ(trader->GetStockLevelsForCargo(*cells)->HighStockMax, 150);
    // The output reserve is 0.8 of the hold: 800 volume, and steel takes 2 a unit.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*steel)->HighStockMax, 400);
    // A factory's bands hold for one direction only: outputs are sold and inputs are bought.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*steel, TradeType::Buy), std::nullopt);
    EXPECT_EQ(trader->GetStockLevelsForCargo(*ore, TradeType::Sell), std::nullopt);
    // The listed class is the price setter's only without a factory.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*goods), std::nullopt);
    EXPECT_TRUE(trader->HasBuyPrice(*ore));
    EXPECT_FALSE(trader->HasSellPrice(*ore));
    EXPECT_FALSE(trader->IsConsumer());
}

TEST_F(CargoTraderTest, AFactoryAddedOrTakenAwayLaterBandsTheStockFromThenOn) {
    build();
    EXPECT_EQ(trader->GetStockLevelsForCargo(*goods)->HighStockMax, 100);
    EXPECT_FALSE(trader->IsConsumer());

    const Ref<CargoClass> food = makeClass("Food", 10);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{food, 10}}};
    addFactory().GetItems().push_back(recipe);
    // This factory comes after build(), so it needs its own Init before the trader is asked again.
    factory->Init();
    EXPECT_EQ(trader->GetStockLevelsForCargo(*goods), std::nullopt);
    EXPECT_TRUE(trader->GetStockLevelsForCargo(*food));
    // A recipe with inputs and no outputs is what makes the trader a consumer.
    EXPECT_TRUE(trader->IsConsumer());

    // Removed at once rather than at the end of a frame, so the very next call must already fall
    // back to the price setter's list.
    DestroyImmediate(Ref<Component>(factory));
    EXPECT_EQ(trader->GetStockLevelsForCargo(*goods)->HighStockMax, 100);
    EXPECT_EQ(trader->GetStockLevelsForCargo(*food), std::nullopt);
    EXPECT_FALSE(trader->IsConsumer());
}

TEST_F(CargoTraderTest, AConsumerBandsEachInputOnBothReservesAndANilVolumeGivesNoBands) {
    const Ref<CargoClass> food = makeClass("Food", 60);
    const Ref<CargoClass> weightless = makeClass("Weightless", 60, 0);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{food, 10}}, {{weightless, 5}}};
    addFactory().GetItems().push_back(recipe);
    build();
    EXPECT_TRUE(trader->IsConsumer());
    // With no outputs to store, both reserves go to inputs, 0.3 + 0.8 of 1000, and each input gets
    // the whole amount instead of a share.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*food)->HighStockMax, 1100);
    // A class of no volume would fill no bay: it has no bands rather than a count beyond any integer.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*weightless), std::nullopt);
    EXPECT_EQ(trader->GetStockLevelsForCargoPercent01(*weightless), 0);
    bay->SetCount(*food, 550);
    EXPECT_FLOAT_EQ(trader->GetStockLevelsForCargoPercent01(*food), 0.5f);
    // A hold of no size bands to 0 units, which reads as empty too.
    holder->CargoCapacity = 0;
    EXPECT_EQ(trader->GetStockLevelsForCargo(*food)->HighStockMax, 0);
    EXPECT_EQ(trader->GetStockLevelsForCargoPercent01(*food), 0);
}

TEST_F(CargoTraderTest, AFactoryWhoseInputsHaveNoVolumeBandsNoInputAgainstTheirTotal) {
    const Ref<CargoClass> weightless = makeClass("Weightless", 60, 0);
    const Ref<CargoClass> steel = makeClass("Steel", 110);
    CargoFactoryProfileItem recipe;
    recipe.Inputs = {{{weightless, 5}}};
    recipe.Outputs = {{{steel, 5}}};
    addFactory().GetItems().push_back(recipe);
    build();
    // The inputs' total volume is 0 here, so a share of it would be a division by zero; the
    // output's bands do not depend on it.
    EXPECT_EQ(trader->GetStockLevelsForCargo(*weightless), std::nullopt);
    EXPECT_EQ(trader->GetStockLevelsForCargo(*steel)->HighStockMax, 800);
}

TEST_F(CargoTraderTest, TheClassSetsAndTheTrimmerWorkOnTheEnginesClasses) {
    const Ref<CargoClass> ore = loaded("Ore");
    const Ref<CargoClass> steel = loaded("Steel");
    const Ref<CargoClass> food = loaded("Food");
    ASSERT_TRUE(ore && steel && food);
    setter->SetSpecificPrices = {ore, steel};
    holder->CargoCapacity = 100;
    build();
    // Fills the hold of 100 before the class sets are first asked for, which puts steel at its top
    // level, where buying is refused.
    bay->SetCount(*steel, 100);
    EXPECT_TRUE(trader->GetSoldCargoClasses().Contains(ore->UniqueId));
    EXPECT_TRUE(trader->GetSoldCargoClasses().Contains(steel->UniqueId));
    // Filled while the bay is full of steel, and not refreshed when it empties.
    EXPECT_FALSE(trader->GetBoughtCargoClasses().Contains(steel->UniqueId));
    bay->SetCount(*steel, 0);
    EXPECT_FALSE(trader->GetBoughtTradableCargoClasses().Contains(steel->UniqueId));
    // The cached sets do not follow the bay: after stock changes they hold old answers until they
    // are refilled here.
    trader->CacheCargoTypes();
    EXPECT_TRUE(trader->GetBoughtTradableCargoClasses().Contains(steel->UniqueId));
    EXPECT_EQ(trader->GetPreferredStockLevels().Count(), 2);

    // The counts add up to 70 in a hold of 100, which is left alone. One more food makes 71 and
    // sets off the trim, which cuts the two listed classes to 2 each and leaves the food, which is
    // not listed.
    bay->SetCount(*ore, 6);
    bay->SetCount(*steel, 10);
    bay->SetCount(*food, 54);
    TraderCargoTrimmer::Trim(*trader);
    EXPECT_EQ(bay->GetCountOf(*ore), 6);
    bay->SetCount(*food, 55);
    TraderCargoTrimmer::Trim(*trader);
    EXPECT_EQ(bay->GetCountOf(*ore), 2);
    EXPECT_EQ(bay->GetCountOf(*steel), 2);
    EXPECT_EQ(bay->GetCountOf(*food), 55);
}

TEST_F(CargoTraderTest, TheValidatorReportsAClassBoughtDearerThanItIsSold) {
    // Without its mark-up a trader that buys and sells one class on its stock pays more than it asks.
    economy->ApplyTraderMarkup = false;
    build();
    const CargoTraderPriceValidator validator;
    const std::optional<CargoTraderPriceValidator::Inversion> inversion =
        validator.IsBuyPriceHigherThanSellPrice(*trader, *goods);
    ASSERT_TRUE(inversion);
    // These are the multipliers of an empty bay. With the mark-up on they would meet at 1.1, as
    // 1.3 loses 0.2 and 0.9 gains it, and nothing would be reported.
    EXPECT_FLOAT_EQ(inversion->buyPrice, 1.3f);
    EXPECT_FLOAT_EQ(inversion->sellPrice, 0.9f);
    const Ref<CargoClass> ore = loaded("Ore");
    setter->SetSpecificPrices = {ore};
    // Set up before the call so that the error is awaited when it is logged. The text carries the
    // name Iron Ore, not the name the class was loaded by.
    const ExpectedError error("buying cargo Iron Ore at greater price");
    validator.Validate(*trader);
}

} // namespace
} // namespace gatewake
