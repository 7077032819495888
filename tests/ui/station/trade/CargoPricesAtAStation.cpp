/*
 * Drives the cargo prices and the cargo information through the real HUD and its navigator, with
 * the player's ship docked. SetUp docks the ship and waits for the quick messages to run out, so
 * each test starts with the HUD at rest. Tests open a screen through ScreenNavigatorExtensions,
 * let a second pass, and take it back from the navigator as the current screen. What the screens
 * show is compared with the station's own trader, so no price is written down here.
 */
#include "ui/hud/HudWorld.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/TradeType.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/content/Resources.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/station/ships/UnitInfoScreen.h"
#include "ui/station/trade/CargoInfoScreen.h"
#include "ui/station/trade/CargoPriceItemList.h"
#include "ui/station/trade/CargoPricesScreen.h"
#include "ui/station/trade/CargoTradeItemScreen.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/TradeItemListUI.h"

#include <algorithm>

namespace gatewake {
namespace {

// The shapes are 16:9, 4:3 and 21:9, so a layout is tried both narrower and wider than the usual
// one.
const Vec2 ScreenShapes[] = {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)};

/// The HUD world's Kestrel docked at its trade station, the one station it knows.
class CargoPricesAtAStation : public HudWorld {
protected:
    // The base has to build the world first, since the player, the station and the HUD used below
    // come from it.
    void SetUp() override {
        HudWorld::SetUp();
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get())) << "the player could not dock";
        RunSeconds(1);
        const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
        // Both the messages on show and those still queued have to be gone. The wait gives up
        // after 10 seconds and fails the set-up, so no test runs under a leftover message.
        ASSERT_TRUE(RunUntil(
            [&] { return messages->GetShownMessageCount() == 0 && messages->GetQueuedMessageCount() == 0; }, 10));
        trader = station->GetComponents()->GetUnitTrader();
        ASSERT_TRUE(trader);
    }

    // The cast doubles as the check of which screen is on top: callers take a null result to mean
    // that some other screen is current.
    template <class Screen>
    Ref<Screen> current() const {
        return ui->screenNavigator->GetCurrentScreen().As<Screen>();
    }

    // A helper that returns a value cannot use the fatal ASSERT macros, so a missing screen is
    // only recorded here. Callers assert on the result themselves before they read from it.
    Ref<CargoPricesScreen> openPrices() {
        ScreenNavigatorExtensions::ShowCargoPricesScreen(*ui->screenNavigator);
        RunSeconds(1);
        const Ref<CargoPricesScreen> prices = current<CargoPricesScreen>();
        EXPECT_TRUE(prices) << "the cargo prices are not current";
        return prices;
    }

    /// The prices opened as the station's screens open them, then shown for one cargo.
    Ref<CargoPricesScreen> openPricesOf(CargoClass& cargoClass) {
        // The screen from the first opening is what gets returned, so a caller that finds the
        // chosen class on it also knows that the second call reused the open screen.
        const Ref<CargoPricesScreen> prices = openPrices();
        ScreenNavigatorExtensions::ShowCargoPricesScreen(*ui->screenNavigator, cargoClass);
        RunSeconds(1);
        return prices;
    }

    /// A plain cargo that the station sells.
    Ref<CargoClass> soldHere() const {
        // Takes the first match in the engine's order. The price is asked without regard to how
        // much is in stock, so a class that is sold out at the moment still counts. Null means no
        // match, which callers assert against.
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass && !cargoClass->IsEquipment && trader->HasSellPriceIgnoreCargoCount(*cargoClass))
                return cargoClass;
        return nullptr;
    }

    // Audits the current screen at each shape and compares the joined findings with an empty
    // string, so a failure prints every finding together with the size it came from. The display
    // is left at the last shape, 2520 by 1080, for whatever the test does next.
    void expectClean(const char* what) {
        for (const Vec2 size : ScreenShapes) {
            Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
            // The screen gets half a second to follow the new size, and the widgets are refreshed,
            // before the audit measures them.
            RunSeconds(0.5);
            Widgets::Refresh();
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << what << " at " << size.x << "x" << size.y;
        }
    }

    Ref<CargoTrader> trader;
};

TEST_F(CargoPricesAtAStation, WithoutAClassTheFirstPlainCargoIsShownAndTheStationSellsAtItsPrice) {
    const Ref<CargoPricesScreen> prices = openPrices();
    ASSERT_TRUE(prices);
    const std::vector<std::shared_ptr<CargoPriceTypeData>>& classes = prices->CargoTypeList->GetActiveItems();
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(prices->cargoClass, classes.front()->cargoClass);
    EXPECT_FALSE(prices->cargoClass->IsEquipment || prices->cargoClass->IsDeployable);
    // Only neighbours of the same kind are compared: names have to rise within plain cargo,
    // deployables and equipment, while a step from one kind to the next may start again at any
    // name. The loop starts at 1 because each row looks back at the one before.
    for (std::size_t i = 1; i < classes.size(); ++i)
        if (classes[i]->cargoClass->IsEquipment == classes[i - 1]->cargoClass->IsEquipment &&
            classes[i]->cargoClass->IsDeployable == classes[i - 1]->cargoClass->IsDeployable)
            EXPECT_LE(CompareNames(classes[i - 1]->cargoClass->ClassName, classes[i]->cargoClass->ClassName), 0);

    const Ref<CargoClass> sold = soldHere();
    ASSERT_TRUE(sold) << "the station sells no plain cargo";
    // The list selects by row and not by class, so the row that carries the sold class is looked
    // up first.
    prices->CargoTypeList->SetSelectedItem(
        *std::find_if(classes.begin(), classes.end(), [&](const auto& row) { return row->cargoClass == sold; }));
    // The selection is read back a frame later, once the screen has had an update in which to
    // follow it.
    RunFrames(1);
    EXPECT_EQ(prices->CargoClassLabel->Text, sold->ClassName);
    const std::vector<std::shared_ptr<CargoPriceData>>& sellers = prices->SellersGrid->GetActiveItems();
    ASSERT_EQ(sellers.size(), 1u) << "the player knows one station";
    EXPECT_EQ(sellers.front()->Trader, trader);
    // The expected price is what the trader itself quotes the player's faction for one unit on its
    // selling side, so the test holds whatever the content charges.
    EXPECT_EQ(sellers.front()->Price, *trader->GetPrice(*sold, engine->GetLocalFaction().Get(), TradeType::Sell, 1));
    const Ref<CargoPriceListItem> row = prices->SellersGrid->GetUIItems().front().As<CargoPriceListItem>();
    EXPECT_EQ(row->SceneLabel->Text, station->GetSector()->Name) << "a station in the player's sector is 0 jumps away";
    EXPECT_EQ(row->PriceLabel->Text, TextFormattingHelper::FormatCredits(sellers.front()->Price, false));
    expectClean("the cargo prices");
}

TEST_F(CargoPricesAtAStation, AChosenStationCanBeDockedAtUntilAnotherClassIsChosen) {
    const Ref<CargoClass> sold = soldHere();
    ASSERT_TRUE(sold);
    const Ref<CargoPricesScreen> prices = openPricesOf(*sold);
    ASSERT_TRUE(prices);
    ASSERT_EQ(prices->cargoClass, sold);
    ASSERT_TRUE(prices->CargoTypeList->GetSelectedItem());
    EXPECT_EQ(prices->CargoTypeList->GetSelectedItem()->cargoClass, sold) << "the class list follows the class shown";
    ASSERT_FALSE(prices->SellersGrid->GetActiveItems().empty());
    prices->SellersGrid->SetSelectedItem(prices->SellersGrid->GetActiveItems().front());
    RunFrames(1);
    EXPECT_EQ(prices->GetSelectedLocation(), station);
    // The two grids share one chosen location: picking a seller must leave nothing picked among
    // the buyers.
    EXPECT_FALSE(prices->BuyersGrid->GetSelectedItem());

    // The last row serves as the other class. Changing the class has to drop the chosen station,
    // since it was picked from the sellers of the former one.
    prices->CargoTypeList->SetSelectedItem(prices->CargoTypeList->GetActiveItems().back());
    RunFrames(1);
    EXPECT_FALSE(prices->GetSelectedLocation());
}

TEST_F(CargoPricesAtAStation, DockThereIsOfferedOnlyForAStationTheShipIsNotDockedAt) {
    const Ref<CargoClass> sold = soldHere();
    ASSERT_TRUE(sold);
    const Ref<CargoPricesScreen> prices = openPricesOf(*sold);
    ASSERT_TRUE(prices);
    ASSERT_FALSE(prices->SellersGrid->GetActiveItems().empty());
    prices->SellersGrid->SetSelectedItem(prices->SellersGrid->GetActiveItems().front());
    RunFrames(2);
    ASSERT_EQ(prices->GetSelectedLocation(), station);
    const Ref<Button> dock = prices->orderShipDockAtButtonController->button;
    ASSERT_TRUE(dock);
    EXPECT_FALSE(dock->Interactable) << "docked at the station itself";

    // Undocking closes the station's screens: the same button on its own then follows the ship out.
    const Ref<GameObject> loose = GameObject::Create("Dock there");
    const Ref<Button> looseButton = loose->AddComponent<Button>();
    const Ref<OrderShipDockAtButtonController> order = loose->AddComponent<OrderShipDockAtButtonController>();
    order->TargetUnit = station;
    ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
    RunFrames(2);
    EXPECT_TRUE(looseButton->Interactable) << "out in space";
}

TEST_F(CargoPricesAtAStation, AStationLostSinceTheListWasBuiltLeavesIt) {
    const Ref<CargoClass> sold = soldHere();
    ASSERT_TRUE(sold);
    ScreenNavigatorExtensions::ShowCargoPricesScreen(*ui->screenNavigator, *sold);
    RunSeconds(1);
    const Ref<CargoPricesScreen> prices = current<CargoPricesScreen>();
    ASSERT_TRUE(prices && !prices->SellersGrid->GetActiveItems().empty());
    // Lost between two redraws, which ask nothing of the traders: its row must not read a unit that is gone.
    station->GetGameObject().SetActive(false);
    // The wait is one refresh interval and half a second more, so at least one rebuild of the list
    // falls within it.
    RunSeconds(prices->RefreshPriceListInterval + 0.5);
    EXPECT_TRUE(prices->SellersGrid->GetActiveItems().empty());
}

TEST_F(CargoPricesAtAStation, TheInformationStepsThroughTheMarketWithItsTradeScreen) {
    ScreenNavigatorExtensions::ShowCargoTradeScreen(*ui->screenNavigator, *player, *station);
    RunSeconds(1);
    const Ref<CargoTradeScreen> market = current<CargoTradeScreen>();
    // Two classes are needed because the step below goes from the first row to the second.
    ASSERT_TRUE(market && market->ItemList->GetActiveItems().size() >= 2);
    const Ref<CargoClass> first = market->ItemList->GetActiveItems().front();
    ScreenNavigatorExtensions::ShowCargoTradeItemScreen(*ui->screenNavigator, *player, *station, *first);
    RunSeconds(1);
    const Ref<CargoTradeItemScreen> item = current<CargoTradeItemScreen>();
    ASSERT_TRUE(item);
    // Leaves a changed quantity pending on the trade screen. Without it the later check that the
    // quantity starts again would hold even if the step reset nothing.
    item->AddCargo();
    ScreenNavigatorExtensions::ShowCargoInfoScreen(*ui->screenNavigator, *first);
    RunSeconds(1);
    const Ref<CargoInfoScreen> info = current<CargoInfoScreen>();
    ASSERT_TRUE(info) << "the cargo information is not current";
    EXPECT_EQ(info->ItemLabel->Text, first->ClassName);
    ASSERT_TRUE(info->NextCargoButton->GetGameObject().IsActiveSelf());
    expectClean("the cargo information");
    // No frame runs between the click and the checks, so the information and the trade screen
    // beneath it both have to change class within the click itself.
    info->NextCargoButton->Clicked.Raise(MouseButton::Left);
    const Ref<CargoClass> second = market->ItemList->GetActiveItems()[1];
    EXPECT_EQ(info->cargoClass, second);
    EXPECT_EQ(item->GetCargoClass(), second);
    EXPECT_EQ(item->GetNewPlayerQuantity(), item->GetPlayerQuantity()) << "the pending quantity starts again";
    EXPECT_EQ(info->ItemLabel->Text, second->ClassName);
}

TEST_F(CargoPricesAtAStation, TheInformationFromThePricesCannotStep) {
    const Ref<CargoPricesScreen> prices = openPrices();
    ASSERT_TRUE(prices);
    // Opened from the prices there is no trade screen whose list could be stepped through, so both
    // arrows are expected to be hidden.
    prices->CargoInfoButton->Clicked.Raise(MouseButton::Left);
    RunSeconds(1);
    const Ref<CargoInfoScreen> info = current<CargoInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->cargoClass, prices->cargoClass);
    EXPECT_FALSE(info->NextCargoButton->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(info->PreviousCargoButton->GetGameObject().IsActiveSelf());
}

TEST_F(CargoPricesAtAStation, APackedStationLeadsToTheInformationOfWhatItBuilds) {
    const Ref<CargoClass> kit = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/TradeStationKit");
    ASSERT_TRUE(kit && kit->IsDeployable);
    ScreenNavigatorExtensions::ShowCargoInfoScreen(*ui->screenNavigator, *kit);
    RunSeconds(1);
    const Ref<CargoInfoScreen> info = current<CargoInfoScreen>();
    ASSERT_TRUE(info);
    // The click has to replace the current screen with the unit information, which the cast in
    // current then confirms.
    info->StationInfoButton->Clicked.Raise(MouseButton::Left);
    RunSeconds(1);
    EXPECT_TRUE(current<UnitInfoScreen>()) << "the unit information is not current";
}

} // namespace
} // namespace gatewake
