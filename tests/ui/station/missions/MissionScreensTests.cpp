/*
 * Plays courier jobs through the job board, the mission screen, the missions list and the dock's
 * own buttons. The base fixture leaves the player docked at one station with a second one known; a
 * test makes offers or takes missions, opens a screen, and gives it a second to become current. It
 * then acts through clicks or the screen's handlers and compares labels with the state behind
 * them: credits, faction opinion, transactions and the guided mission. Many actions are done twice
 * in a row, because a repeated click must not pay, charge or accept again.
 */
#include "JobsAtAStation.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/station/dock/DockFacilitiesUI.h"
#include "ui/station/dock/UnitMainScreen.h"
#include "ui/station/missions/MissionObjectivesGrid.h"
#include "ui/station/missions/MissionOptionsController.h"
#include "ui/station/missions/MissionScreen.h"
#include "ui/station/missions/MissionSpecList.h"
#include "ui/station/missions/MissionSpecListScreen.h"
#include "ui/station/missions/MissionsScreen.h"
#include "ui/station/missions/MissionsScreenItemList.h"

namespace gatewake {
namespace {

// Label checks below spell this amount out as "1,200 Cr", so they have to change along with it.
constexpr int Reward = 1200;

class MissionScreens : public JobsAtAStation {
protected:
    Ref<MissionSpecListScreen> openBoard() {
        ScreenNavigatorExtensions::ShowJobBoardScreen(*ui->screenNavigator);
        RunSeconds(1);
        const Ref<MissionSpecListScreen> board = current<MissionSpecListScreen>();
        // The fatal checks of the test framework work only in functions that return void, so this
        // one merely records the failure. The callers assert on the returned Ref before they use
        // it.
        EXPECT_TRUE(board) << "the job board is not current";
        return board;
    }

    Ref<MissionScreen> openMission(Mission& mission) {
        ScreenNavigatorExtensions::ShowActiveMissionScreen(*ui->screenNavigator, mission);
        RunSeconds(1);
        const Ref<MissionScreen> screen = current<MissionScreen>();
        EXPECT_TRUE(screen) << "the mission screen is not current";
        return screen;
    }

    /// A courier job taken on, as the board takes it.
    Ref<CourierMission> take(Unit& destination, int reward = Reward) {
        // The reward is passed as the profit as well. This goes straight from offer to mission
        // without a board screen; tests that need the mission guided call MakeActiveMission
        // themselves.
        const Ref<Mission> mission = offerCourier(destination, reward, reward)->CreateMission(*local);
        return mission.As<CourierMission>();
    }

    // Counts the engine's missions whatever their kind or state, unlike
    // CountRunningDynamicMissions.
    int runningMissions() const { return static_cast<int>(engine->GetMissions().size()); }

    template <class Row, class List>
    static Ref<Row> rowOf(const List& list, int index) {
        // An index past the end throws here instead of reading beyond the list, and a row of
        // another type comes back as null. The template keyword is needed because the type of the
        // items depends on List.
        return list.GetUIItems().at(index).template As<Row>();
    }
};

TEST_F(MissionScreens, TheBoardListsTheValidOffersByProfitAndShowsADashForNone) {
    const Ref<CourierMissionSpec> first = offerCourier(*depot, 900, 500);
    const Ref<CourierMissionSpec> free = offerCourier(*depot, 300, 0);
    const Ref<CourierMissionSpec> tied = offerCourier(*depot, 900, 500);
    // Its profit of 100 would put it between the free offer and the two at 500, so the exact
    // comparison below would catch it if inactive offers were listed.
    const Ref<CourierMissionSpec> hidden = offerCourier(*depot, 900, 100);
    hidden->GetGameObject().SetActive(false);
    const Ref<MissionSpecListScreen> board = openBoard();
    ASSERT_TRUE(board);

    const MissionSpecList& list = *board->MissionSpecList;
    // The order is by rising profit: 0, 500, 500. The two equal offers keep the order in which
    // they were made.
    ASSERT_EQ(list.GetActiveItems(), (std::vector<Ref<MissionSpec>>{free, first, tied}));
    // The label shows the profit, not the reward: this offer has a reward of 300 and still shows a
    // dash, and the next has 900 and shows 500.
    EXPECT_EQ(rowOf<MissionSpecListItem>(list, 0)->CreditsRewardLabel->Text, "-");
    EXPECT_EQ(rowOf<MissionSpecListItem>(list, 1)->CreditsRewardLabel->Text, "500 cr");
    EXPECT_EQ(rowOf<MissionSpecListItem>(list, 1)->TitleLabel->Text, first->CalculateMissionSpecTitle());

    // Selected before the audit, so that the description and the accept button are on screen when
    // the layout is checked.
    board->MissionSpecList->SetSelectedItem(first);
    expectClean("the job board");
    EXPECT_EQ(board->DescriptionLabel->Text, first->CalculateBrief());
    EXPECT_TRUE(board->SelectedItemRoot->IsActiveSelf());
    EXPECT_TRUE(board->AcceptMissionButton->GetGameObject().IsActiveSelf());

    // An offer that goes bad while the board is open leaves it on the next frame.
    first->DestinationUnit = nullptr;
    RunFrames(2);
    EXPECT_EQ(list.GetActiveItems(), (std::vector<Ref<MissionSpec>>{free, tied}));
}

TEST_F(MissionScreens, AcceptingTakesTheOfferOnceGuidesItAndGoesBackToTheDock) {
    const Ref<CourierMissionSpec> offer = offerCourier(*depot, Reward, Reward);
    const Ref<MissionSpecListScreen> board = openBoard();
    ASSERT_TRUE(board);
    board->MissionSpecList->SetSelectedItem(offer);

    // A double click: the second finds the offer taken.
    board->OnAcceptMissionButton_Activated();
    board->OnAcceptMissionButton_Activated();
    ASSERT_EQ(runningMissions(), 1);
    const Ref<Mission> mission = engine->GetMissions().front();
    EXPECT_EQ(mission->MissionRewardCredits, Reward);
    EXPECT_EQ(engine->GetLocalPlayer()->GetActiveMission(), mission);
    // The Ref is tested first because the offer may be destroyed by now. Either a destroyed offer
    // or one without an engine counts as gone from the board.
    EXPECT_FALSE(offer && offer->GetEngine()) << "the offer is still on the board";
    // This wait runs frames until the message is up, so the board has had time to close when the
    // next line looks for the dock.
    EXPECT_TRUE(comesUp(std::string(MissionSpecListScreen::AcceptedMessage)));
    EXPECT_TRUE(current<UnitMainScreen>()) << "the board did not give way to the dock";

    // A second job leaves the first one guided.
    const Ref<CourierMissionSpec> second = offerCourier(*depot, Reward, Reward);
    const Ref<MissionSpecListScreen> again = openBoard();
    ASSERT_TRUE(again);
    again->MissionSpecList->SetSelectedItem(second);
    again->OnAcceptMissionButton_Activated();
    EXPECT_EQ(runningMissions(), 2);
    EXPECT_EQ(engine->GetLocalPlayer()->GetActiveMission(), mission);
}

TEST_F(MissionScreens, ABoardAtTheLimitOfRunningJobsRefusesAndKeepsTheOffer) {
    // A low limit, so that a handful of missions reaches it.
    controller->gameSettings->MaxDynamicMissions = 3;
    take(*depot);
    take(*depot);
    // Neither a designed mission nor a finished one counts.
    const Ref<Mission> designed = take(*depot);
    designed->DynamicMission = false;
    const Ref<Mission> finished = take(*depot);
    finished->DynamicMission = false;
    finished->ForceFailed();
    EXPECT_EQ(MissionSpecListScreen::CountRunningDynamicMissions(*engine), 2);
    // Five missions have been taken by now, but the designed and the finished one are left out, so
    // the count goes from 2 to 3 and meets the limit exactly.
    take(*depot);
    ASSERT_EQ(MissionSpecListScreen::CountRunningDynamicMissions(*engine), 3);

    const Ref<CourierMissionSpec> offer = offerCourier(*depot, Reward, Reward);
    const Ref<MissionSpecListScreen> board = openBoard();
    ASSERT_TRUE(board);
    board->MissionSpecList->SetSelectedItem(offer);
    board->OnAcceptMissionButton_Activated();
    EXPECT_TRUE(comesUp(std::string(MissionSpecListScreen::TooManyMissionsMessage)));
    // A refused offer keeps its engine, which is how these tests tell that it is still on the
    // board.
    EXPECT_TRUE(offer->GetEngine()) << "the refused offer left the board";
    EXPECT_EQ(MissionSpecListScreen::CountRunningDynamicMissions(*engine), 3);
}

TEST_F(MissionScreens, AnOfferThatCannotBecomeAMissionStaysAndIsNotAnnounced) {
    const Ref<CourierMissionSpec> offer = offerCourier(*depot, Reward, Reward);
    // Without this prefab the mission cannot be created, so accepting fails after the button has
    // been pressed.
    offer->MissionDataPrefab = nullptr;
    const Ref<MissionSpecListScreen> board = openBoard();
    ASSERT_TRUE(board);
    board->MissionSpecList->SetSelectedItem(offer);
    {
        // The block limits the expected error to the accept call; an error logged after it is not
        // covered.
        const ExpectedError error("could not become a mission");
        board->OnAcceptMissionButton_Activated();
    }
    EXPECT_EQ(runningMissions(), 0);
    EXPECT_TRUE(offer->GetEngine());
    // Waits out the full five seconds, since a message that does not come cannot be ruled out
    // sooner. The board must still be current after that.
    EXPECT_FALSE(comesUp(std::string(MissionSpecListScreen::AcceptedMessage)));
    EXPECT_EQ(current<MissionSpecListScreen>(), board);
}

TEST_F(MissionScreens, AJobThatEndsUnderItsScreenPaysOnceAndOffersNothingMore) {
    const Ref<CourierMission> mission = take(*depot);
    mission->MakeActiveMission();
    const Ref<MissionScreen> screen = openMission(*mission);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->TitleLabel->Text, mission->CalculateTitle());
    EXPECT_EQ(screen->RewardText->Text, "1,200 Cr");
    EXPECT_EQ(screen->FactionLabel->Text, union_->Name);
    EXPECT_TRUE(screen->AbortMissionButton->Interactable);
    EXPECT_FALSE(screen->CompleteMissionButton->Interactable) << "the cargo is not yet delivered";
    expectClean("the mission");

    // Read after the audit, which lets time pass, and right before the job ends, so that the
    // difference comes from the ending alone.
    const std::int64_t credits = local->GetCredits();
    const float opinion = union_->GetOpinion(*local);
    // The job ends while its screen is open. The frames that follow let the screen notice, drop
    // its mission and disable its controls.
    mission->ForceAccomplished();
    RunFrames(3);
    EXPECT_FALSE(screen->GetMission());
    EXPECT_FALSE(screen->AbortMissionButton->Interactable);
    EXPECT_FALSE(screen->CompleteMissionButton->Interactable);
    EXPECT_FALSE(screen->ActivateGuidanceToggle->Interactable);
    // The handlers are called directly, as the buttons are disabled by now. Without a mission they
    // must do nothing: a late abort would cost opinion, and a late completion would pay again.
    screen->AbortMissionButtonClick();
    screen->CompleteMissionButtonClick();
    EXPECT_EQ(local->GetCredits(), credits + Reward);
    EXPECT_EQ(transactionsOf(FactionTransactionType::Mission), 1);
    // Not an exact comparison, because finishing a job may raise the opinion; what must not happen
    // is a drop.
    EXPECT_GE(union_->GetOpinion(*local), opinion) << "a finished job was penalised as aborted";
}

TEST_F(MissionScreens, TheCargoOptionLoadsOnceAndCompletingByHandPaysOnce) {
    // Collected and delivered at the same station, so that both steps happen where the player is docked.
    const Ref<CourierMission> mission = take(*station);
    const Ref<MissionScreen> screen = openMission(*mission);
    ASSERT_TRUE(screen);
    MissionOptionsController& options = *screen->MissionOptionsController;
    ASSERT_EQ(options.GetOptionButtons().size(), 1u);
    // Keeps hold of the button itself, so it can still be examined after the row has been rebuilt
    // without it.
    const Ref<Button> pickup = options.GetOptionButtons().front();
    EXPECT_EQ(pickup->GetGameObject().GetComponentInChildren<Label>()->Text, CourierMission::PickupOptionTitle);

    // The clicked button leaves its row at once, the buttons are rebuilt without it, and the complete button stays.
    pickup->Clicked.Raise(MouseButton::Left);
    // No frame runs between the click and this check. A destroyed button passes, and so does one
    // that has been moved out of the container.
    EXPECT_FALSE(pickup && pickup->GetGameObject().GetParent() == options.MissionOptionButtonsContainer);
    EXPECT_TRUE(options.GetOptionButtons().empty()) << "the cargo can be picked up twice";
    EXPECT_TRUE(screen->CompleteMissionButton && screen->CompleteMissionButton->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(mission->GetHasPlayerPickedUpCargo());
    RunFrames(2);
    EXPECT_TRUE(screen->CompleteMissionButton->Interactable);
    const Ref<MissionObjectiveItemUI> first = screen->ObjectivesGrid->GetUIItems().front().As<MissionObjectiveItemUI>();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. The whole text is printed if it fails.
    EXPECT_EQ(first->DescriptionLabel->Text.rfind("[Completed] ", 0), 0u) << first->DescriptionLabel->Text;
    EXPECT_EQ(first->DescriptionLabel->color, screen->ObjectivesGrid->CompletedTextColor);

    const std::int64_t credits = local->GetCredits();
    screen->CompleteMissionButtonClick();
    // The second call comes before any frame has run, so the screen cannot rely on an update to
    // stop a second payment.
    screen->CompleteMissionButtonClick();
    EXPECT_EQ(local->GetCredits(), credits + Reward);
    EXPECT_EQ(transactionsOf(FactionTransactionType::Mission), 1);
    RunSeconds(1);
    EXPECT_TRUE(current<UnitMainScreen>());
}

TEST_F(MissionScreens, AbortingTwiceCostsTheOpinionOnceAndADesignedMissionCannotBeAborted) {
    const Ref<CourierMission> mission = take(*depot);
    // With no opinion at stake the abort would cost nothing, and the comparison below could not
    // show a loss.
    ASSERT_NE(mission->CompletionOpinionChange, 0);
    const Ref<MissionScreen> screen = openMission(*mission);
    ASSERT_TRUE(screen);
    const float before = union_->GetOpinion(*local);
    screen->AbortMissionButtonClick();
    const float after = union_->GetOpinion(*local);
    EXPECT_LT(after, before);
    screen->AbortMissionButtonClick();
    // Exact equality is meant: the second abort must leave the value untouched, not merely close
    // to it.
    EXPECT_EQ(union_->GetOpinion(*local), after);
    EXPECT_EQ(transactionsOf(FactionTransactionType::Mission), 0);

    // The reward of 0 serves the last check, where the screen shows a dash in place of an amount.
    const Ref<CourierMission> designed = take(*depot, 0);
    designed->DynamicMission = false;
    const Ref<MissionScreen> other = openMission(*designed);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->AbortMissionButton->Interactable);
    EXPECT_EQ(other->RewardText->Text, "-");
}

TEST_F(MissionScreens, GuidanceFollowsTheToggleAndShowingItTakesNoneAway) {
    const Ref<CourierMission> guided = take(*depot);
    // Guided before the other mission's screen opens, so the checks below can tell whether merely
    // showing a mission moves the guidance.
    guided->MakeActiveMission();
    const Ref<CourierMission> other = take(*depot);
    const Ref<MissionScreen> screen = openMission(*other);
    ASSERT_TRUE(screen);
    const Ref<GamePlayer> gamePlayer = engine->GetLocalPlayer();
    EXPECT_FALSE(screen->ActivateGuidanceToggle->IsOn());
    EXPECT_EQ(screen->ActivateGuidanceButtonLabel->Text, MissionScreen::GuidanceOffText);
    EXPECT_EQ(gamePlayer->GetActiveMission(), guided);

    screen->ActivateGuidanceToggle->SetOn(true);
    EXPECT_EQ(gamePlayer->GetActiveMission(), other);
    EXPECT_EQ(screen->ActivateGuidanceButtonLabel->Text, MissionScreen::GuidanceOnText);
    EXPECT_TRUE(screen->ActiveGuidanceLabel->IsActiveSelf());
    // Checked while the label is visible, with the guidance on; an empty list means that its text
    // is cut at none of the shapes.
    EXPECT_EQ(cutTextsAtEveryShape({screen->ActiveGuidanceLabel->GetComponent<Label>()}), std::vector<std::string>());
    screen->ActivateGuidanceToggle->SetOn(false);
    // Switching off leaves no mission guided; the one guided earlier does not get the guidance
    // back.
    EXPECT_FALSE(gamePlayer->GetActiveMission());
    EXPECT_FALSE(screen->ActiveGuidanceLabel->IsActiveSelf());
}

TEST_F(MissionScreens, APlayerKilledOnAJobIsNeitherPaidNorPenalised) {
    const Ref<CourierMission> mission = take(*depot);
    mission->MakeActiveMission();
    // The player dies in flight, not docked, so the station has to be left first. The balances are
    // read after that and half a second of flight.
    ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
    RunSeconds(0.5);
    const std::int64_t credits = local->GetCredits();
    const float opinion = union_->GetOpinion(*local);
    player->GetDestructable()->Kill();
    RunSeconds(2);
    // Equality covers both directions: neither a reward nor a penalty may have been booked in the
    // two seconds after the death.
    EXPECT_EQ(local->GetCredits(), credits);
    EXPECT_EQ(union_->GetOpinion(*local), opinion);
    EXPECT_EQ(transactionsOf(FactionTransactionType::Mission), 0);
}

TEST_F(MissionScreens, TheListPutsRunningJobsFirstNewestFirstAndGreysTheFailed) {
    const Ref<CourierMission> older = take(*depot);
    older->SetStartTime(10);
    const Ref<CourierMission> newer = take(*depot);
    newer->SetStartTime(20);
    newer->MakeActiveMission();
    const Ref<CourierMission> failed = take(*depot);
    failed->DynamicMission = false;
    // The latest start of the three, yet this job must come last: the state is compared before the
    // time. Sorted by time alone, the order would be 30, 20, 10.
    failed->SetStartTime(30);
    failed->ForceFailed();
    const Ref<CourierMission> hidden = take(*depot);
    // Left out of the journal although it is running, so the list holds three of the four
    // missions.
    hidden->ShowInJournal = false;

    ScreenNavigatorExtensions::ShowMissionsScreen(*ui->screenNavigator);
    RunSeconds(1);
    const Ref<MissionsScreen> screen = current<MissionsScreen>();
    ASSERT_TRUE(screen);
    const MissionsScreenItemList& list = *screen->MissionList;
    ASSERT_EQ(list.GetActiveItems(), (std::vector<Ref<Mission>>{newer, older, failed}));
    expectClean("the missions list");
    const Ref<MissionsScreenItemListItem> newest = rowOf<MissionsScreenItemListItem>(list, 0);
    EXPECT_TRUE(newest->GuidanceActiveLabel->IsActiveSelf());
    EXPECT_EQ(newest->RewardLabel->Text, "1,200 Cr");
    EXPECT_EQ(newest->FactionLabel->Text, union_->ShortName);
    const Ref<MissionsScreenItemListItem> last = rowOf<MissionsScreenItemListItem>(list, 2);
    EXPECT_EQ(last->TitleLabel->Text, "[Failed] " + failed->CalculateTitle());
    EXPECT_EQ(last->TitleLabel->color, list.FailedTextColor);
    // A failed job shows an empty reward, not the dash that stands for no reward elsewhere.
    EXPECT_EQ(last->RewardLabel->Text, "");

    // A job whose destination is lost is aborted: its row tells so, and the list drops it.
    older->DestinationUnit = nullptr;
    rowOf<MissionsScreenItemListItem>(list, 1)->OnButtonClick();
    EXPECT_TRUE(comesUp(std::string(MissionsScreenItemListItem::AbortedMessage)));
    // The row's message comes first; the list drops the job once it has been refreshed and the
    // frames have run.
    screen->Refresh();
    RunFrames(2);
    EXPECT_EQ(list.GetActiveItems(), (std::vector<Ref<Mission>>{newer, failed}));
}

TEST_F(MissionScreens, TheDockOpensTheBoardAndOffersTheGuidedJobsOptionsAndCompletionOnce) {
    // Made before the other offer, which matters further down. One job ends at this station and
    // one at the depot, and the board's label counts both.
    offerCourier(*station, Reward, Reward);
    offerCourier(*depot, Reward, Reward);
    RunSeconds(0.5);
    const Ref<UnitMainScreen> dock = current<UnitMainScreen>();
    ASSERT_TRUE(dock);
    const Ref<DockFacilitiesUI> facilities = dock->GetGameObject().GetComponentInChildren<DockFacilitiesUI>();
    ASSERT_TRUE(facilities);
    // Refreshed by hand, so that the label counts the new offers without waiting for the dock to
    // update itself.
    dock->Refresh();
    EXPECT_EQ(facilities->MissionSpecsLabel->Text, "Job Board (2)");
    ASSERT_TRUE(facilities->MissionSpecsButton->GetGameObject().IsActiveSelf());
    facilities->MissionSpecsButton->Clicked.Raise(MouseButton::Left);
    RunSeconds(1);
    const Ref<MissionSpecListScreen> board = current<MissionSpecListScreen>();
    ASSERT_TRUE(board);
    // The job that is collected and delivered here.
    const Ref<MissionSpec> here = board->MissionSpecList->GetActiveItems().front();
    board->MissionSpecList->SetSelectedItem(here);
    board->OnAcceptMissionButton_Activated();
    RunSeconds(1);
    // The same dock screen must come back, because the facilities found on it before are used
    // again below.
    ASSERT_EQ(current<UnitMainScreen>(), dock);

    MissionOptionsController& options = *facilities->MissionOptionsController;
    ASSERT_EQ(options.GetOptionButtons().size(), 1u) << "the cargo cannot be loaded from the dock";
    // Completion is not offered until the cargo has been loaded; the option button below does
    // that, and the complete button appears after it.
    EXPECT_FALSE(facilities->CompleteMissionButton->GetGameObject().IsActiveSelf());
    options.GetOptionButtons().front()->Clicked.Raise(MouseButton::Left);
    RunFrames(2);
    EXPECT_TRUE(options.GetOptionButtons().empty());
    ASSERT_TRUE(facilities->CompleteMissionButton->GetGameObject().IsActiveSelf());
    const std::int64_t credits = local->GetCredits();
    facilities->CompleteMissionButtonClick();
    facilities->CompleteMissionButtonClick();
    EXPECT_EQ(local->GetCredits(), credits + Reward);
    EXPECT_EQ(transactionsOf(FactionTransactionType::Mission), 1);
    // The frames let the facilities take up the end of the job, after which the button must be
    // hidden again.
    RunFrames(2);
    EXPECT_FALSE(facilities->CompleteMissionButton->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace gatewake
