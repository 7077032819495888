/*
 * Runs the market, the single-cargo screen and the unit cargo screen in a live HUD world and
 * compares what they show with the holds and credits behind them. One fixture docks the player at
 * the station before trading; the other leaves the ship in flight for ejecting and deploying
 * cargo. Tests open a screen through the navigator, let time pass until it is current, act through
 * its controls or methods, and run frames before reading labels and lists that catch up later.
 * Prices, stocks and credits are noted before a trade, because the trade changes them.
 */
#include "ui/hud/HudWorld.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/TradeType.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Theme.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/station/trade/BuySellMaxButton.h"
#include "ui/station/trade/CargoTradeHelper.h"
#include "ui/station/trade/CargoTradeItemScreen.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/ShipCargoItemList.h"
#include "ui/station/trade/TradeItemListUI.h"
#include "ui/station/trade/TradeMenuCargoItem.h"
#include "ui/station/trade/UnitCargoScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

namespace {
const Vec2 ScreenShapes[] = {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)};
} // namespace

/// The HUD world's player docked at its trade station.
class TradeScreensAtAStation : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // Docking comes before the wait for quick messages, as it adds a message of its own that
        // has to drain too.
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get())) << "the player could not dock";
        RunSeconds(1);
        ASSERT_EQ(player->GetRootUnit(), station);
        // The new game and the docking a moment later each autosave; no player docks that soon, so their two
        // messages pass before the screens, laid out to stay clear of one, are judged.
        const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
        ASSERT_TRUE(messages);
        // Both counts must be zero at once: a queued message would otherwise appear later, over
        // the screen being audited.
        ASSERT_TRUE(RunUntil(
            [&] { return messages->GetShownMessageCount() == 0 && messages->GetQueuedMessageCount() == 0; }, 10));
    }

    template <class Screen>
    Ref<Screen> current() const {
        // Null when the current screen is of another type, so the same call shows that a screen
        // has opened and that it has closed.
        return ui->screenNavigator->GetCurrentScreen().As<Screen>();
    }

    // Leaves the display at the last shape of the list, 2520x1080; whatever a test does afterwards
    // runs at that size.
    void expectClean(const char* what) {
        for (const Vec2 size : ScreenShapes) {
            Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
            RunSeconds(0.5);
            Widgets::Refresh();
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << what << " at " << size.x << "x" << size.y;
        }
    }

    Ref<CargoTradeScreen> openMarket() {
        ScreenNavigatorExtensions::ShowCargoTradeScreen(*ui->screenNavigator, *player, *station);
        RunSeconds(1);
        const Ref<CargoTradeScreen> market = current<CargoTradeScreen>();
        // An EXPECT, because a fatal assertion cannot return a value from this function. Callers
        // have to assert the result before using it.
        EXPECT_TRUE(market) << "the market is not current";
        return market;
    }

    /// The first listed row whose buy-max button can buy.
    Ref<TradeMenuCargoItem> buyableRow(const CargoTradeScreen& market) const {
        for (const auto& row : market.ItemList->GetUIItems()) {
            const Ref<TradeMenuCargoItem> tradeRow = row.As<TradeMenuCargoItem>();
            // A row may be switched off or hold no class, so both are checked before the class and
            // its button are used. Equipment is passed over, which keeps the purchase to plain
            // cargo.
            if (tradeRow && tradeRow->GetGameObject().IsActiveSelf() && tradeRow->Item &&
                !tradeRow->Item->IsEquipment && tradeRow->BuyMaxButton->ShouldBeInteractable())
                return tradeRow;
        }
        return nullptr;
    }
};

TEST_F(TradeScreensAtAStation, TheMarketListsTheStationsGoodsAndBuysTheMostAtTheShownPrice) {
    const Ref<CargoTradeScreen> market = openMarket();
    ASSERT_TRUE(market);
    // The order by ship quantity is what later brings the bought class to the top, so it is pinned
    // before anything is traded.
    EXPECT_EQ(market->SortMode, CargoTradeScreen::SortPriceMode::ShipQuantity);
    EXPECT_EQ(market->TitleLabel->Text, "Cargo Trade with " + UnitExtensions::GetFriendlyName(*station, false));
    ASSERT_FALSE(market->ItemList->GetActiveItems().empty());
    expectClean("the market");

    const Ref<TradeMenuCargoItem> row = buyableRow(*market);
    ASSERT_TRUE(row) << "the station sells nothing the ship can buy";
    CargoClass& bought = *row->Item;
    // The price depends on the quantity, so the maximum is found first and the price asked for
    // exactly that many. Credits and stock are read now, before the presses change them.
    const int quantity = CargoTradeHelper::GetMaxBuyable(*player, *station, bought);
    const int price = *CargoTradeHelper::GetBuyPrice(player->GetFaction().Get(), *station, bought, quantity);
    const std::int64_t credits = engine->GetLocalPlayer()->GetCredits();
    const int stock = station->GetCargoBayComponent()->GetCountOf(bought);
    // A double click: the second finds the first one's trade made.
    row->BuyMaxButton->BuySellMax();
    row->BuyMaxButton->BuySellMax();
    EXPECT_EQ(player->GetCargoBayComponent()->GetCountOf(bought), quantity);
    // The price is per unit. Buying 10 at 25 must cost 250 once; a second trade would show here
    // and in the ship's count. The product is taken in 64 bits so that a large purchase cannot
    // overflow an int.
    EXPECT_EQ(engine->GetLocalPlayer()->GetCredits(), credits - static_cast<std::int64_t>(quantity) * price);
    // A station with an endless supply of the class need not lose stock by a sale, so its count is
    // compared only where the supply is finite.
    if (!station->GetComponents()->GetUnitTrader()->HasInfiniteOf(bought))
        EXPECT_EQ(station->GetCargoBayComponent()->GetCountOf(bought), stock - quantity);
    RunFrames(2);
    // Rebuilt and sorted by the ship's holding, largest first: the bought class leads.
    ASSERT_EQ(market->ItemList->GetActiveItems().front(), Ref<CargoClass>(bought));
    // The first row must belong to the first class of the list, so its label shows that rows and
    // list were reordered together.
    const Ref<TradeMenuCargoItem> first = market->ItemList->GetUIItems().front().As<TradeMenuCargoItem>();
    EXPECT_EQ(first->PlayerCargoAmountLabel->Text, std::to_string(quantity));
}

TEST_F(TradeScreensAtAStation, TheSingleCargoScreenOpensFromARowBuysAndSells) {
    const Ref<CargoTradeScreen> market = openMarket();
    ASSERT_TRUE(market);
    const Ref<TradeMenuCargoItem> row = buyableRow(*market);
    ASSERT_TRUE(row);
    // Kept as a reference of its own: the row may be given another class when the market is
    // rebuilt.
    const Ref<CargoClass> bought = row->Item;
    row->OnButtonClick();
    RunSeconds(1);
    const Ref<CargoTradeItemScreen> item = current<CargoTradeItemScreen>();
    ASSERT_TRUE(item) << "the single-cargo screen is not current";
    EXPECT_EQ(item->GetCargoClass(), bought);
    // The item screen keeps hold of the market it was opened from.
    EXPECT_EQ(item->GetTradeMenu(), market);
    // Each call adds one unit to the pending change without trading. The ship's hold gains its 2
    // only at BuySell.
    item->AddCargo();
    item->AddCargo();
    RunFrames(1);
    EXPECT_EQ(item->QuantityChangeLabel->Text, "(+2)");
    EXPECT_EQ(item->BuySellLabel->Text, "Buy");
    expectClean("the single-cargo screen");
    item->BuySell();
    EXPECT_EQ(player->GetCargoBayComponent()->GetCountOf(*bought), 2);

    // A class that the station buys, carried in: selling two leaves the credits on both sides as they were.
    Ref<CargoClass> sold;
    // The class just bought is left out, so the counts for the sale start free of the purchase. A
    // sell price above zero marks what the station will pay for.
    for (const Ref<CargoClass>& cargoClass : market->ItemList->GetActiveItems())
        if (!sold && cargoClass != bought && market->GetSellPrice(*cargoClass) > 0)
            sold = cargoClass;
    ASSERT_TRUE(sold) << "the station buys nothing";
    player->GetCargoBayComponent()->AddToCargo(*sold, 5, true);
    // Points the open screen at another class. Two removals from the 5 carried turn the deal into
    // a sale, which leaves 3 aboard and puts 2 into the station.
    item->SetCargoClass(sold.Get());
    const Ref<Faction> playerFaction = player->GetFaction();
    const Ref<Faction> owner = station->GetFaction();
    // A sale moves credits from the station's owner to the player. If the price were 40, one side
    // would gain 80 and the other lose 80, so the sum must stay the same whatever the price is.
    const std::int64_t creditsBefore = playerFaction->GetCredits() + owner->GetCredits();
    const int stockBefore = station->GetCargoBayComponent()->GetCountOf(*sold);
    item->RemoveCargo();
    item->RemoveCargo();
    RunFrames(1);
    EXPECT_EQ(item->BuySellLabel->Text, "Sell");
    std::string message;
    // On refusal the reason is filled in, so a failure here prints why the sale was not possible.
    ASSERT_TRUE(item->CanBuySell(message)) << message;
    item->BuySell();
    EXPECT_EQ(player->GetCargoBayComponent()->GetCountOf(*sold), 3);
    EXPECT_EQ(station->GetCargoBayComponent()->GetCountOf(*sold), stockBefore + 2);
    EXPECT_EQ(playerFaction->GetCredits() + owner->GetCredits(), creditsBefore);
}

// Prices are coloured from the player's side of the deal: a sale never costs the player, so a sale well above the
// base price reads as good as a purchase well below it, and the other way round.
TEST_F(TradeScreensAtAStation, APriceReadsGoodWhenTheDealFavoursThePlayerWhicheverWayTheGoodsGo) {
    Ref<CargoClass> priced;
    // A base price of zero would make all four test prices zero, and good could not be told from
    // bad.
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
        if (!priced && cargoClass->BasePrice > 0)
            priced = cargoClass;
    ASSERT_TRUE(priced);
    const float base = static_cast<float>(priced->BasePrice);
    // With a base of 30 the prices are 90 and 10: selling at 90 and buying at 10 are good, selling
    // at 10 and buying at 90 are bad. The factor of three keeps the prices well away from the
    // base.
    const struct {
        TradeType side;
        float price;
        Color color;
    } cases[] = {
        {TradeType::Sell, base * 3, Theme::Good},
        {TradeType::Buy, base / 3, Theme::Good},
        {TradeType::Sell, base / 3, Theme::Bad},
        {TradeType::Buy, base * 3, Theme::Bad},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine->GetPriceColor(c.side, *priced, c.price), c.color)
            << (c.side == TradeType::Sell ? "selling at " : "buying at ") << c.price << " of " << base;
}

TEST_F(TradeScreensAtAStation, ASaleThatTheStationCannotStoreOrPayForIsRefusedWithItsReason) {
    const Ref<CargoTradeScreen> market = openMarket();
    ASSERT_TRUE(market);
    Ref<CargoClass> sold;
    for (const Ref<CargoClass>& cargoClass : market->ItemList->GetActiveItems())
        if (!sold && !cargoClass->IsEquipment && market->GetSellPrice(*cargoClass) > 0)
            sold = cargoClass;
    ASSERT_TRUE(sold) << "the station buys nothing";
    const Ref<CargoBayComponent> hold = player->GetCargoBayComponent();
    const Ref<CargoBayComponent> stationHold = station->GetCargoBayComponent();
    // The 5 units are loaded before the item screen opens, so that it has something to sell from
    // the start.
    hold->AddToCargo(*sold, 5, true);
    ScreenNavigatorExtensions::ShowCargoTradeItemScreen(*ui->screenNavigator, *player, *station, *sold);
    RunSeconds(1);
    const Ref<CargoTradeItemScreen> item = current<CargoTradeItemScreen>();
    ASSERT_TRUE(item);
    item->RemoveCargo();
    item->RemoveCargo();
    // The owner has the price of one unit, and two are offered.
    const Ref<Faction> owner = station->GetFaction();
    const std::int64_t ownerCredits = owner->GetCredits();
    // At a price of 10 the owner is left with 10 while the two units cost 20, so the sale fails by
    // exactly one unit's price.
    owner->SetCredits(*item->GetCurrentPrice());
    std::string message;
    EXPECT_FALSE(item->CanBuySell(message));
    EXPECT_EQ(message, "Station owner has insufficient credits");
    // Put back before the space check, so that the second refusal cannot come from a lack of
    // money.
    owner->SetCredits(ownerCredits);
    // The station's hold is full of something else.
    Ref<CargoClass> filler;
    // The filler must differ from the sold class, to leave that count alone, and must have a
    // volume, because the free space is divided by it.
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
        if (!filler && cargoClass != sold && cargoClass->Volume > 0)
            filler = cargoClass;
    ASSERT_TRUE(filler);
    const int fillerStock = stationHold->GetCountOf(*filler);
    // The division is cut to whole units and one is added, which overfills the hold slightly. With
    // 10 free and a volume of 3, that is 3 + 1 = 4 units taking 12, leaving no room for even a
    // small unit.
    stationHold->AddToCargo(*filler, static_cast<int>(stationHold->GetFreeSpace() / filler->Volume) + 1, true);
    EXPECT_FALSE(item->CanBuySell(message));
    EXPECT_EQ(message, "Station owner has insufficient cargo space");
    // Refused, the press trades nothing and says why.
    item->BuySell();
    EXPECT_EQ(hold->GetCountOf(*sold), 5);
    // The reason is read after a frame has run, which gives the screen time to show it.
    RunFrames(1);
    EXPECT_TRUE(item->UnableToTradeText->GetGameObject().IsActiveSelf());
    EXPECT_EQ(item->UnableToTradeText->Text, "Station owner has insufficient cargo space");
    stationHold->SetCount(*filler, fillerStock);
}

TEST_F(TradeScreensAtAStation, TheFiltersListAmmunitionTheShipCanUseOrPlainCargo) {
    const Ref<CargoTradeScreen> market = openMarket();
    ASSERT_TRUE(market);
    const Ref<UnitComponentHolder> holder = player->GetComponents();
    // The modes are stepped through from the one the market opens in: the first step lists plain
    // cargo, the second equipment. The order of these two calls therefore matters.
    market->ChangeFilterMode();
    RunFrames(1);
    for (const Ref<CargoClass>& listed : market->ItemList->GetActiveItems())
        EXPECT_FALSE(listed->IsEquipment) << listed->ClassName;
    market->ChangeFilterMode();
    // Narrows the equipment mode further, to classes that some component of the ship can use.
    market->ShowCompatibleAmmoOnlyToggle->SetOn(true);
    RunFrames(1);
    for (const Ref<CargoClass>& listed : market->ItemList->GetActiveItems()) {
        EXPECT_TRUE(listed->IsEquipment) << listed->ClassName;
        EXPECT_TRUE(holder->IsCargoClassCompatibleWithAnyComponent(*listed)) << listed->ClassName;
    }
    expectClean("the market of usable ammunition");
}

TEST_F(TradeScreensAtAStation, UndockingUnderTheMarketSaysContactIsLostAndReturnsToFlight) {
    ASSERT_TRUE(openMarket());
    ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
    // The message shows while the market is still closing, so it is looked for after half a second
    // and the screen checked only once two seconds have passed in total.
    RunSeconds(0.5);
    bool said = false;
    for (const ShownWidget& shown : Widgets::ListShown())
        said = said || shown.text == "Lost contact with target";
    EXPECT_TRUE(said);
    RunSeconds(1.5);
    EXPECT_FALSE(current<CargoTradeScreen>());
    EXPECT_TRUE(hud->IsCurrentScreen());
}

TEST_F(TradeScreensAtAStation, TheMarketClosesWhenItsStationIsDestroyed) {
    const Ref<CargoTradeScreen> market = openMarket();
    ASSERT_TRUE(market);
    // The faction is held by its own reference, so its credits can still be read after the station
    // is gone. Closing the market must neither charge nor refund the player.
    const Ref<Faction> playerFaction = player->GetFaction();
    const std::int64_t credits = playerFaction->GetCredits();
    Destroy(Ref<GameObject>(&station->GetGameObject()));
    RunSeconds(2);
    EXPECT_FALSE(current<CargoTradeScreen>());
    EXPECT_EQ(playerFaction->GetCredits(), credits);
}

/// The HUD world's player in flight with some ore in the hold.
class UnitCargoScreenInFlight : public HudWorld {};

TEST_F(UnitCargoScreenInFlight, EjectedCargoSoundsOnceAndLeavesNothingBehind) {
    const Ref<CargoClass> ore = engine->GetCargoClasses().front();
    const Ref<CargoBayComponent> hold = player->GetCargoBayComponent();
    // Emptied first, so that the 3 units added are the whole hold and the count after ejecting
    // must be exactly zero.
    hold->RemoveAllCargo();
    hold->AddToCargo(*ore, 3, true);
    std::vector<std::string> warnings;
    // Takes the place of the earlier sink, which is kept so it can be put back. The lambda refers
    // to the local list, so the sink must be restored before this function ends; no fatal
    // assertion stands in between that could return early.
    const Log::Sink outer = Log::SetSink([&warnings](LogLevel level, const std::string& message) {
        if (level != LogLevel::Info)
            warnings.push_back(message);
    });
    hold->EjectCargo(*ore, 3, true);
    // Long enough for the sound to play out and for whatever cleans up after it to log a
    // complaint.
    RunSeconds(3);
    Log::SetSink(outer);
    EXPECT_EQ(hold->GetCountOf(*ore), 0);
    // The sound is made for this ejection alone, not lent by the pool: once played it is gone, not handed to a pool
    // that never knew it.
    EXPECT_EQ(Join(warnings, "\n"), "");
    int sounds = 0;
    // Objects without a parent whose name begins with "EjectCargo" are counted, inactive ones
    // included: a sound merely switched off instead of removed would still be found. Each match
    // adds one, as true converts to 1.
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>(Inactive::Include))
        sounds += source->GetGameObject().GetName().starts_with("EjectCargo") && !source->GetGameObject().GetParent();
    EXPECT_EQ(sounds, 0);
}

TEST_F(UnitCargoScreenInFlight, ListsTheHoldLargestFirstAndEjectsFromOneUnitToAll) {
    const std::vector<Ref<CargoClass>>& classes = engine->GetCargoClasses();
    ASSERT_GE(classes.size(), 2u);
    const Ref<CargoBayComponent> hold = player->GetCargoBayComponent();
    hold->RemoveAllCargo();
    hold->AddToCargo(*classes[0], 1, true);
    // Loads of 1 and 7 units: the 7 give the eject slider a range to work over.
    hold->AddToCargo(*classes[1], 7, true);
    ScreenNavigatorExtensions::ShowUnitCargoScreen(*ui->screenNavigator, *player);
    RunSeconds(1);
    const Ref<UnitCargoScreen> screen = ui->screenNavigator->GetCurrentScreen().As<UnitCargoScreen>();
    ASSERT_TRUE(screen) << "the cargo screen is not current";
    const auto& entries = screen->ItemList->GetActiveItems();
    ASSERT_EQ(entries.size(), 2u);
    // The order goes by load and not by unit count, so the two classes may come in either order.
    // Equal loads pass as well.
    EXPECT_GE(entries[0]->GetLoad(), entries[1]->GetLoad());
    const Ref<CargoClass> seven = classes[1];
    // Entries are looked up by class each time, since their position depends on the sorting and a
    // refresh may replace them.
    const auto select = [&](const Ref<CargoClass>& cargoClass) {
        for (const auto& entry : screen->ItemList->GetActiveItems())
            if (entry->cargoClass == cargoClass)
                screen->ItemList->SetSelectedItem(entry);
    };
    // The prices button follows the entry the player picks, whatever was picked at the last refresh: reserved
    // cargo has no prices to show.
    const bool wasReserved[] = {classes[0]->IsReserved, seven->IsReserved};
    // The flags belong to the engine's own class objects, not to copies, so they are set to known
    // values here and put back after the two checks.
    classes[0]->IsReserved = true;
    seven->IsReserved = false;
    select(classes[0]);
    EXPECT_FALSE(screen->PricesButton->Interactable);
    select(seven);
    EXPECT_TRUE(screen->PricesButton->Interactable);
    classes[0]->IsReserved = wasReserved[0];
    seven->IsReserved = wasReserved[1];
    ASSERT_TRUE(screen->EjectCargoRoot->IsActiveSelf());
    // The slider gives a share from 0 to 1, but at least one unit is ejected: 0 gives 1, 1 gives
    // all 7, and 0.5 gives 4, halfway between 1 and 7.
    const struct {
        float share;
        int ejected;
    } cases[] = {{0, 1}, {1, 7}, {0.5f, 4}};
    for (const auto& c : cases) {
        screen->EjectCargoSlider->SetValue(c.share);
        EXPECT_EQ(screen->GetEjectCargoQuantity(), c.ejected) << c.share;
    }
    for (const Vec2 size : ScreenShapes) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunSeconds(0.5);
        Widgets::Refresh();
        EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << size.x << "x" << size.y;
    }
    // Set again after the display changes, so the ejection does not depend on the slider keeping
    // its value through them. Half of the range is 4 units, and 7 - 4 leaves 3.
    screen->EjectCargoSlider->SetValue(0.5f);
    screen->EjectSelectedQuantity();
    EXPECT_EQ(hold->GetCountOf(*seven), 3);
    // A change made elsewhere refreshes the screen.
    RunFrames(1);
    hold->AddToCargo(*seven, 10, true);
    RunFrames(2);
    bool listed = false;
    // The list is asked for its entries again after the refresh. The 3 left and the 10 added must
    // appear as one entry of 13, not as two.
    for (const auto& entry : screen->ItemList->GetActiveItems())
        listed = listed || (entry->cargoClass == seven && entry->Quantity == 13);
    EXPECT_TRUE(listed);
}

} // namespace gatewake

namespace gatewake {

namespace {
Ref<CargoClass> loadedClass(const EngineWQD& engine, const std::string& name) {
    // Names are compared in full, and null is returned when no class matches.
    for (const Ref<CargoClass>& cargoClass : engine.GetCargoClasses())
        if (cargoClass && cargoClass->ClassName == name)
            return cargoClass;
    return nullptr;
}
} // namespace

TEST_F(TradeScreensAtAStation, AKitIsNotDeployedWhileDocked) {
    const Ref<CargoClass> kit = loadedClass(*engine, "Refinery Parts");
    ASSERT_TRUE(kit);
    player->GetCargoBayComponent()->AddToCargo(*kit, 1, true);
    ScreenNavigatorExtensions::ShowUnitCargoScreen(*ui->screenNavigator, *player);
    RunSeconds(1);
    const Ref<UnitCargoScreen> screen = current<UnitCargoScreen>();
    ASSERT_TRUE(screen);
    for (const auto& entry : screen->ItemList->GetActiveItems())
        if (entry->cargoClass == kit)
            screen->ItemList->SetSelectedItem(entry);
    // The kit itself must count as deployable, so that the refusal that follows is due to being
    // docked and not to the wrong entry being selected.
    ASSERT_TRUE(screen->IsSelectedItemDeployable());
    std::string message;
    EXPECT_FALSE(screen->CanDeployCargo(message));
    EXPECT_EQ(message, "Cannot deploy while docked");
    expectClean("the cargo hold");
}

TEST_F(TradeScreensAtAStation, TheShipsNameAndTheHoldsButtonsReadWholeAtEveryDisplayShape) {
    // The name is set before the market opens, so the label is filled with it from the start.
    player->GetComponents()->SetShipName("Thunder Paladin");
    const Ref<CargoTradeScreen> market = openMarket();
    ASSERT_TRUE(market);
    EXPECT_EQ(cutTextsAtEveryShape({market->TradingShipLabel}), std::vector<std::string>());

    player->GetCargoBayComponent()->AddToCargo(*loadedClass(*engine, "Refinery Parts"), 1, true);
    ScreenNavigatorExtensions::ShowUnitCargoScreen(*ui->screenNavigator, *player);
    RunSeconds(1);
    const Ref<UnitCargoScreen> hold = current<UnitCargoScreen>();
    ASSERT_TRUE(hold);
    std::vector<Ref<Label>> captions;
    // The captions are the labels found beneath the buttons. A missing button gives a null entry
    // in the list instead of being dereferenced here.
    for (const Ref<Button>& button : {hold->InfoButton, hold->PricesButton, hold->DeployButton})
        captions.push_back(button ? button->GetComponentInChildren<Label>() : nullptr);
    EXPECT_EQ(cutTextsAtEveryShape(captions), std::vector<std::string>());
}

TEST_F(UnitCargoScreenInFlight, AKitDeploysAheadOfTheShipAndTheScreenCloses) {
    const Ref<CargoClass> kit = loadedClass(*engine, "Refinery Parts");
    ASSERT_TRUE(kit);
    const Ref<CargoBayComponent> hold = player->GetCargoBayComponent();
    hold->RemoveAllCargo();
    hold->AddToCargo(*kit, 1, true);
    // Far from the station, where nothing is in the way.
    player->GetTransform().SetPosition(player->GetTransform().GetPosition() - Vec3(0, 0, 5000));
    RunFrames(2);
    // Counted after the move has had its frames and before the kit is deployed, so that the one
    // unit more can be put down to the deployment.
    const int unitsBefore = static_cast<int>(engine->GetUnits().size());
    ScreenNavigatorExtensions::ShowUnitCargoScreen(*ui->screenNavigator, *player);
    RunSeconds(1);
    const Ref<UnitCargoScreen> screen = ui->screenNavigator->GetCurrentScreen().As<UnitCargoScreen>();
    ASSERT_TRUE(screen);
    // The hold was emptied and given just the kit, so the first entry must be the kit.
    screen->ItemList->SetSelectedItem(screen->ItemList->GetActiveItems().front());
    std::string message;
    ASSERT_TRUE(screen->CanDeployCargo(message)) << message;
    // Deploying uses up the kit, adds one unit to the engine's list and closes the screen by
    // itself: the test never asks the navigator to go back, yet expects the HUD to be current.
    screen->DeployCargo();
    RunSeconds(1);
    EXPECT_EQ(hold->GetCountOf(*kit), 0);
    EXPECT_EQ(static_cast<int>(engine->GetUnits().size()), unitsBefore + 1);
    EXPECT_TRUE(hud->IsCurrentScreen());
}

} // namespace gatewake
