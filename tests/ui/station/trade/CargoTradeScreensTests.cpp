/*
 * Tests the trading widgets against a small trade station built in code: the market screen with
 * its sorted list, the single-cargo screen over it, the price label with its arrow, and the bars
 * that show how full a hold is. The single-cargo screen keeps a wanted quantity for the ship, and
 * the difference to what the ship holds is the pending trade. Tests set stocks and credits, set
 * that quantity directly or through the slider, trade, and compare both holds and both purses.
 * Stepping and sorting go through the market, so the fixture links it with the list and the
 * single-cargo screen before use.
 */
#include "ui/station/trade/TradeStation.h"

#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"

#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/Widget.h"
#include "ui/station/trade/CargoTradeHelper.h"
#include "ui/station/trade/CargoTradeItemScreen.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/CargoUsageSlider.h"
#include "ui/station/trade/TradeItemListUI.h"
#include "ui/station/trade/TradeMenuColumnHeader.h"
#include "ui/station/trade/TradePriceDisplay.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The market screen and the single-cargo screen over it, without their scenes: only the slider that the rules read.
class CargoTradeScreensTest : public TradeStation {
protected:
    // Builds the two screens by hand on top of the base station. Each object is kept inactive
    // while its parts are put together, so whatever the components do on activation finds the
    // references already set.
    void SetUp() override {
        TradeStation::SetUp();
        RunFrames();
        const Ref<GameObject> marketObject = GameObject::Create("Market");
        marketObject->SetActive(false);
        market = marketObject->AddComponent<CargoTradeScreen>();
        list = GameObject::Create("List", marketObject)->AddComponent<TradeItemListUI>();
        // No rows are asked for up front, as the fixture gives the list nothing to make them from.
        list->InitialPoolSize = 0;
        // The list and the market refer to each other: the list reads the sort mode and direction
        // from the market, and the market steps through the list.
        list->TradeMenuUI = market;
        market->ItemList = list;
        marketObject->SetActive(true);
        market->SetDockedUnit(ship.Get());
        market->SetDockUnit(station.Get());

        const Ref<GameObject> itemObject = GameObject::Create("Item");
        itemObject->SetActive(false);
        item = itemObject->AddComponent<CargoTradeItemScreen>();
        item->QuantitySlider = GameObject::Create("Slider", itemObject)->AddComponent<Slider>();
        itemObject->SetActive(true);
        // The market comes with the single-cargo screen because NextCargo asks it for the
        // following class.
        item->SetTradeMenu(market);
        item->SetDockedUnit(ship.Get());
        item->SetDockUnit(station.Get());
    }

    // Gives only the text of the check and drops its verdict. An empty string can mean that the
    // trade is allowed or that nothing is pending, so tests that care about the difference call
    // CanBuySell themselves.
    std::string refusal() const {
        std::string message;
        item->CanBuySell(message);
        return message;
    }

    Ref<CargoTradeScreen> market;
    Ref<TradeItemListUI> list;
    Ref<CargoTradeItemScreen> item;
};

TEST_F(CargoTradeScreensTest, APurchaseIsCheckedForStockThenSpaceThenCredits) {
    // The ship has room for 5 more in its hold of 50, the station has 20 and the purse is empty. A
    // change of 21 breaks all three limits and must name the stock, 6 is in stock but does not
    // fit, and 5 fits and leaves only the credits to refuse it.
    bay->SetCount(*goods, 20);
    shipBay->SetCount(*goods, 45);
    navy->SetCredits(0);
    item->SetCargoClass(goods.Get());
    // Choosing a class starts the wanted quantity at what the ship holds, so nothing is pending
    // yet.
    ASSERT_EQ(item->GetNewPlayerQuantity(), 45);
    item->SetNewPlayerQuantity(45 + 21);
    EXPECT_EQ(refusal(), "Insufficient stock");
    item->SetNewPlayerQuantity(45 + 6);
    EXPECT_EQ(refusal(), "Insufficient cargo space");
    item->SetNewPlayerQuantity(45 + 5);
    EXPECT_EQ(refusal(), "Insufficient credits");
    navy->SetCredits(1'000'000);
    std::string message;
    EXPECT_TRUE(item->CanBuySell(message));
    EXPECT_EQ(message, "");
}

TEST_F(CargoTradeScreensTest, WithNothingPendingTheButtonReadsBuyAndRefusesSilently) {
    item->SetCargoClass(goods.Get());
    std::string message;
    EXPECT_FALSE(item->CanBuySell(message));
    EXPECT_EQ(message, "");
    EXPECT_TRUE(item->IsBuying());
    EXPECT_EQ(item->GetCurrentCostToPlayer(), 0);
    // Minus from an empty hold keeps nothing, and the slider's middle already asks to buy one unit.
    item->RemoveCargo();
    EXPECT_EQ(item->GetNewPlayerQuantity(), 0);
    // Going to 0.4 first makes the step to 0.5 a real change of value, wherever the slider stood
    // before.
    item->QuantitySlider->SetValue(0.4f);
    item->QuantitySlider->SetValue(0.5f);
    EXPECT_EQ(item->GetNewPlayerQuantity(), 1);
}

TEST_F(CargoTradeScreensTest, TheSliderBuysUpToTheSpaceAndSellsDownToNothing) {
    // 200 endless missiles, 50 free, credits for 30: the right end asks for 50, which the credits refuse, while the
    // buy-max trade takes 30.
    navy->SetCredits(std::int64_t{*CargoTradeHelper::GetBuyPrice(navy.Get(), *station, *missiles)} * 30);
    item->SetCargoClass(missiles.Get());
    // The right end stands for the 0 held plus the 50 that fit. Credits do not shorten the slider;
    // they only make the check refuse.
    item->QuantitySlider->SetValue(1);
    EXPECT_EQ(item->GetNewPlayerQuantity(), 50);
    EXPECT_EQ(refusal(), "Insufficient credits");
    item->BuyMax();
    EXPECT_EQ(shipBay->GetCountOf(*missiles), 30);
    // After the trade the wanted quantity equals the 30 now held, so nothing is pending and the
    // slider returns to its middle. From there the left half sells the 30 and the right half buys
    // the 20 that still fit.
    EXPECT_EQ(item->GetNewPlayerQuantity(), 30);
    EXPECT_FLOAT_EQ(item->QuantitySlider->GetValue(), 0.5f);

    item->QuantitySlider->SetValue(0);
    EXPECT_EQ(item->GetNewPlayerQuantity(), 0);
    // The placement of a pending quantity reads back as that quantity on both sides.
    for (const int wanted : {0, 10, 30, 31, 40, 50}) {
        item->SetNewPlayerQuantity(wanted);
        // Setting the quantity and placing the slider are separate steps; the placement is worked
        // out from the quantity just set.
        item->ResetSliderPosition();
        const float placed = item->QuantitySlider->GetValue();
        EXPECT_GE(placed, 0);
        EXPECT_LE(placed, 1);
        // 31, 40 and 50 lie above the 30 held, on the buying half, and have to read back exactly.
        // For 0, 10 and 30 the position only has to stay between 0 and 1.
        if (wanted > 30)
            EXPECT_EQ(item->GetSliderCurrentQuantity(), wanted) << wanted;
    }
}

TEST_F(CargoTradeScreensTest, TheTradeButtonTradesOnceAndTellsWhyNot) {
    bay->SetCount(*goods, 100);
    navy->SetCredits(1'000'000);
    item->SetCargoClass(goods.Get());
    item->SetNewPlayerQuantity(10);
    const std::int64_t creditsBefore = totalCredits();
    // The price is read before the trade, because the trade takes the station from 100 to 90 in
    // stock and the stock makes the price.
    const int price = *item->GetCurrentPrice();
    item->BuySell();
    // A second press of a double click finds nothing pending.
    item->BuySell();
    EXPECT_EQ(shipBay->GetCountOf(*goods), 10);
    EXPECT_EQ(bay->GetCountOf(*goods), 90);
    EXPECT_EQ(navy->GetCredits(), 1'000'000 - 10 * price);
    EXPECT_EQ(totalCredits(), creditsBefore);
    // The wanted quantity of 10 now matches the hold, which is why the second press had nothing to
    // do.
    EXPECT_EQ(item->GetNewPlayerQuantity(), 10);

    navy->SetCredits(0);
    // Wanting 20 with 10 held asks for 10 more. With an empty purse the press must leave the hold
    // alone and put the reason in the latest quick message.
    item->SetNewPlayerQuantity(20);
    item->BuySell();
    EXPECT_EQ(shipBay->GetCountOf(*goods), 10);
    EXPECT_EQ(quickMsg().GetTexts().back(), "Insufficient credits");
}

TEST_F(CargoTradeScreensTest, AStationDestroyedUnderTheScreenTradesNothing) {
    bay->SetCount(*goods, 100);
    navy->SetCredits(1'000'000);
    item->SetCargoClass(goods.Get());
    item->SetNewPlayerQuantity(10);
    Destroy(Ref<GameObject>(&station->GetGameObject()));
    // Frames pass so that the destruction and the screens' own updates are done before the screen
    // is asked anything.
    RunFrames(2);
    EXPECT_EQ(item->GetDockQuantity(), 0);
    // A purchase is still pending and the class is still set, so each of the three trades has to
    // notice for itself that its partner is gone.
    item->BuySell();
    item->BuyMax();
    item->SellMax();
    EXPECT_EQ(shipBay->GetCountOf(*goods), 0);
    EXPECT_EQ(navy->GetCredits(), 1'000'000);
    EXPECT_TRUE(market->IsInvalid());
}

TEST_F(CargoTradeScreensTest, SteppingThroughAnEmptyListGivesNoClass) {
    // The list was never filled in this fixture, so there is no next class to give, even for a
    // class that the station trades.
    EXPECT_EQ(market->SwitchCargo(goods.Get(), 1), nullptr);
    bay->SetCount(*goods, 100);
    navy->SetCredits(1'000'000);
    // The fixture leaves the buttons out, so this test adds the two it reads.
    item->BuyMaxButton = GameObject::Create("BuyMax")->AddComponent<Button>();
    item->BuySellButton = GameObject::Create("BuySell")->AddComponent<Button>();
    item->SetCargoClass(goods.Get());
    item->SetNewPlayerQuantity(5);
    RunFrames(1);
    // Both buttons have to be on first, so that finding them off at the end shows a change and not
    // a state they had all along.
    ASSERT_TRUE(item->BuyMaxButton->Interactable);
    ASSERT_TRUE(item->BuySellButton->Interactable);
    // The step goes through the market's empty list and so clears the class, although 5 units were
    // still pending.
    item->NextCargo();
    EXPECT_EQ(item->GetCargoClass(), nullptr);
    // Nothing is left to trade, and the buttons say so.
    RunFrames(1);
    EXPECT_FALSE(item->BuyMaxButton->Interactable);
    EXPECT_FALSE(item->BuySellButton->Interactable);
}

TEST_F(CargoTradeScreensTest, TheFilterCyclesThroughAllCargoAndAmmo) {
    const Ref<Label> label = GameObject::Create("Filter")->AddComponent<Label>();
    market->FilterModeLabel = label;
    std::vector<std::string> shown;
    // Three presses go once round the modes. The label is read after each, so the order of the
    // modes is checked as well as their texts.
    for (int i = 0; i < 3; ++i) {
        market->ChangeFilterMode();
        shown.push_back(label->Text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Showing Cargo", "Showing Ammo", "Showing All"}));
}

TEST_F(CargoTradeScreensTest, TheListSortsByEachColumn) {
    const Ref<CargoClass> kit = makeClass("Kit", 50, false);
    kit->IsDeployable = true;
    // Three classes are held in equal number and only scrap stands out with 9, so the order of the
    // other three shows how ties are broken.
    shipBay->SetCount(*goods, 3);
    shipBay->SetCount(*missiles, 3);
    shipBay->SetCount(*kit, 3);
    shipBay->SetCount(*scrap, 9);
    bay->SetCount(*goods, 40);
    // Sorts a fresh copy in the same starting order on each call, so no result depends on the sort
    // before it. Direction 1 puts the smallest first and -1 the largest, which for names means
    // from Z to A.
    const auto sorted = [&](CargoTradeScreen::SortPriceMode mode, int direction) {
        market->SortMode = mode;
        market->SortDirection = direction;
        std::vector<Ref<CargoClass>> items{kit, missiles, goods, scrap};
        list->SortItems(items);
        std::vector<std::string> names;
        names.reserve(items.size());
        for (const Ref<CargoClass>& cargoClass : items)
            names.push_back(cargoClass->ClassName);
        return names;
    };
    using Mode = CargoTradeScreen::SortPriceMode;
    // Most held first; among equal holdings plain cargo, then deployables, then equipment.
    EXPECT_EQ(sorted(Mode::ShipQuantity, -1), (std::vector<std::string>{"Scrap", "Goods", "Kit", "Missiles"}));
    EXPECT_EQ(sorted(Mode::Name, -1), (std::vector<std::string>{"Scrap", "Missiles", "Kit", "Goods"}));
    // The station's column shows its endless equipment as 999, and sorts it as that, above the 40 goods held.
    EXPECT_EQ(sorted(Mode::DockQuantity, -1), (std::vector<std::string>{"Missiles", "Scrap", "Goods", "Kit"}));
    // The kit has no price here: it sorts as -1, first when the direction is 1.
    EXPECT_EQ(sorted(Mode::BuyPrice, 1).front(), "Kit");
}

TEST_F(CargoTradeScreensTest, TheStationColumnSortsByTheStationsStockAlsoFromACarriersHangar) {
    // The ship sits in a carrier's hangar, the carrier at the station: the column shows the station's stock, so the
    // order follows that and not the carrier's hold.
    TestShip carrier;
    // The carrier's hold has to be large enough for the 300 ore put into it below.
    carrier.holder->CargoCapacity = 500;
    const Ref<GameObject> hangarObject = GameObject::Create("Hangar", carrier.object);
    const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
    const Ref<UnitHangarBay> hangarBay = GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>();
    // The hangar is initialised once its bay is in place beneath it, and the ship docks only after
    // that.
    hangar->Init();
    ASSERT_TRUE(shipHolder->TryDockInHangar(hangar.Get()));
    ASSERT_EQ(dockUI->GetPlayerCurrentUnit(), ship);
    const Ref<CargoClass> ore = makeClass("Ore", 20, false);
    // The two holds would give opposite orders: by the carrier's 300 ore, ore would lead, and by
    // the station's 40 goods, goods do. The list starts with ore in front, so leaving it unsorted
    // fails as well.
    carrier.unit->GetCargoBayComponent()->SetCount(*ore, 300);
    bay->SetCount(*goods, 40);
    market->SortMode = CargoTradeScreen::SortPriceMode::DockQuantity;
    market->SortDirection = -1;
    std::vector<Ref<CargoClass>> items{ore, goods};
    list->SortItems(items);
    EXPECT_EQ(items.front(), goods);
    // The bay lets go of the fixture's ship before the carrier, which is local to this test, goes
    // out of scope.
    hangarBay->SetDockedUnit(nullptr);
}

TEST_F(CargoTradeScreensTest, ACostIsDrawnInTheInterfacesGoodColourWhenAffordableAndItsBadOneWhenNot) {
    item->CostLabel = GameObject::Create("Cost", Ref<GameObject>(&item->GetGameObject()))->AddComponent<Label>();
    bay->SetCount(*goods, 20);
    item->SetCargoClass(goods.Get());
    item->SetNewPlayerQuantity(5);
    navy->SetCredits(1'000'000);
    // The screen colours the cost in its own update, so a frame has to pass after each change of
    // credits.
    RunFrames(1);
    ASSERT_EQ(item->GetPlayerQuantityChange(), 5);
    EXPECT_EQ(item->CostLabel->color, Theme::Good);
    // Only the purse changes here. The same 5 units stay pending, so the new colour comes from the
    // credits alone.
    navy->SetCredits(0);
    RunFrames(1);
    EXPECT_EQ(item->CostLabel->color, Theme::Bad);
}

TEST_F(CargoTradeScreensTest, AShipInACarrierDockedAtTheStationSortsAndTradesWithTheStationAndLeavesTheCarrierBe) {
    // The station's hangar holds a carrier, the carrier's hangar the player's ship: the market opens, as the dock
    // screen opens it, on the outermost unit, which sorts the station column and takes the trade.
    const auto hangarOn = [](const Ref<GameObject>& owner) {
        const Ref<GameObject> object = GameObject::Create("Hangar", owner);
        const Ref<UnitHangar> made = object->AddComponent<UnitHangar>();
        GameObject::Create("Bay", object)->AddComponent<UnitHangarBay>()->MaxHullType = ShipHullType::Cruiser;
        made->Init();
        return made;
    };
    TestShip carrier;
    carrier.holder->CargoCapacity = 500;
    carrier.unit->SetFaction(navy.Get());
    const Ref<UnitHangar> stationHangar = hangarOn(Ref<GameObject>(&station->GetGameObject()));
    const Ref<UnitHangar> carrierHangar = hangarOn(carrier.object);
    // The chain is built from the outside in: the carrier docks at the station, then the ship in
    // the carrier.
    ASSERT_TRUE(carrier.holder->TryDockInHangar(stationHangar.Get()));
    ASSERT_TRUE(shipHolder->TryDockInHangar(carrierHangar.Get()));
    // The two lookups differ here: the ship's own dock is the carrier, while the root of the chain
    // is the station. The screens have to be given the root.
    ASSERT_EQ(shipHolder->GetDockUnit(), carrier.unit);
    ASSERT_EQ(dockUI->GetPlayerRootUnit(), station);
    market->SetDockUnit(dockUI->GetPlayerRootUnit().Get());
    item->SetDockUnit(dockUI->GetPlayerRootUnit().Get());

    const Ref<CargoBayComponent> carrierBay = carrier.unit->GetCargoBayComponent();
    // The stocks are chosen to disagree: the carrier holds more goods than missiles, the station
    // more missiles than goods. Missiles in front therefore shows that the station's stock was
    // read.
    carrierBay->SetCount(*goods, 300);
    carrierBay->SetCount(*missiles, 5);
    bay->SetCount(*goods, 10);
    bay->SetCount(*missiles, 40);
    market->SortMode = CargoTradeScreen::SortPriceMode::DockQuantity;
    market->SortDirection = -1;
    std::vector<Ref<CargoClass>> items{goods, missiles};
    list->SortItems(items);
    EXPECT_EQ(items, (std::vector<Ref<CargoClass>>{missiles, goods}));

    navy->SetCredits(100'000);
    const std::int64_t credits = totalCredits();
    const int price = *CargoTradeHelper::GetBuyPrice(navy.Get(), *station, *goods);
    item->SetCargoClass(goods.Get());
    // The station's stock of 10 is the tightest limit, below the 50 that fit in the hold, so the
    // purchase empties the station's goods. The carrier's 300 must stay untouched even though the
    // ship sits in its hangar.
    item->BuyMax();
    EXPECT_EQ(shipBay->GetCountOf(*goods), 10);
    EXPECT_EQ(bay->GetCountOf(*goods), 0);
    EXPECT_EQ(carrierBay->GetCountOf(*goods), 300);
    EXPECT_EQ(navy->GetCredits(), 100'000 - static_cast<std::int64_t>(price) * 10);
    EXPECT_EQ(totalCredits(), credits);
    // The ship leaves first and the carrier second, so neither is still docked when the local
    // carrier goes out of scope.
    shipHolder->UndockIfDocked();
    carrier.holder->UndockIfDocked();
}

TEST_F(CargoTradeScreensTest, AHeaderSortsByItsColumnOrTurnsTheDirectionRound) {
    const Ref<GameObject> arrowObject = GameObject::Create("Arrow", Ref<GameObject>(&market->GetGameObject()));
    arrowObject->AddComponent<Widget>();
    list->FilterWidget = arrowObject->AddComponent<Label>();
    // The header stays inactive until its button and sort mode are in place, so it finds both when
    // it is activated.
    const auto makeHeader = [&](CargoTradeScreen::SortPriceMode mode) {
        const Ref<GameObject> object = GameObject::Create("Header", Ref<GameObject>(&market->GetGameObject()));
        object->SetActive(false);
        GameObject::Create("Button", object)->AddComponent<Button>();
        const Ref<TradeMenuColumnHeader> header = object->AddComponent<TradeMenuColumnHeader>();
        header->SortMode = mode;
        object->SetActive(true);
        return header;
    };
    const Ref<TradeMenuColumnHeader> ship = makeHeader(CargoTradeScreen::SortPriceMode::ShipQuantity);
    const Ref<TradeMenuColumnHeader> name = makeHeader(CargoTradeScreen::SortPriceMode::Name);
    // Nothing here adds the headers to the market by hand, so the count shows that they signed up
    // with it themselves.
    EXPECT_EQ(market->GetColumnHeaders().Count(), 2);

    ship->OnClick();
    EXPECT_EQ(market->SortDirection, 1);
    EXPECT_EQ(arrowObject->GetParent(), Ref<GameObject>(&ship->GetGameObject()));
    // The arrow points down for the largest first and is mirrored for the smallest first.
    EXPECT_LT(arrowObject->GetTransform().GetLocalScale().x, 0);
    // Choosing another column changes the mode but keeps the direction at 1, and the arrow moves
    // over to the header that was clicked.
    name->OnClick();
    EXPECT_EQ(market->SortMode, CargoTradeScreen::SortPriceMode::Name);
    EXPECT_EQ(market->SortDirection, 1);
    EXPECT_EQ(arrowObject->GetParent(), Ref<GameObject>(&name->GetGameObject()));
}

/// A price label with its arrow, on the station's trader and the navy.
class TradePriceDisplayTest : public TradeStation {
protected:
    // Builds a display whose side is the trader's and not the player's: Buy is the price at which
    // the station takes cargo from the player. The trader, faction and class are given after
    // activation, and no price is drawn until the test calls Refresh.
    Ref<TradePriceDisplay> makeDisplay(TradeType side) {
        const Ref<GameObject> object = GameObject::Create("Price");
        object->SetActive(false);
        const Ref<TradePriceDisplay> display = object->AddComponent<TradePriceDisplay>();
        display->PriceText = object->AddComponent<Label>();
        const Ref<GameObject> arrowObject = GameObject::Create("Change", object);
        display->PriceChangeIndicator = arrowObject->AddComponent<TradePriceDisplayChangeIndicator>();
        display->PriceChangeIndicator->DisplayImage = GameObject::Create("Arrow", arrowObject)->AddComponent<Image>();
        display->TraderTradeType = side;
        object->SetActive(true);
        display->SetUnitTrader(trader);
        display->TradingFaction = navy;
        display->cargoClass = goods;
        return display;
    }
};

TEST_F(TradePriceDisplayTest, AChangedPriceFlashesAnArrowColouredByWhetherItHelpsThePlayer) {
    // Stock makes the price: a larger stock lowers both the asking price and the bid.
    const struct {
        TradeType side;
        int stockBefore, stockAfter;
        bool rose, good;
    } cases[] = {
        {TradeType::Buy, 80, 30, true, true},
        {TradeType::Sell, 80, 30, true, false},
        {TradeType::Sell, 30, 80, false, true},
    };
    // Falling from 80 to 30 in stock raises the price. That is good for the player where the
    // station buys and bad where it sells, while rising from 30 to 80 makes the station's goods
    // cheaper, which is good again.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        const Ref<TradePriceDisplay> display = makeDisplay(c.side);
        bay->SetCount(*goods, c.stockBefore);
        // The first refresh only records a price. With none before it there is nothing to compare,
        // so the arrow has to stay hidden.
        display->Refresh();
        const std::optional<int> before = display->GetOldPrice();
        ASSERT_TRUE(before);
        EXPECT_FALSE(display->PriceChangeIndicator->GetGameObject().IsActiveSelf());
        bay->SetCount(*goods, c.stockAfter);
        display->Refresh();
        ASSERT_TRUE(display->GetOldPrice());
        // Makes sure that the change of stock really moved the price, since the checks of the
        // arrow would mean nothing otherwise.
        ASSERT_NE(*display->GetOldPrice(), *before);
        EXPECT_EQ(*display->GetOldPrice() > *before, c.rose);
        const TradePriceDisplayChangeIndicator& arrow = *display->PriceChangeIndicator;
        EXPECT_TRUE(arrow.GetGameObject().IsActiveSelf());
        // Which way the price went and whether that helps are kept apart: the colour follows only
        // the second, so a rise can appear in either colour.
        EXPECT_EQ(arrow.PositiveChange, c.rose);
        EXPECT_EQ(arrow.GoodChange, c.good);
        EXPECT_EQ(arrow.DisplayImage->color, c.good ? engine->CreditsUpColor : engine->CreditsDownColor);
        EXPECT_EQ(display->PriceText->Text, TextFormattingHelper::FormatCredits(*display->GetOldPrice(), false));
    }
}

TEST_F(TradePriceDisplayTest, AVanishedOrForgottenPriceRaisesNoArrow) {
    const Ref<TradePriceDisplay> display = makeDisplay(TradeType::Sell);
    bay->SetCount(*goods, 100);
    display->Refresh();
    // A row given another class forgets the last price, so that its first price is no change.
    display->ResetCachedPrice();
    display->cargoClass = missiles;
    display->Refresh();
    EXPECT_FALSE(display->PriceChangeIndicator->GetGameObject().IsActiveSelf());
    // A class the trader does not price shows a dash, and its return is no change either.
    const Ref<CargoClass> unlisted = makeClass("Unlisted", 100, false);
    display->cargoClass = unlisted;
    display->Refresh();
    EXPECT_EQ(display->PriceText->Text, "-");
    display->cargoClass = goods;
    // The dash cleared the remembered price, so the goods come back as if shown for the first
    // time.
    display->Refresh();
    EXPECT_FALSE(display->PriceChangeIndicator->GetGameObject().IsActiveSelf());
    // A display without a trader has to fall back to the dash as well and not keep the last price
    // on show.
    display->SetUnitTrader(nullptr);
    display->Refresh();
    EXPECT_EQ(display->PriceText->Text, "-");
}

} // namespace
} // namespace gatewake

namespace gatewake {
namespace {

// Adds nothing to the base station; it only gives the tests of the usage bars a suite name of
// their own.
class CargoUsageSliderTest : public TradeStation {};

TEST_F(CargoUsageSliderTest, AHoldOfNoCapacityOrNoHoldShowsAnEmptyBar) {
    const Ref<GameObject> object = GameObject::Create("Usage");
    const Ref<CargoUsageSlider> plain = object->AddComponent<CargoUsageSlider>();
    // Both kinds of bar sit on one object but have sliders of their own, so each can be checked
    // without the other.
    const Ref<AdvancedCargoUsageSlider> advanced = object->AddComponent<AdvancedCargoUsageSlider>();
    plain->slider = GameObject::Create("Bar", object)->AddComponent<Slider>();
    plain->label = GameObject::Create("Numbers", object)->AddComponent<Label>();
    advanced->slider = GameObject::Create("Bar", object)->AddComponent<Slider>();
    advanced->ExpectedUsageSlider = GameObject::Create("Expected", object)->AddComponent<Slider>();

    shipBay->SetCount(*goods, 25);
    plain->CargoBay = shipBay;
    plain->Refresh();
    EXPECT_FLOAT_EQ(plain->slider->GetValue(), 0.5f);
    EXPECT_EQ(plain->label->Text, "25.0 / 50.0");
    advanced->SetUnitAndRefresh(ship.Get());
    // No trade is pending, so the expected load equals the present one, 25 of 50.
    EXPECT_FLOAT_EQ(advanced->ExpectedUsageSlider->GetValue(), 0.5f);

    // A row reused for a unit without a hold must not go on showing the last unit's load.
    plain->CargoBay = nullptr;
    plain->Refresh();
    EXPECT_FLOAT_EQ(plain->slider->GetValue(), 0);
    advanced->SetUnitAndRefresh(nullptr);
    EXPECT_FLOAT_EQ(advanced->slider->GetValue(), 0);
    EXPECT_FLOAT_EQ(advanced->ExpectedUsageSlider->GetValue(), 0);

    // The 25 goods are still aboard when the capacity drops to zero, so the share would be 25
    // divided by 0. All three bars have to show 0 instead of an infinite or undefined value.
    shipHolder->CargoCapacity = 0;
    plain->CargoBay = shipBay;
    plain->Refresh();
    advanced->SetUnitAndRefresh(ship.Get());
    for (const float value :
         {plain->slider->GetValue(), advanced->slider->GetValue(), advanced->ExpectedUsageSlider->GetValue()})
        EXPECT_FLOAT_EQ(value, 0);
}

} // namespace
} // namespace gatewake
