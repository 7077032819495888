/*
 * Trades shield components with a station's equipment dealer through its real screen. The fixture
 * docks the player, waits for the quick messages to run out, sets the credits and opens the
 * dealer, so a test starts with the trade screen current. A test then selects a bay, runs a frame
 * so that the offers and labels follow, and picks a class or clicks a button. The expected sums
 * come from the dealer's own price methods, and are compared with both the labels and the player's
 * credits.
 */
#include "ui/hud/HudWorld.h"

#include "game/economy/trade/ComponentTradeHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/player/GamePlayer.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/station/equipment/ComponentInfoUI.h"
#include "ui/station/equipment/ComponentTradeBayList.h"
#include "ui/station/equipment/ComponentTradeItemList.h"
#include "ui/station/equipment/ComponentTradeScreen.h"

#include <algorithm>
#include <cstdint>

namespace gatewake {
namespace {

// The aspect ratios are 16:9, 4:3 and 21:9, so a layout is tried at a usual, a narrow and a wide
// shape.
const Vec2 ScreenShapes[] = {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)};

/// The HUD world's Kestrel docked at its trade station, whose dealer fits the peaceful grades, with the dealer open.
class ComponentTradeAtAStation : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get())) << "the player could not dock";
        RunSeconds(1);
        const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
        // Both counts must reach zero, since a queued message would still come up later, over the
        // dealer. The wait gives up after ten seconds and fails the setup.
        ASSERT_TRUE(RunUntil(
            [&] { return messages->GetShownMessageCount() == 0 && messages->GetQueuedMessageCount() == 0; }, 10));
        ASSERT_TRUE(station->GetComponentTrader()) << "the trade station has no equipment dealer";
        // A fixed sum, so that what the player can afford does not hinge on the credits the world
        // starts with.
        engine->GetLocalPlayer()->SetCredits(100'000);
        ScreenNavigatorExtensions::ShowEquipmentTradeScreen(*ui->screenNavigator, *player,
                                                            *station->GetComponentTrader());
        RunSeconds(1);
        dealer = ui->screenNavigator->GetCurrentScreen().As<ComponentTradeScreen>();
        ASSERT_TRUE(dealer) << "the dealer is not current";
    }

    // Finds a bay by the shield fitted in it, so it cannot find the same bay again once that
    // shield is sold. The tests therefore keep the bay they got at the start.
    Ref<ComponentBay> shieldBay() const {
        for (const Ref<ComponentBay>& bay : dealer->GetSelectableBays())
            if (bay->GetInstalledComponentClass().As<ShieldClass>())
                return bay;
        return nullptr;
    }

    /// The listed shield that holds the most, or none.
    Ref<ShieldClass> strongestOffer() const {
        Ref<ShieldClass> best;
        for (const Ref<ComponentClass>& offer : dealer->AvailableComponentsList->GetActiveItems())
            if (const Ref<ShieldClass> shield = offer.As<ShieldClass>())
                if (!best || shield->Capacities[0] > best->Capacities[0])
                    best = shield;
        return best;
    }

    std::int64_t credits() const { return engine->GetLocalPlayer()->GetCredits(); }

    Ref<ComponentTradeScreen> dealer;
};

TEST_F(ComponentTradeAtAStation, ABetterShieldCostsWhatTheScreenShowsAndSellsBackForLess) {
    const Ref<ComponentBay> bay = shieldBay();
    ASSERT_TRUE(bay) << "the Kestrel has no shield";
    dealer->BayList->SetSelectedItem(bay);
    // The frame lets the screen take up the selected bay before its offers are searched.
    RunFrames(1);
    EXPECT_EQ(dealer->GetCurrentBay(), bay);
    const Ref<ShieldClass> fitted = bay->GetInstalledComponentClass().As<ShieldClass>();
    const Ref<ShieldClass> better = strongestOffer();
    // The fitted class needs no null check, because shieldBay returns a bay with a shield in it.
    // The strict comparison also rules out that the best offer is the class already fitted.
    ASSERT_TRUE(better && better->Capacities[0] > fitted->Capacities[0]) << "the dealer offers no better shield";
    dealer->SetCurrentComponentClass(better.Get());
    RunFrames(1);
    // The audit runs with a class chosen, so the purchase details are on screen too. It returns a
    // list of problems, and an empty joined string means it found none. The last shape stays set
    // for the rest of the test.
    for (const Vec2 size : ScreenShapes) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunSeconds(0.5);
        Widgets::Refresh();
        EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << "the dealer at " << size.x << "x" << size.y;
    }

    // The fitted component is traded in: a shield priced at 5,000 with a fitted one worth 2,000
    // costs 3,000 to install.
    const int cost = dealer->GetInstallCost(*better);
    EXPECT_EQ(cost, dealer->GetBuyPrice(*better) - dealer->GetSellPrice(*bay->GetInstalledComponent()));
    EXPECT_EQ(dealer->BuyCostLabel->Text, TextFormattingHelper::FormatCredits(cost, true));
    ASSERT_TRUE(dealer->BuyButton->Interactable);
    const std::int64_t before = credits();
    // A double click: the second finds the class fitted and buys nothing.
    dealer->BuyButton->Clicked.Raise(MouseButton::Left);
    dealer->BuyButton->Clicked.Raise(MouseButton::Left);
    EXPECT_EQ(credits(), before - cost);
    EXPECT_EQ(bay->GetInstalledComponentClass(), better);
    EXPECT_TRUE(player->GetComponents()->IsModified);
    RunFrames(1);
    EXPECT_FALSE(dealer->BuyRoot->IsActiveSelf()) << "the fitted class cannot be bought again";
    ASSERT_TRUE(dealer->SellRoot->IsActiveSelf());

    // Read before the click, because the sale empties the bay and leaves no component to price.
    const int resale = dealer->GetSellPrice(*bay->GetInstalledComponent());
    EXPECT_EQ(dealer->SellPriceLabel->Text, TextFormattingHelper::FormatCredits(resale, true));
    EXPECT_LT(resale, dealer->GetBuyPrice(*better)) << "a dealer buys back for less than it sells";
    dealer->SellButton->Clicked.Raise(MouseButton::Left);
    // The second click meets an empty bay and must pay nothing, so the resale enters the sum once:
    // from 100,000 credits, a cost of 3,000 and a resale of 1,500 leave 98,500.
    dealer->SellButton->Clicked.Raise(MouseButton::Left);
    EXPECT_EQ(credits(), before - cost + resale);
    EXPECT_FALSE(bay->GetInstalledComponent());
    RunFrames(1);
    EXPECT_EQ(dealer->InstalledLabel->Text, "None");
    EXPECT_FALSE(dealer->SellRoot->IsActiveSelf());
}

TEST_F(ComponentTradeAtAStation, OnlyWhatFitsIsOfferedUntilThePlayerAsksForAll) {
    const Ref<ComponentBay> bay = shieldBay();
    ASSERT_TRUE(bay);
    dealer->BayList->SetSelectedItem(bay);
    RunFrames(1);
    ComponentTradeItemList& offers = *dealer->AvailableComponentsList;
    // Reads the active items afresh at each call, so the same check serves before and after the
    // filter is switched off.
    const auto anyIncompatible = [&] {
        return std::any_of(
            offers.GetActiveItems().begin(), offers.GetActiveItems().end(),
            [&](const Ref<ComponentClass>& offer) { return !dealer->IsComponentCompatible(*bay, *offer); });
    };
    EXPECT_FALSE(anyIncompatible());
    // With the filter off, the list must hold at least one offer that the bay cannot take;
    // otherwise the loop below would have nothing to try.
    offers.ShowCompatibleOnlyCheck->SetOn(false);
    RunFrames(1);
    ASSERT_TRUE(anyIncompatible()) << "the dealer has no shield too large for a Kestrel";
    for (const Ref<ComponentClass>& offer : offers.GetActiveItems())
        if (!dealer->IsComponentCompatible(*bay, *offer)) {
            dealer->SetCurrentComponentClass(offer.Get());
            RunFrames(1);
            EXPECT_FALSE(dealer->BuyButton->Interactable) << offer->GetFriendlyName();
            // One such offer is enough, and leaving here means the loop does not step on through
            // the list after a frame has run.
            break;
        }
    // Sorted by price, cheapest first, as the screen starts.
    for (std::size_t i = 1; i < offers.GetActiveItems().size(); ++i)
        EXPECT_LE(dealer->GetBuyPrice(*offers.GetActiveItems()[i - 1]),
                  dealer->GetBuyPrice(*offers.GetActiveItems()[i]));
}

TEST_F(ComponentTradeAtAStation, TheBaysWrapAndAnOwnerlessStationAddsNoMarkUp) {
    const std::vector<Ref<ComponentBay>> bays = dealer->GetSelectableBays();
    // With a single bay, the first and the last would be the same and the wrap would prove
    // nothing.
    ASSERT_GE(bays.size(), 2u);
    dealer->BayList->SetSelectedItem(bays.back());
    // From the last bay, next must lead to the first, and previous from there back to the last.
    // The current bay is read at once, with no frame between.
    dealer->NextBay();
    EXPECT_EQ(dealer->GetCurrentBay(), bays.front());
    dealer->PreviousBay();
    EXPECT_EQ(dealer->GetCurrentBay(), bays.back());

    const Ref<ComponentClass> fitted = bays.front()->GetInstalledComponentClass();
    ASSERT_TRUE(fitted);
    // The price is asked for after the change, so the dealer has to notice that the owner is gone.
    // The null passed to the helper below matches the station's missing faction.
    station->SetFaction(nullptr);
    EXPECT_EQ(dealer->GetBuyPrice(*fitted),
              ComponentTradeHelper::GetComponentSaleCost(*engine, *fitted, nullptr, engine->GetLocalFaction().Get()));
    // Lets the open dealer go through two more updates while its station has no faction.
    RunFrames(2);
}

TEST_F(ComponentTradeAtAStation, TheInformationOfTheFittedComponentOpensFromTheDealer) {
    const Ref<ComponentBay> bay = shieldBay();
    ASSERT_TRUE(bay);
    dealer->BayList->SetSelectedItem(bay);
    RunFrames(1);
    dealer->InstalledItemInfoButton->Clicked.Raise(MouseButton::Left);
    RunSeconds(1);
    // The cast gives null when another screen is current, so the check below covers both a missing
    // screen and a wrong one.
    const Ref<ComponentInfoUI> info = ui->screenNavigator->GetCurrentScreen().As<ComponentInfoUI>();
    ASSERT_TRUE(info) << "the component information is not current";
    EXPECT_EQ(info->ComponentNameLabel->Text, bay->GetInstalledComponentClass()->GetFriendlyName());
    Widgets::Refresh();
    EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "");
}

} // namespace
} // namespace gatewake
