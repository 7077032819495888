/*
 * Tests the services a docked player can use: the bounty board, the sale of sector intelligence
 * and scratchcards. A shared fixture docks the ship and keeps both factions, and a fixture for
 * each service builds on it with bounties, undiscovered units or a stocked account. Tests then
 * open or use the screen, call its handlers directly and compare the labels with credits, booked
 * transactions and discovery. Screens appear over several frames, so tests wait for them before
 * reading. Each derived setup must run the base setup first and stop if that failed.
 */
#include "ui/hud/HudWorld.h"

#include "game/economy/services/IntelHelper.h"
#include "game/economy/services/ScratchcardDrawer.h"
#include "game/economy/services/ScratchcardSetup.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionStats.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Random.h"
#include "platform/host/Host.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/station/ToggleWaypointButtonController.h"
#include "ui/station/dock/DockFacilitiesUI.h"
#include "ui/station/services/BountyScreen.h"
#include "ui/station/services/BountyScreenItemList.h"
#include "ui/station/services/BuySectorIntelConfirmItemList.h"
#include "ui/station/services/BuySectorIntelConfirmScreen.h"
#include "ui/station/services/BuySectorIntelScreen.h"
#include "ui/station/services/ScratchcardScreen.h"
#include "ui/station/services/ScratchcardWidgets.h"

#include <algorithm>
#include <vector>

namespace gatewake {
namespace {

/// The HUD world with the player's ship docked at the Union's station, and helpers to open a station screen and to
/// read the player's faction's account.
class StationServices : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal assertion in the base setup only returns from that function, so without this
        // check the code below would go on with a world that is half built.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get()));
        // Docking takes time. The station screens depend on the player being at the station, so
        // setup waits until the dock interface reports it, for at most five seconds.
        ASSERT_TRUE(RunUntil([&] { return engine->GetDockUI()->GetPlayerRootUnit() == station; }, 5));
        RunSeconds(0.5);
        pilots = player->GetFaction();
        union_ = station->GetFaction();
    }

    // Gives null when another kind of screen is showing, so it also serves to check that a screen
    // did not come up.
    template <class Screen>
    Ref<Screen> current() const {
        return ui->screenNavigator->GetCurrentScreen().As<Screen>();
    }

    template <class Screen>
    Ref<Screen> waitFor() const {
        // A timeout is recorded without ending the test. The screen is then looked up again after
        // half a second, so one that was replaced in the meantime comes back as null, and callers
        // that go on to use it should assert first.
        const bool shown = RunUntil([&] { return static_cast<bool>(current<Screen>()); }, 5);
        EXPECT_TRUE(shown) << "the screen did not come up";
        RunSeconds(0.5);
        return current<Screen>();
    }

    /// The sum of the faction's transactions of that type since the test began.
    std::int64_t booked(const Faction& faction, FactionTransactionType type) const {
        // Spending is booked as a negative value and income as a positive one, so a type can net
        // out: a stake of 1,000 and a win of 5,000 sum to 4,000.
        std::int64_t sum = 0;
        for (const FactionTransaction& transaction : faction.GetRecentTransactions())
            if (transaction.TransactionType == type)
                sum += transaction.Value;
        return sum;
    }

    // The pilot always belongs to the hostile ship's faction, whichever ship is passed. The ship
    // matters to the list of all factions, which drops a pilot who has no current unit.
    Ref<Person> addWantedPilot(const std::string& name, Unit* ship) const {
        const Ref<Person> person = GameObject::Create(name)->AddComponent<Person>();
        person->Name = name;
        person->SetEngine(engine.Get());
        person->SetFaction(hostile->GetFaction().Get());
        person->SetCurrentUnit(ship);
        return person;
    }

    Ref<Faction> pilots;
    Ref<Faction> union_;
};

TEST_F(StationServices, TheStationPanelOffersWhatThePlaceHas) {
    // A trade station sells scratchcards, and its owner's board is open once it holds a bounty.
    EXPECT_TRUE(DockFacilitiesUI::ShouldShowScratchcardButton());
    EXPECT_TRUE(DockFacilitiesUI::ShouldShowBuySectorIntelButton()) << "the world hides its gate from the player";
    EXPECT_FALSE(DockFacilitiesUI::ShouldShowBountyButton()) << "nobody is wanted yet";
    // One bounty on the board of the station's owner is enough to turn the button on. The check
    // takes no arguments and reads the present state, so it can simply be asked again after each
    // change.
    BountyHelper::AddBounty(*union_, *addWantedPilot("Rook", hostile.Get()), 5000);
    EXPECT_TRUE(DockFacilitiesUI::ShouldShowBountyButton());
    // A place without a faction has nobody to post bounties.
    station->SetFaction(nullptr);
    EXPECT_FALSE(DockFacilitiesUI::ShouldShowBountyButton());
}

// ---- Bounty board ----

class BountyBoardScreen : public StationServices {
protected:
    void SetUp() override {
        StationServices::SetUp();
        if (HasFatalFailure())
            return;
        // Fetched before the bounties are added, because the screen is opened for this one board
        // and the tests later remove a bounty through it.
        board = union_->GetBountyBoard();
        ASSERT_TRUE(board);
        // Added as 5,000, 20,000, 5,000: the highest is not first, so the list has to sort, and
        // the two equal ones show whether sorting keeps their order.
        first = BountyHelper::AddBounty(*union_, *addWantedPilot("Rook", hostile.Get()), 5000);
        top = BountyHelper::AddBounty(*union_, *addWantedPilot("Vane", hostile.Get()), 20000);
        last = BountyHelper::AddBounty(*union_, *addWantedPilot("Moss", hostile.Get()), 5000);
        ASSERT_TRUE(first && top && last);
        ScreenNavigatorExtensions::ShowBountyScreen(*ui->screenNavigator, board.Get());
        screen = waitFor<BountyScreen>();
        ASSERT_TRUE(screen);
    }

    Ref<BountyScreenItem> rowOf(const Ref<FactionBountyItem>& item) const {
        return screen->ItemList->GetButton(item).As<BountyScreenItem>();
    }

    Ref<FactionBountyBoard> board;
    // The names of first and last follow the order of adding, while top was added second and has
    // the highest reward.
    Ref<FactionBountyItem> first;
    Ref<FactionBountyItem> top;
    Ref<FactionBountyItem> last;
    Ref<BountyScreen> screen;
};

TEST_F(BountyBoardScreen, ListsTheBoardHighestRewardFirstAndFollowsItsChanges) {
    EXPECT_EQ(screen->ItemList->GetActiveItems(), (std::vector{top, first, last}))
        << "equal bounties keep the board's order";
    EXPECT_EQ(screen->FactionText->Text, "Haven Union");
    EXPECT_TRUE(screen->ShowAllFactionsButton->Interactable);

    const Ref<BountyScreenItem> row = rowOf(top);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->RewardCreditsText->Text, "20,000");
    EXPECT_EQ(row->PilotNameText->Text, "Vane");
    // The row gives the short name of the faction that pays, while the heading above the list
    // gives its full name.
    EXPECT_EQ(row->WantedByText->Text, "Union");
    EXPECT_EQ(row->FactionText->Text, "Near Raiders");
    EXPECT_EQ(row->FactionText->color, engine->GetFactionHostilityColor(hostile->GetFaction().Get(), pilots.Get()));
    EXPECT_EQ(row->LastKnownLocationText->Text, "Near in " + UnitExtensions::GetFriendlyName(*hostile, false))
        << "seen in the active sector: no jumps";

    // Seen a jump away, and then nowhere known.
    top->LastKnownScene = engine->GetSectorById(2);
    // Without a ship the text loses its second half, the part after "in", and only the sector and
    // its distance in jumps remain.
    top->LastKnownPilottedShip = nullptr;
    EXPECT_EQ(BountyScreenItem::GetLastKnownLocationText(*top), "Far (1)");
    top->LastKnownScene = nullptr;
    EXPECT_EQ(BountyScreenItem::GetLastKnownLocationText(*top), "Unknown");
    top->Bounty = 0;
    // Changing the amount in place neither adds nor removes a bounty, so the refresh is asked for
    // here. A reward of zero then reads as a dash.
    screen->Refresh();
    EXPECT_EQ(rowOf(top)->RewardCreditsText->Text, "-");

    // A bounty added or paid off shows on the next frame, without a refresh asked for.
    RunSeconds(1);
    const Ref<FactionBountyItem> added = BountyHelper::AddBounty(*union_, *addWantedPilot("Tarn", hostile.Get()), 9000);
    RunFrames(2);
    // The three from setup and the new one. The count returns to three once the bounty is taken
    // off the board again.
    EXPECT_EQ(screen->ItemList->GetActiveItems().size(), 4u);
    RunSeconds(1);
    board->RemoveBounty(*added);
    RunFrames(2);
    EXPECT_EQ(screen->ItemList->GetActiveItems().size(), 3u);
}

TEST_F(BountyBoardScreen, TheWaypointButtonFollowsTheSelectionAndSetsTheWayToWhereThePilotWasSeen) {
    // The first row has no known place: the button is off for it, and on again for a row that has one.
    top->LastKnownScene = nullptr;
    screen->Refresh();
    // Nothing was selected by the test, so this relies on the screen choosing its first row by
    // itself. The checks below mean nothing for any other row.
    ASSERT_EQ(screen->ItemList->GetSelectedItem(), top);
    EXPECT_FALSE(screen->SetWaypointButton->Interactable);
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // refuse when no place is known.
    screen->SetWaypointButtonClick();
    const Ref<GamePlayer> local = engine->GetLocalPlayer();
    EXPECT_FALSE(local->HasCustomWaypoint()) << "no place, no waypoint";

    screen->ItemList->SetSelectedItem(first);
    EXPECT_TRUE(screen->SetWaypointButton->Interactable);
    screen->SetWaypointButtonClick();
    EXPECT_TRUE(local->HasCustomWaypoint());
}

TEST_F(BountyBoardScreen, ARowWhosePilotLostItsFactionLeavesTheCellEmpty) {
    // Only the person loses the faction. The bounty stays on the board, so the row must still be
    // drawn, with the pilot's name and an empty faction cell.
    top->person->SetFaction(nullptr);
    screen->Refresh();
    RunFrames(2);
    EXPECT_EQ(rowOf(top)->FactionText->Text, "");
    EXPECT_EQ(rowOf(top)->PilotNameText->Text, "Vane");
}

TEST_F(BountyBoardScreen, ShowingAllFactionsListsTheBoardsThePlayerKnowsAndNotItsOwn) {
    // At 50,000 this would head the list if the player's own board were included, so its absence
    // from the expected order is clear.
    const Ref<FactionBountyItem> own = BountyHelper::AddBounty(*pilots, *addWantedPilot("Kell", hostile.Get()), 50000);
    ASSERT_TRUE(own);
    screen->ShowAllFactionsButtonClick();
    // An empty filter stands for all factions. The heading then has no single faction to name, and
    // the button has nothing more to do.
    EXPECT_FALSE(screen->GetBountyBoardFilter());
    EXPECT_FALSE(screen->ShowAllFactionsButton->Interactable);
    EXPECT_EQ(screen->FactionText->Text, "");
    EXPECT_EQ(screen->ItemList->GetActiveItems(), (std::vector{top, first, last}));
    // A pilot who has left the game is no longer listed.
    last->person->SetCurrentUnit(nullptr);
    screen->Refresh();
    EXPECT_EQ(screen->ItemList->GetActiveItems(), (std::vector{top, first}));
}

TEST_F(BountyBoardScreen, ALongFactionAndPlaceTakeASecondLineRatherThanLosingTheirEndsAtEveryDisplayShape) {
    hostile->GetFaction()->Name = "Lantern Compass Company";
    hostile->GetComponents()->SetShipName("Sunflower");
    top->LastKnownScene = engine->GetSectorById(2);
    screen->Refresh();
    const Ref<BountyScreenItem> row = rowOf(top);
    ASSERT_TRUE(row);
    // The display is set through static calls and so outlasts the screen. It is put back after the
    // loop, and the checks inside are non-fatal so that a cut text cannot skip that step.
    const Display before = Host::GetDisplay();
    // These are 16:9, 4:3 and 21:9, so the columns are tried at both narrow and wide proportions.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunFrames(2);
        // Lays the widgets out for the new size before truncation is read. Otherwise the result
        // could still describe the previous shape.
        Widgets::Refresh();
        for (const Ref<Label>& cell :
             {row->WantedByText, row->PilotNameText, row->FactionText, row->LastKnownLocationText})
            EXPECT_FALSE(cell->GetLayout().isTruncated) << cell->Text << " at " << size.x << "x" << size.y;
    }
    Host::SetDisplay(before);
    // Shows that the texts fit in full and were not made to fit by shortening them.
    EXPECT_EQ(row->FactionText->Text, "Lantern Compass Company");
    EXPECT_EQ(row->LastKnownLocationText->Text, "Far (1) in " + UnitExtensions::GetFriendlyName(*hostile, false));
}

// ---- Sector intelligence ----

class SectorIntel : public StationServices {
protected:
    void SetUp() override {
        StationServices::SetUp();
        if (HasFatalFailure())
            return;
        discovery = pilots->GetDiscovery();
        // Taken before anything is bought, because a purchase empties this list. The tests compare
        // against the copy afterwards, and the price is worked out from the same units.
        offered = discovery->GetUndiscoveredUnitsInScene(*station->GetSector());
        // With nothing to discover there would be no offer, and the checks on what a purchase
        // reveals would pass without testing anything.
        ASSERT_FALSE(offered.empty()) << "the world hides its gate and station from the player";
        price = IntelHelper::GetCostToDiscoverUnits(offered, pilots.Get());
        ASSERT_GT(price, 0);
    }

    Ref<BuySectorIntelScreen> open() {
        // Called once a test has set the credits, since the prompt's wording and the state of the
        // button depend on whether the price can be paid.
        ScreenNavigatorExtensions::ShowBuySectorIntelScreen(*ui->screenNavigator, *station, *engine->GetLocalPlayer());
        return waitFor<BuySectorIntelScreen>();
    }

    Ref<FactionDiscovery> discovery;
    std::vector<Ref<Unit>> offered;
    int price = 0;
};

TEST_F(SectorIntel, BuyingPaysTheStationOnceRevealsTheSectorAndListsWhatItFound) {
    pilots->SetCredits(price);
    const Ref<BuySectorIntelScreen> offer = open();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetCachedCost(), price);
    const std::string shown = offer->PromptText->GetShownText();
    // The shown text is free of colour markup, so the price can be searched for as the player
    // reads it. The raw text still holds the markup, which is why the colour is looked for there.
    EXPECT_NE(shown.find(TextFormattingHelper::FormatCredits(price, false) + " credits"), std::string::npos) << shown;
    EXPECT_NE(offer->PromptText->Text.find(VarnRichTextHelper::ColorToHex(engine->GetGameSettings().AffordableColor)),
              std::string::npos)
        << "the price in the colour of a price the player can pay";
    EXPECT_TRUE(shown.ends_with("\n\nWould you like to buy this?"));
    EXPECT_TRUE(offer->BuyButton->Interactable) << "exactly the price is enough";

    const std::int64_t unionBefore = union_->GetCredits();
    offer->TryBuy();
    // The first purchase leaves the account at exactly zero. Charging again would take it to minus
    // the price and double the booked amount.
    offer->TryBuy();
    EXPECT_EQ(pilots->GetCredits(), 0) << "a second click charges nothing";
    EXPECT_EQ(booked(*pilots, FactionTransactionType::MiscPurchase), -price);
    EXPECT_GE(union_->GetCredits(), unionBefore);
    for (const Ref<Unit>& unit : offered)
        EXPECT_TRUE(discovery->IsUnitDiscovered(*unit)) << unit->GetGameObject().GetName();
    EXPECT_FALSE(discovery->HasUndiscoveredUnitsInScene(*station->GetSector()));

    const Ref<BuySectorIntelConfirmScreen> found = waitFor<BuySectorIntelConfirmScreen>();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ItemList->GetActiveItems(), offered) << "in the order they were discovered";
    // The first unit found is the waypoint target before anything is selected, and the target then
    // follows the selection.
    EXPECT_EQ(found->ToggleWaypointController->CurrentTarget, offered.front());
    const Ref<Unit> chosen = offered.back();
    found->ItemList->SetSelectedItem(chosen);
    EXPECT_EQ(found->ToggleWaypointController->CurrentTarget, chosen);
    const auto row = found->ItemList->GetButton(chosen).As<BuySectorIntelConfirmItem>();
    EXPECT_EQ(row->NameLabel->Text, UnitExtensions::GetFriendlyName(*chosen, false));

    // Back on the offer, nothing is left to sell.
    found->NavigateBack();
    const Ref<BuySectorIntelScreen> again = waitFor<BuySectorIntelScreen>();
    EXPECT_EQ(again->PromptText->Text, BuySectorIntelScreen::NoIntelText);
    // Called although nothing is left to sell: the booked total must remain that of the single
    // purchase.
    again->TryBuy();
    EXPECT_EQ(booked(*pilots, FactionTransactionType::MiscPurchase), -price);
}

// The found list keeps room for the widest faction name that the content gives; at 4:3 it once ended "Lantern Co...".
TEST_F(SectorIntel, TheWidestFactionNameReadsWholeInTheFoundListAtEveryDisplayShape) {
    pilots->SetCredits(price);
    const Ref<BuySectorIntelScreen> offer = open();
    ASSERT_TRUE(offer);
    offer->TryBuy();
    const Ref<BuySectorIntelConfirmScreen> found = waitFor<BuySectorIntelConfirmScreen>();
    ASSERT_TRUE(found);
    const Ref<Unit> owned = offered.front();
    // Gives the unit an owner whose short name the test can replace, so the width of the faction
    // cell is under its control.
    owned->SetFaction(union_.Get());
    const auto row = found->ItemList->GetButton(owned).As<BuySectorIntelConfirmItem>();
    ASSERT_TRUE(row && row->NameLabel && row->FactionLabel);
    // The widest name is measured in this very label, as width depends on the font and not on the
    // number of letters.
    union_->ShortName = widestIn(contentNames().factionNames, *row->FactionLabel);
    // The row was filled before the owner and the name changed. The assertion after it makes sure
    // that the wide name is really the text being measured.
    row->Refresh();
    ASSERT_EQ(row->FactionLabel->Text, union_->ShortName);
    EXPECT_EQ(cutTextsAtEveryShape({row->NameLabel, row->FactionLabel}), std::vector<std::string>());
}

TEST_F(SectorIntel, ACreditShortOfThePriceBuysNothing) {
    // One credit below the price is the nearest failing case, the counterpart of the test that
    // pays with exactly the price.
    pilots->SetCredits(price - 1);
    const Ref<BuySectorIntelScreen> offer = open();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->PromptText->Text.ends_with("\n\nYou cannot afford this"));
    EXPECT_FALSE(offer->BuyButton->Interactable);
    offer->TryBuy();
    // Leaves time for a confirmation screen to appear, so that its absence below says something.
    RunSeconds(0.5);
    EXPECT_EQ(pilots->GetCredits(), price - 1);
    EXPECT_TRUE(discovery->HasUndiscoveredUnitsInScene(*station->GetSector()));
    EXPECT_FALSE(current<BuySectorIntelConfirmScreen>());
}

// ---- Scratchcards ----

class Scratchcards : public StationServices {
protected:
    void SetUp() override {
        StationServices::SetUp();
        if (HasFatalFailure())
            return;
        pilots->SetCredits(10000);
        // The tests read the win and card counts through this component, so a faction without one
        // is given it before the screen opens.
        if (!pilots->Stats)
            pilots->Stats = pilots->GetGameObject().AddComponent<FactionStats>();
        ScreenNavigatorExtensions::ShowScratchcardScreen(*ui->screenNavigator, *pilots);
        screen = waitFor<ScratchcardScreen>();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->CanSell());
    }

    /// A seed whose card draws the entry of that value, as the screen draws it.
    std::uint64_t seedDrawing(int value) const {
        // The search has no upper limit and ends only if the prize table has an entry of that
        // value which can be drawn. The tests ask for 0 and 5,000.
        for (std::uint64_t seed = 1;; ++seed) {
            Random random(seed);
            // The drawer returns an index into the table, not an amount. Using the same table and
            // a generator with the same seed makes the result match what the screen will draw.
            const int drawn = ScratchcardDrawer::Draw(screen->scratchcardSetup->Prizes, random);
            if (screen->scratchcardSetup->Prizes[drawn].PrizeValue == value)
                return seed;
        }
    }

    void playWithSeed(std::uint64_t seed) {
        // The seed has to be replaced before playing, since the card is drawn when it is bought.
        screen->SeedSource = [seed] { return seed; };
        screen->Play();
        RunFrames(1);
    }

    /// Rubs the layer away row by row, a frame at a time, until the card is settled or the layer is gone.
    int scratchUntilSettled() {
        const Ref<Texture> texture = screen->Overlay->RawImage->texture;
        int frames = 0;
        // Steps of 30 are shorter than the brush radius of 45, so neighbouring discs overlap and
        // leave no gaps, and running 45 past the edge clears the borders too. The pending prize
        // becomes empty once the card is settled, which ends the loop early.
        for (int row = 0; row < texture->GetHeight() + 45 && screen->GetCurrentPrizeResult(); row += 30) {
            for (int column = 0; column < texture->GetWidth() + 45; column += 30)
                screen->Overlay->ScratchAt(column, row);
            // The screen gets a frame after each row to look at the progress. The count returned
            // is therefore the number of rows rubbed before the card was settled.
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    Ref<ScratchcardScreen> screen;
};

TEST_F(Scratchcards, ALosingCardTakesTheStakeCountsTheCardAndPaysNothing) {
    const FactionStats& stats = *pilots->Stats;
    const int highest = stats.GetHighestScratchcardWin();
    const int scratched = stats.GetScratchcardsScratched();
    playWithSeed(seedDrawing(0));
    // The stake of 1,000 is taken from 10,000 when the card is bought, before any scratching. The
    // balance must be the same after a losing card is settled.
    EXPECT_EQ(pilots->GetCredits(), 9000);
    EXPECT_EQ(booked(*pilots, FactionTransactionType::Scratchcard), -1000);
    EXPECT_TRUE(screen->Overlay->IsEnabled());
    EXPECT_FALSE(screen->BuyTicketButton->GetGameObject().IsActiveSelf());
    ASSERT_EQ(screen->GetPrizeItems().size(), 9u);

    scratchUntilSettled();
    EXPECT_FALSE(screen->GetCurrentPrizeResult());
    EXPECT_GT(screen->Overlay->GetProgress(), screen->RequiredScratchAmount);
    EXPECT_EQ(pilots->GetCredits(), 9000);
    EXPECT_EQ(stats.GetScratchcardsScratched(), scratched + 1);
    EXPECT_EQ(stats.GetHighestScratchcardWin(), highest);
    EXPECT_EQ(screen->ResultLabel->Text, ScratchcardScreen::LosingText);
    EXPECT_TRUE(std::ranges::none_of(screen->GetPrizeItems(), [](const auto& item) { return item->IsHighlighted(); }));
    EXPECT_TRUE(screen->BuyTicketButton->GetGameObject().IsActiveSelf());

    // Put away after the delay, on the real clock.
    RunSeconds(screen->DelayBeforeRestartAfterGame + 0.5);
    EXPECT_FALSE(screen->PrizeItemsRoot->IsActiveSelf());
    EXPECT_FALSE(screen->ResultLabel->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(screen->Overlay->IsEnabled());
}

TEST_F(Scratchcards, AWinningCardPaysItsAmountOnceAndPulsesItsThreeAmounts) {
    playWithSeed(seedDrawing(5000));
    // A reference to the screen's own list, so the highlights checked at the end are those set
    // after the card was settled.
    const std::vector<Ref<ScratchcardPrizeItem>>& items = screen->GetPrizeItems();
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item->Prize.PrizeValue == 5000; }), 3);
    EXPECT_EQ(items.front()->label->Text, TextFormattingHelper::FormatCredits(items.front()->Prize.PrizeValue, false));

    const int frames = scratchUntilSettled();
    EXPECT_GT(frames, 1) << "the card is not settled before the layer is mostly gone";
    // Further frames after settling would reveal a prize paid more than once: the balance has to
    // stay at 14,000.
    RunFrames(3);
    EXPECT_EQ(pilots->GetCredits(), 10000 - 1000 + 5000);
    EXPECT_EQ(booked(*pilots, FactionTransactionType::Scratchcard), 4000);
    EXPECT_EQ(pilots->Stats->GetHighestScratchcardWin(), 5000);
    EXPECT_EQ(screen->ResultLabel->Text, "Congratulations, you won 5,000 credits!");
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item->IsHighlighted(); }), 3);
}

TEST_F(Scratchcards, TheButtonSellsACardOnlyForItsFullPrice) {
    pilots->SetCredits(999);
    // The button follows the balance from frame to frame, so the new amount needs a moment to
    // reach it.
    RunFrames(2);
    const Ref<Button> buy = screen->BuyTicketButton;
    EXPECT_FALSE(buy->Interactable);
    EXPECT_EQ(buy->GetCaption(), "Buy (1,000 Cr)");
    // Goes past the disabled button, so buying itself must refuse at 999 credits, one short of the
    // price.
    screen->Play();
    EXPECT_EQ(pilots->GetCredits(), 999);
    pilots->SetCredits(1000);
    RunFrames(2);
    EXPECT_TRUE(buy->Interactable);
    screen->Play();
    EXPECT_EQ(pilots->GetCredits(), 0);
}

TEST_F(Scratchcards, ATableThatCannotFillACardSellsNone) {
    // Four amounts cannot fill a losing card at two of each: laying one out would never end.
    const Ref<GameObject> object = GameObject::Create("Kiosk");
    // Kept inactive while the table and the faction are assigned, so that the screen starts with
    // both in place when the object is activated.
    object->SetActive(false);
    const Ref<ScratchcardSetup> table = object->AddComponent<ScratchcardSetup>();
    // A card has nine places. Four amounts used at most twice each fill only eight, and the zero
    // entry stands for losing rather than for an amount to print.
    table->Prizes = {{0, 90}, {100, 1}, {200, 1}, {300, 1}, {400, 1}};
    const Ref<ScratchcardScreen> kiosk = object->AddComponent<ScratchcardScreen>();
    kiosk->scratchcardSetup = table;
    kiosk->faction = pilots;
    {
        // Declared before activation because the error is reported at that moment. The inner block
        // limits the expectation to that one step.
        const ExpectedError refused("no scratchcards are sold");
        object->SetActive(true);
    }
    EXPECT_FALSE(kiosk->CanSell());
    EXPECT_FALSE(kiosk->CanBuy());
    kiosk->Play();
    EXPECT_EQ(pilots->GetCredits(), 10000);
    EXPECT_FALSE(kiosk->GetCurrentPrizeResult());
}

TEST_F(Scratchcards, TheLayerCountsEachPixelOnceAndOnlyTheWholeAreaCounts) {
    // In play, the card holds still.
    playWithSeed(1);
    ScratchcardOverlay& overlay = *screen->Overlay;
    const Ref<Texture> texture = overlay.RawImage->texture;
    const double area = static_cast<double>(texture->GetWidth()) * texture->GetHeight();
    overlay.ScratchAt(100, 100);
    const float once = overlay.GetProgress();
    EXPECT_GT(once, 0.f);
    overlay.ScratchAt(100, 100);
    EXPECT_EQ(overlay.GetProgress(), once) << "rubbing the same place again adds nothing";
    // Progress is a share of the whole texture, so multiplying by the area gives pixels: about
    // 6,362 for a radius of 45. The tolerance of about 283 equals a ring one pixel wide along the
    // rim, where whole pixels cannot follow the circle exactly.
    EXPECT_NEAR(once * area, 3.14159 * 45 * 45, 3.14159 * 45 * 2) << "a disc of the brush's radius";
    EXPECT_EQ(texture->GetPixel(100, 100).a, 0.f);
    // This pixel is 50 away from the centre, just outside the radius of 45, so it must still be
    // opaque.
    EXPECT_EQ(texture->GetPixel(100, 150).a, 1.f);

    // Display pixels run up from the bottom, as the texture's rows do: the card's corners are the texture's.
    const Rect rect = overlay.RawImage->GetComponent<Widget>()->GetScreenRect();
    // Half a pixel inwards hits the middle of the corner pixel. The upper edge itself would lie
    // one past the last column and row.
    const Vec2 bottomLeft = overlay.ToTexturePixel(rect.Min() + Vec2(0.5, 0.5));
    const Vec2 topRight = overlay.ToTexturePixel(rect.Max() - Vec2(0.5, 0.5));
    EXPECT_EQ(bottomLeft, Vec2(0, 0));
    EXPECT_EQ(topRight, Vec2(texture->GetWidth() - 1, texture->GetHeight() - 1));

    // A reset must restore both the count and the pixels. If only one went back, the next card
    // would start with holes or with progress already made.
    overlay.Reset();
    EXPECT_EQ(overlay.GetProgress(), 0.f);
    EXPECT_EQ(texture->GetPixel(100, 100).a, 1.f);
}

} // namespace
} // namespace gatewake
