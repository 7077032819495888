/*
 * Feeds small economies to CheckGoods and compares the list of complaints it returns, where an
 * empty list means a sound economy. The helpers build templates and enter them in the shared
 * economy: goods first, then stations whose recipes refer to those goods. Each test describes its
 * chain this way and runs the check once at the end. The last test runs it on the mounted content
 * instead.
 */
#include "support/TestSupport.h"

#include "game/economy/GoodsCheck.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// Goods and station classes made by hand: each station is a class whose template holds a trader and, when given
/// recipes, a factory.
class GoodsCheckTest : public testing::Test {
protected:
    // Goods are entered in the order of the calls, and the complaints about them are expected in
    // that same order.
    Ref<CargoClass> good(const std::string& name, bool isOre = false) {
        const Ref<CargoClass> cargoClass = GameObject::CreateTemplate(name)->AddComponent<CargoClass>();
        cargoClass->IsOre = isOre;
        economy.cargoClasses.push_back(cargoClass);
        return cargoClass;
    }

    // The price setter is returned because it is shared with the trader already entered: a test
    // can still change the prices afterwards and the check will see it.
    Ref<CargoTraderPriceSetter> station(const std::string& name, std::vector<CargoFactoryProfileItem> recipes) {
        const Ref<GameObject> prefab = GameObject::CreateTemplate(name + "Template");
        const Ref<Unit> unit = prefab->AddComponent<Unit>();
        const Ref<CargoTrader> trader = prefab->AddComponent<CargoTrader>();
        trader->PriceSetter = GameObject::CreateTemplate(name + "Prices")->AddComponent<CargoTraderPriceSetter>();
        // With no recipes the template gets no factory at all, so such a station trades but makes
        // nothing.
        if (!recipes.empty()) {
            const Ref<CargoFactoryProfile> profile =
                GameObject::CreateTemplate(name + "Recipes")->AddComponent<CargoFactoryProfile>();
            profile->GetItems() = std::move(recipes);
            prefab->AddComponent<UnitCargoFactory>()->cargoFactoryProfile = profile;
        }
        const Ref<UnitClass> unitClass = GameObject::CreateTemplate(name)->AddComponent<UnitClass>();
        unitClass->unitType = UnitType::Station;
        unitClass->UnitPrefab = unit;
        economy.stationClasses.push_back(unitClass);
        return trader->PriceSetter;
    }

    static CargoFactoryProfileItem recipe(const std::vector<Ref<CargoClass>>& inputs,
                                          const std::vector<Ref<CargoClass>>& outputs) {
        CargoFactoryProfileItem item;
        for (const Ref<CargoClass>& input : inputs)
            item.Inputs.push_back({{input, 5}});
        for (const Ref<CargoClass>& output : outputs)
            item.Outputs.push_back({{output, 5}});
        return item;
    }

    GoodsEconomy economy;
};

TEST_F(GoodsCheckTest, AChainFromOreAndSalvageToAConsumerIsSound) {
    const Ref<CargoClass> ore = good("Ore", true);
    const Ref<CargoClass> scrap = good("Scrap");
    const Ref<CargoClass> steel = good("Steel");
    economy.salvagedClasses = {scrap};
    // Each good needs a source and a buyer. Ore and salvaged scrap need no maker and are bought
    // here; steel is made here and bought by the yard. No station has the same good on both sides.
    station("Refinery", {recipe({ore}, {steel}), recipe({scrap}, {steel})});
    station("Yard", {recipe({steel}, {})});
    // Equipment and reserved cargo are no goods, and a fixed price is no stock price.
    const Ref<CargoClass> missiles = good("Missiles");
    missiles->IsEquipment = true;
    good("Reserved")->IsReserved = true;
    const Ref<CargoTraderPriceSetter> dealer = station("Dealer", {});
    dealer->SetAllEquipmentPrices = true;
    dealer->SetSpecificPrices = {missiles};
    EXPECT_THAT(CheckGoods(economy), testing::IsEmpty());
}

TEST_F(GoodsCheckTest, NamesAGoodNobodyMakesOrBuysAndAStationThatBuysAndSellsOneOnItsStock) {
    const Ref<CargoClass> ore = good("Ore", true);
    const Ref<CargoClass> steel = good("Steel");
    const Ref<CargoClass> food = good("Food");
    good("Unmade");
    // The second recipe takes in the steel that both recipes put out, so this station buys and
    // sells it.
    station("Refinery", {recipe({ore}, {steel}), recipe({steel}, {steel})});
    // Listing food among the specific prices makes the market trade it both ways. That gives food
    // a buyer but no maker, since selling is not making, so it is missing from the complaints
    // about goods nobody buys.
    station("Market", {})->SetSpecificPrices = {food};
    // ElementsAre also checks the order: stations come first, in the order they were entered, and
    // then the goods, with a missing maker named before a missing buyer.
    EXPECT_THAT(CheckGoods(economy),
                testing::ElementsAre("Refinery: buys and sells Steel at stock prices",
                                     "Market: buys and sells Food at stock prices", "Food: a good that nobody makes",
                                     "Unmade: a good that nobody makes", "Unmade: a good that nobody buys"));
}

TEST(GoodsCheck, TheCataloguesGoodsAreAllMadeAndBoughtAndNoStationTradesOneBothWays) {
    MountContent();
    // Without an argument the check works on the loaded catalogue, so the content has to be
    // mounted first. On failure the matcher prints the list, which names the goods and stations
    // concerned.
    EXPECT_THAT(CheckGoods(), testing::IsEmpty());
}

} // namespace
} // namespace gatewake
