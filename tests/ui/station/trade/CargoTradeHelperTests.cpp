#include "ui/station/trade/TradeStation.h"

#include "ui/station/trade/CargoTradeHelper.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace gatewake {
namespace {

class CargoTradeHelperTest : public TradeStation {
protected:
    std::optional<int> buyPrice(const CargoClass& cargoClass, int quantity) const {
        return CargoTradeHelper::GetBuyPrice(navy.Get(), *station, cargoClass, quantity);
    }
    std::optional<int> sellPrice(const CargoClass& cargoClass, int quantity) const {
        return CargoTradeHelper::GetSellPrice(navy.Get(), *station, cargoClass, quantity);
    }
};

TEST_F(CargoTradeHelperTest, BuyingTheMostIsLimitedByCreditsAtAFixedPriceAndChargesExactly) {
    // Equipment sells at one fixed price from an endless supply: 200 in stock, 50 free, credits for 30.
    bay->SetCount(*missiles, 200);
    const int price = *buyPrice(*missiles, 1);
    navy->SetCredits(price * 30 + price - 1);
    EXPECT_EQ(CargoTradeHelper::GetMaxBuyable(*ship, *station, *missiles), 30);
    ASSERT_TRUE(CargoTradeHelper::BuyMax(*ship, *station, *missiles));
    EXPECT_EQ(shipBay->GetCountOf(*missiles), 30);
    EXPECT_EQ(navy->GetCredits(), price - 1);
    // The station's supply is endless: its hold is not drawn on. Equipment is sold on the dealer's own account,
    // which its owner's credits do not see.
    EXPECT_EQ(bay->GetCountOf(*missiles), 200);
    EXPECT_EQ(CargoTradeHelper::GetMaxPlayerQuantityIgnoreCredits(*ship, *station, *missiles), 20);
}

TEST_F(CargoTradeHelperTest, NoTradeMakesOrLosesCargoOrCredits) {
    // Whatever the limit, the cargo and credits on both sides add up to the same before and after, both purses stay
    // at or above zero, and the trade is charged at the price for its own quantity.
    struct Case {
        const char* name;
        int shipGoods, stationGoods;
        std::int64_t playerCredits, stationCredits;
        bool buy;
    } const cases[] = {
        {"buy, limited by space", 0, 200, 1'000'000, 0, true}, {"buy, limited by stock", 0, 12, 1'000'000, 0, true},
        {"buy, limited by credits", 0, 200, 1'000, 0, true},   {"buy with a full hold", 50, 200, 1'000'000, 0, true},
        {"sell everything", 40, 10, 0, 1'000'000, false},      {"sell to a poor station", 40, 10, 0, 700, false},
        {"sell to a penniless station", 40, 10, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shipBay->SetCount(*goods, c.shipGoods);
        bay->SetCount(*goods, c.stationGoods);
        navy->SetCredits(c.playerCredits);
        guild->SetCredits(c.stationCredits);
        const int cargoBefore = totalOf(*goods);
        const std::int64_t creditsBefore = totalCredits();
        const int quantity = c.buy ? CargoTradeHelper::GetMaxBuyable(*ship, *station, *goods)
                                   : CargoTradeHelper::GetMaxSellable(*ship, *station, *goods);
        const std::optional<int> price = c.buy ? buyPrice(*goods, quantity) : sellPrice(*goods, quantity);
        if (c.buy) {
            // The station asks the same a unit for any quantity, so the most the credits buy is credits over the
            // price of one unit.
            const std::int64_t byCredits = c.playerCredits / *buyPrice(*goods, 1);
            const int bySpace = std::min(CargoTradeHelper::GetUnitFreeSpaceFor(ship.Get(), *goods), c.stationGoods);
            EXPECT_EQ(quantity, std::min<std::int64_t>(bySpace, byCredits));
        }
        const bool traded = c.buy ? CargoTradeHelper::BuyMax(*ship, *station, *goods)
                                  : CargoTradeHelper::SellMax(*ship, *station, *goods);
        EXPECT_EQ(traded, quantity > 0);
        EXPECT_EQ(totalOf(*goods), cargoBefore);
        EXPECT_EQ(totalCredits(), creditsBefore);
        EXPECT_GE(navy->GetCredits(), 0);
        EXPECT_GE(guild->GetCredits(), 0);
        EXPECT_LE(shipBay->GetUsage(), shipBay->GetCapacity());
        if (quantity > 0) {
            ASSERT_TRUE(price);
            const std::int64_t paid = static_cast<std::int64_t>(quantity) * *price;
            EXPECT_EQ(navy->GetCredits(), c.playerCredits + (c.buy ? -paid : paid));
        }
    }
}

TEST_F(CargoTradeHelperTest, APoorStationBuysOnlyWhatItsCreditsCoverAtThePriceOfThatQuantity) {
    shipBay->SetCount(*goods, 40);
    bay->SetCount(*goods, 10);
    const int wholePrice = *sellPrice(*goods, 40);
    guild->SetCredits(std::int64_t{wholePrice} * 20);
    const int quantity = CargoTradeHelper::GetMaxSellable(*ship, *station, *goods);
    ASSERT_GT(quantity, 0);
    EXPECT_LT(quantity, 40);
    // A smaller sale fetches more a unit: the quantity is what the credits pay for at its own price, and one more
    // would not be.
    EXPECT_LE(static_cast<std::int64_t>(quantity) * *sellPrice(*goods, quantity), guild->GetCredits());
    EXPECT_GT(static_cast<std::int64_t>(quantity + 1) * *sellPrice(*goods, quantity + 1), guild->GetCredits());
}

TEST_F(CargoTradeHelperTest, AClassWorthNothingIsLimitedBySpaceAloneAndNeedsNoCredits) {
    ASSERT_EQ(buyPrice(*scrap, 1), 0);
    navy->SetCredits(0);
    guild->SetCredits(0);
    EXPECT_EQ(CargoTradeHelper::GetMaxBuyable(*ship, *station, *scrap), 50);
    ASSERT_TRUE(CargoTradeHelper::BuyMax(*ship, *station, *scrap));
    EXPECT_EQ(shipBay->GetCountOf(*scrap), 50);
    ASSERT_EQ(sellPrice(*scrap, 50), 0);
    EXPECT_EQ(CargoTradeHelper::GetMaxSellable(*ship, *station, *scrap), 50);
    ASSERT_TRUE(CargoTradeHelper::SellMax(*ship, *station, *scrap));
    EXPECT_EQ(shipBay->GetCountOf(*scrap), 0);
    EXPECT_EQ(navy->GetCredits(), 0);
    EXPECT_EQ(guild->GetCredits(), 0);
}

TEST_F(CargoTradeHelperTest, TheSecondOfTwoQuickTradesFindsTheFirstDone) {
    bay->SetCount(*missiles, 200);
    navy->SetCredits(std::int64_t{*buyPrice(*missiles, 1)} * 10);
    EXPECT_TRUE(CargoTradeHelper::BuyMax(*ship, *station, *missiles));
    EXPECT_FALSE(CargoTradeHelper::BuyMax(*ship, *station, *missiles));
    EXPECT_EQ(shipBay->GetCountOf(*missiles), 10);
    EXPECT_EQ(navy->GetCredits(), 0);
}

TEST_F(CargoTradeHelperTest, CargoThatLeavesTheShipArrivesEvenInAFullStation) {
    // The checks before a trade measure the station's hold; once they have passed, the station takes all of it
    // rather than losing what the ship gave up.
    bay->SetCount(*goods, 1000);
    shipBay->SetCount(*goods, 5);
    CargoTradeHelper::DoTransferToPlayer(*ship, *station, *goods, -5);
    EXPECT_EQ(shipBay->GetCountOf(*goods), 0);
    EXPECT_EQ(bay->GetCountOf(*goods), 1005);
}

TEST_F(CargoTradeHelperTest, UnitsWithoutAHoldOrATraderCountAsHoldingAndOfferingNothing) {
    const Ref<Unit> bare = GameObject::Create("Bare")->AddComponent<Unit>();
    EXPECT_EQ(CargoTradeHelper::GetUnitQuantity(bare.Get(), *goods), 0);
    EXPECT_EQ(CargoTradeHelper::GetUnitFreeSpaceFor(nullptr, *goods), 0);
    EXPECT_FALSE(CargoTradeHelper::DockHasInfiniteOfCurrentCargoClass(*bare, *goods));
    EXPECT_EQ(CargoTradeHelper::GetBuyPrice(navy.Get(), *bare, *goods), std::nullopt);
    EXPECT_EQ(CargoTradeHelper::GetMaxBuyable(*ship, *bare, *goods), 0);
    EXPECT_FALSE(CargoTradeHelper::SellMax(*ship, *bare, *goods));
}

} // namespace
} // namespace gatewake
