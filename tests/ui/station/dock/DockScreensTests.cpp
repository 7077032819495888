/*
 * Docks the player's ship at the station and checks the screens shown there: the main screen with
 * its ship and station panels, the docked ships list, renaming, cargo transfer, credits, messages
 * and waypoints. The fixture docks during set-up and waits until the main screen is current, so
 * its tests start from that state. They then act on the game objects or through the panels' click
 * handlers, run some frames and read the widgets back. The panel helpers look up the current
 * screen at each call, so they can be used only while the dock main screen is current.
 */
#include "ui/hud/HudWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/player/CreditsAnimation.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/station/ToggleWaypointButtonController.h"
#include "ui/station/dock/DockFacilitiesUI.h"
#include "ui/station/dock/DockUIHeader.h"
#include "ui/station/dock/DockedShipItemList.h"
#include "ui/station/dock/DockedShipsScreen.h"
#include "ui/station/dock/DockingBayButtonController.h"
#include "ui/station/dock/ShipUI.h"
#include "ui/station/dock/UnitMainScreen.h"

#include <vector>

namespace gatewake {

namespace {

// The path is made of child names joined by slashes, starting below the root. The result is null
// both when no such object exists and when it lacks the component.
template <class T>
Ref<T> componentAt(const GameObject& root, std::string_view path) {
    const Ref<GameObject> found = root.Find(path);
    return found ? found->GetComponent<T>() : nullptr;
}

} // namespace

/// The HUD world with the player's ship docked at the friendly station, and the dock main screen current.
class DockScreens : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal assertion in the base set-up only ends that function. Without this check,
        // docking would go on with a world that is not complete.
        if (HasFatalFailure())
            return;
        dock();
    }

    // Docking can be refused, and the screen appears some frames later, so the two are asserted
    // apart: first that the station took the ship, then that the main screen became current within
    // five seconds.
    void dock() {
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get())) << "the station took no ship";
        const bool shown = RunUntil([&] { return mainScreen() && mainScreen()->IsCurrentScreen(); }, 5);
        ASSERT_TRUE(shown) << "docking did not show the dock main screen";
        RunSeconds(0.5);
    }

    // Null while any other screen is current, which tests use to ask whether the dock main screen
    // is still there.
    Ref<UnitMainScreen> mainScreen() const { return ui->screenNavigator->GetCurrentScreen().As<UnitMainScreen>(); }
    // Goes through the current main screen without a check, so it must not be called after
    // undocking or while another screen covers the dock.
    Ref<ShipUI> shipPanel() const { return mainScreen()->shipUI; }
    Ref<DockFacilitiesUI> stationPanel() const { return mainScreen()->dockFacilitiesUI; }
    Ref<DockUI> dockUI() const { return engine->GetDockUI(); }
    WorldPlayerPermissions& permissions() const { return *world->GetPermissions(); }
};

TEST_F(DockScreens, DockingShowsTheShipAndTheStationAndUndockingReturnsToTheHud) {
    EXPECT_TRUE(shipPanel()->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(stationPanel()->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(dockUI()->GetPlayerRootUnit(), station);
    EXPECT_TRUE(shipPanel()->UndockButton->Interactable);
    EXPECT_FALSE(shipPanel()->PilotShipButton->GetGameObject().IsActiveSelf()) << "a docked ship cannot be flown";

    // The location line names the station, its owner, who is not the player, and the sector.
    const Ref<Label> location = componentAt<Label>(mainScreen()->GetGameObject(), "Header/Place/Location");
    ASSERT_TRUE(location);
    EXPECT_EQ(location->Text, UnitExtensions::GetFriendlyName(*station, false) + " (Haven Union), Near");

    // A long name of the place still reads whole on a 4:3 screen, sector and all.
    station->UnitName = "Harbour of the Seven Drifting Lanterns";
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunSeconds(0.3);
        Widgets::Refresh();
        EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << size.x << "x" << size.y;
        EXPECT_FALSE(location->GetLayout().isTruncated) << location->Text << " at " << size.x << "x" << size.y;
    }

    // The game is paused first so that undocking has a pause to lift; otherwise the last check
    // would pass without proving anything.
    engine->SetPaused(true);
    shipPanel()->UndockButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(player->IsDocked());
    EXPECT_TRUE(hud->IsCurrentScreen());
    EXPECT_FALSE(engine->IsPaused()) << "a game paused from the header would stay paused in flight";
}

TEST_F(DockScreens, AShipsNameOfTwoWordsTakesASecondLineBesideItsRing) {
    // The quotes are part of the label's text and take room too, so the fit is checked on the
    // whole quoted name, after a refresh has put it in the label.
    player->GetComponents()->SetShipName("Thunder Paladin");
    shipPanel()->Refresh();
    EXPECT_EQ(shipPanel()->ShipNameText->Text, "\"Thunder Paladin\"");
    EXPECT_EQ(cutTextsAtEveryShape({shipPanel()->ShipNameText}), std::vector<std::string>());
}

// Covers one refusal on each side: flying a ship that is still docked, and undocking a ship that
// already flies. Both requests must leave the docked state and the current screen as they were.
TEST_F(DockScreens, RefusedPilotAndUndockRequestsChangeNothing) {
    // Docked: the ship cannot be flown until it has left the bay.
    dockUI()->PilotCurrentShip();
    RunFrames(2);
    EXPECT_TRUE(player->IsDocked());
    EXPECT_TRUE(mainScreen());

    // The ship leaves through its component holder and not through the dock interface, so that the
    // request below meets a ship which is already out.
    ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
    RunSeconds(0.5);
    ASSERT_TRUE(hud->IsCurrentScreen());
    dockUI()->UndockCurrentShip();
    RunFrames(2);
    EXPECT_TRUE(hud->IsCurrentScreen());
    EXPECT_FALSE(player->IsDocked());
}

TEST_F(DockScreens, TheLocationLineFollowsANewNameOfThePlace) {
    const Ref<Label> location = componentAt<Label>(mainScreen()->GetGameObject(), "Header/Place/Location");
    // The name is written straight to the unit, with no call to the screen. The line has to notice
    // the change by itself within two frames.
    station->UnitName = "Harbour Nine";
    RunFrames(2);
    EXPECT_EQ(location->Text, UnitExtensions::GetFriendlyName(*station, false) + " (Haven Union), Near");
    // The comparison above builds its expected text from the same function as the label might, so
    // this one makes sure that the new name is really in it.
    EXPECT_NE(location->Text.find("Harbour Nine"), std::string::npos);
    // The line describes the place, so a new name of the docked ship leaves it as it is.
    const std::string before = location->Text;
    player->GetComponents()->SetShipName("Wren");
    RunFrames(2);
    EXPECT_EQ(location->Text, before);
}

TEST_F(DockScreens, RepairsAreNeededForAnyShortfallOfShieldsHullOrComponents) {
    UnitComponentHolder& holder = *player->GetComponents();
    DestructableUnit& hull = *player->GetDestructable();
    const float full = player->GetUnitClass()->GetMaxHealth();
    // The ship is given time first, because the checks below mean something only if it starts with
    // nothing to repair.
    RunSeconds(30);
    ASSERT_FALSE(DockUI::AreRepairsNeeded(holder)) << "a fresh ship needs nothing";
    // One point below the maximum is enough; there is no tolerance for small damage.
    hull.SetCurrentHealth(full - 1);
    EXPECT_TRUE(DockUI::AreRepairsNeeded(holder));
    // The hull is made whole again, so that the damaged component alone has to account for the
    // second result.
    hull.SetCurrentHealth(full);
    ASSERT_FALSE(holder.GetUnitComponents().empty());
    holder.GetUnitComponents().back()->SetCondition(0.5f);
    EXPECT_TRUE(DockUI::AreRepairsNeeded(holder));
}

TEST_F(DockScreens, APassengerSeesOnlyTheStation) {
    // Riding in a ship of another faction: the ship is not the player's to act on.
    player->SetFaction(station->GetFaction().Get());
    mainScreen()->Refresh();
    RunFrames(2);
    EXPECT_FALSE(shipPanel()->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(stationPanel()->GetGameObject().IsActiveSelf());
}

TEST_F(DockScreens, LeavingTheShipStandsThePlayerInTheStationAndGoingAboardBringsTheShipBack) {
    ASSERT_TRUE(ShipUI::CanExitCurrentShip());
    // Leaving the ship changes the player's current unit to the station while the ship remains in
    // the hangar. The same main screen stays and only hides its ship panel.
    shipPanel()->ExitShipButtonClick();
    RunFrames(2);
    EXPECT_EQ(dockUI()->GetPlayerCurrentUnit(), station);
    EXPECT_TRUE(mainScreen()) << "the dock main screen did not stay";
    EXPECT_FALSE(shipPanel()->GetGameObject().IsActiveSelf()) << "a station is no ship to act on";

    ScreenNavigatorExtensions::ShowDockedShipsScreen(*ui->screenNavigator, *UnitExtensions::GetHangar(station.Get()));
    RunSeconds(0.5);
    const Ref<DockedShipsScreen> ships = ui->screenNavigator->GetCurrentScreen().As<DockedShipsScreen>();
    ASSERT_TRUE(ships);
    // The list holds component holders, not units, so the player's ship is selected by its holder.
    // The button then acts on that selection.
    ships->ItemList->SetSelectedItem(player->GetComponents());
    ships->EnterShipButtonClick();
    RunSeconds(0.5);
    EXPECT_EQ(dockUI()->GetPlayerCurrentUnit(), player);
    ASSERT_TRUE(mainScreen()) << "going aboard a docked ship keeps the dock screen";
    EXPECT_TRUE(shipPanel()->GetGameObject().IsActiveSelf());
}

TEST_F(DockScreens, EachPermissionTakesAwayOnlyItsOwnAction) {
    // Both actions are allowed at the start, so their loss below can only come from the
    // permissions.
    ASSERT_TRUE(ShipUI::ShouldShowShipCargo());
    ASSERT_TRUE(ShipUI::ShouldShowTrader());
    permissions().AllowDockUIShipCargo = false;
    permissions().AllowDockUITrade = false;
    // The static questions read the permissions directly, while the buttons are brought up to date
    // as frames run. Orders and undocking have no part in the two permissions and must stay
    // usable.
    RunFrames(2);
    EXPECT_FALSE(ShipUI::ShouldShowShipCargo());
    EXPECT_FALSE(shipPanel()->ShipCargoButton->Interactable);
    EXPECT_FALSE(shipPanel()->TradeButton->Interactable);
    EXPECT_TRUE(shipPanel()->OrdersButton->Interactable);
    EXPECT_TRUE(shipPanel()->UndockButton->Interactable);
}

TEST_F(DockScreens, AStationOfThePlayersOwnTradesOnlyWhenItsClassAllows) {
    station->SetFaction(player->GetFaction().Get());
    UnitClass& stationClass = *station->GetUnitClass();
    // The flag belongs to the unit class and not to this station, so its old value is kept and put
    // back after both settings have been tried.
    const bool allowed = stationClass.CanTradeAtOwnStation;
    stationClass.CanTradeAtOwnStation = false;
    EXPECT_FALSE(ShipUI::ShouldShowTrader());
    stationClass.CanTradeAtOwnStation = true;
    EXPECT_TRUE(ShipUI::ShouldShowTrader());
    stationClass.CanTradeAtOwnStation = allowed;

    // At home there is no job board and no bounty board, but the station may be renamed.
    EXPECT_FALSE(DockFacilitiesUI::ShouldShowMissionSpecsButton());
    EXPECT_FALSE(DockFacilitiesUI::ShouldShowBountyButton());
    EXPECT_TRUE(DockFacilitiesUI::ShouldShowRenameStationButton());
}

TEST_F(DockScreens, AStationWithoutAFactionHasNoBountyBoard) {
    // The question about the bounty board has to cope with a null faction before it can ask
    // anything about it.
    station->SetFaction(nullptr);
    EXPECT_FALSE(DockFacilitiesUI::ShouldShowBountyButton());
    // The panel asks every frame; a logged error would fail the test.
    RunFrames(2);
    // Passes when the panel has no such button as well as when the button is disabled.
    EXPECT_FALSE(stationPanel()->BountyButton && stationPanel()->BountyButton->Interactable);
}

TEST_F(DockScreens, TheShipNameShowsInQuotesAndHidesWhenEmpty) {
    player->GetComponents()->SetShipName("Wren");
    RunFrames(2);
    EXPECT_TRUE(shipPanel()->ShipNameText->GetGameObject().IsActiveSelf());
    EXPECT_EQ(shipPanel()->ShipNameText->Text, "\"Wren\"");
    // An empty name must hide the label itself; otherwise a pair of quotes with nothing between
    // them would be left.
    player->GetComponents()->SetShipName("");
    RunFrames(2);
    EXPECT_FALSE(shipPanel()->ShipNameText->GetGameObject().IsActiveSelf());
}

TEST_F(DockScreens, RenamingTheShipPausesTheGameUntilTheScreenAnswers) {
    player->GetComponents()->SetShipName("Wren");
    // Cancelling comes first because it must leave "Wren" in place for the second round.
    // Confirming then changes the name to "Osprey". The new text is typed in both rounds, so
    // cancelling has to throw it away.
    for (const bool confirm : {false, true}) {
        shipPanel()->RenameShipButtonClick();
        Ref<RenameUnitScreen> screen;
        const bool shown = RunUntil(
            [&] { return (screen = ui->screenNavigator->GetCurrentScreen().As<RenameUnitScreen>()) != nullptr; }, 5);
        ASSERT_TRUE(shown) << "the rename screen did not open";
        EXPECT_TRUE(engine->IsPaused());
        RunSeconds(1);
        screen->InputField->SetText("Osprey");
        RunFrames(1);
        if (confirm)
            screen->OkButtonClick();
        else
            screen->CancelButtonClick();
        RunFrames(2);
        EXPECT_FALSE(engine->IsPaused()) << (confirm ? "confirmed" : "cancelled");
        EXPECT_EQ(player->GetComponents()->GetShipName(), confirm ? "Osprey" : "Wren");
    }
}

TEST_F(DockScreens, ClearingTheWaypointDisablesItsButtonAtOnce) {
    // Any target would do here; the hostile ship simply gives the player a waypoint to clear.
    engine->GetLocalPlayer()->SetCustomWaypoint(*hostile, false, false);
    RunFrames(2);
    ASSERT_TRUE(shipPanel()->ClearWaypointButton->Interactable);
    // No frame runs between the click and the checks, so the click handler must update the button
    // itself and not leave it to the next frame.
    shipPanel()->ClearWaypointButtonClick();
    EXPECT_FALSE(engine->GetLocalPlayer()->HasCustomWaypoint());
    EXPECT_FALSE(shipPanel()->ClearWaypointButton->Interactable);
}

TEST_F(DockScreens, TheDockingBayCountsTheUnitsDockedThere) {
    // A count of zero drops the brackets altogether. The player's own ship is the 1 in the label
    // below, and the second ship to dock makes it 2.
    EXPECT_EQ(DockingBayButtonController::GetLabelText(0), "Docking Bay");
    EXPECT_EQ(DockingBayButtonController::GetLabelText(3), "Docking Bay (3)");
    EXPECT_EQ(stationPanel()->DockedShipsLabel->Text, "Docking Bay (1)");
    ASSERT_TRUE(hostile->GetComponents()->TryDockInUnit(station.Get()));
    RunFrames(2);
    EXPECT_EQ(stationPanel()->DockedShipsLabel->Text, "Docking Bay (2)");
}

// The hostile ship docks after the player here and is listed second. The player cannot enter,
// undock or give orders to it, while selecting the player's own ship enables entering and
// undocking.
TEST_F(DockScreens, TheDockedShipsListPutsThePlayerFirstAndLetsTheAiShipBe) {
    ASSERT_TRUE(hostile->GetComponents()->TryDockInUnit(station.Get()));
    RunFrames(2);
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(station.Get());
    ScreenNavigatorExtensions::ShowDockedShipsScreen(*ui->screenNavigator, *hangar);
    RunSeconds(0.5);
    const Ref<DockedShipsScreen> screen = ui->screenNavigator->GetCurrentScreen().As<DockedShipsScreen>();
    ASSERT_TRUE(screen);
    const std::vector<Ref<UnitComponentHolder>> expected{player->GetComponents(), hostile->GetComponents()};
    EXPECT_EQ(screen->ItemList->GetActiveItems(), expected);
    Widgets::Refresh();
    EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "");

    screen->ItemList->SetSelectedItem(hostile->GetComponents());
    // The buttons follow the selection as frames run, so a frame has to pass between choosing a
    // ship and reading them.
    RunFrames(1);
    EXPECT_FALSE(screen->EnterShipButton->Interactable);
    EXPECT_FALSE(screen->UndockButton->Interactable);
    EXPECT_FALSE(screen->OrdersButton->Interactable);
    screen->ItemList->SetSelectedItem(player->GetComponents());
    RunFrames(1);
    EXPECT_TRUE(screen->EnterShipButton->Interactable);
    EXPECT_TRUE(screen->UndockButton->Interactable);

    // An undocking is seen at once, without a refresh from outside.
    ASSERT_TRUE(hostile->GetComponents()->UndockIfDocked());
    RunFrames(1);
    // The AI ship leaves while the screen is open, and the list has to drop it within a single
    // frame.
    EXPECT_EQ(screen->ItemList->GetActiveItems(), std::vector<Ref<UnitComponentHolder>>{player->GetComponents()});
}

TEST_F(DockScreens, TheDockedShipsScreenLeavesWhenItsStationIsLost) {
    // The player flies free first, so that the destruction of the station does not take a docked
    // ship with it. The list is then opened over the HUD, which is therefore the screen to fall
    // back to.
    ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
    RunSeconds(0.5);
    ASSERT_TRUE(hud->IsCurrentScreen());
    ScreenNavigatorExtensions::ShowDockedShipsScreen(*ui->screenNavigator, *UnitExtensions::GetHangar(station.Get()));
    RunSeconds(0.5);
    ASSERT_TRUE(ui->screenNavigator->GetCurrentScreen().As<DockedShipsScreen>());
    const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
    ASSERT_TRUE(messages);
    // A new message may be shown at once or wait behind others, so the shown and the queued ones
    // are counted together.
    const int before = messages->GetShownMessageCount() + messages->GetQueuedMessageCount();

    // The whole game object goes at once, without a fight or an undocking, so the open screen has
    // to notice by itself that its hangar no longer exists.
    DestroyImmediate(Ref<GameObject>(&station->GetGameObject()));
    RunSeconds(0.5);
    EXPECT_TRUE(hud->IsCurrentScreen());
    EXPECT_GT(messages->GetShownMessageCount() + messages->GetQueuedMessageCount(), before)
        << "the player was not told that contact was lost";
}

TEST_F(DockScreens, OrdersTheDockedUnitsByCurrentThenOwnedThenByName) {
    const Ref<UnitComponentHolder> ai = hostile->GetComponents();
    const Ref<UnitComponentHolder> own = player->GetComponents();
    // The AI ship goes in first and bears a name early in the alphabet, so the player's ship
    // cannot come out first by keeping the order of the input.
    ai->SetShipName("Able");
    const std::vector<Ref<UnitComponentHolder>> docked{ai, own};
    EXPECT_EQ(DockedShipItemList::OrderDockedUnits(docked, nullptr), (std::vector<Ref<UnitComponentHolder>>{own, ai}));
    // Not the current unit, yet the player's own comes before another's whatever the names.
    EXPECT_EQ(DockedShipItemList::OrderDockedUnits(docked, player.Get()),
              (std::vector<Ref<UnitComponentHolder>>{own, ai}));
}

// Goes through three states of the same dock. While no other unit shares the ship's faction there
// is no target; once the hostile ship joins it is the only one; and once the station joins too it
// is put before the ship.
TEST_F(DockScreens, CargoTransferFindsOnlyUnitsOfTheShipsOwnFaction) {
    ASSERT_TRUE(hostile->GetComponents()->TryDockInUnit(station.Get()));
    RunFrames(1);
    EXPECT_TRUE(DynamicCargoTransferButtonController::GetCargoTransferTargetUnits(*player).empty());
    hostile->SetFaction(player->GetFaction().Get());
    EXPECT_EQ(DynamicCargoTransferButtonController::GetCargoTransferTargetUnits(*player),
              std::vector<Ref<Unit>>{hostile});
    station->SetFaction(player->GetFaction().Get());
    EXPECT_EQ(DynamicCargoTransferButtonController::GetCargoTransferTargetUnits(*player),
              (std::vector<Ref<Unit>>{station, hostile}))
        << "the root of the dock chain comes first";
}

TEST_F(DockScreens, TheCreditsCountUpInEasingStepsEvenWhilePaused) {
    const Ref<CreditsAnimation> counter = engine->creditsAnimation;
    ASSERT_TRUE(counter);
    // Gives the counter time to reach the real balance, which the assertion below then confirms.
    // Otherwise the first step would include what was left of an earlier count.
    RunSeconds(1);
    const std::int64_t start = counter->GetAnimatedValue();
    const Ref<Faction> faction = engine->GetLocalPlayer()->GetFaction();
    ASSERT_EQ(start, faction->GetCredits());
    // The pause is never lifted in this test, so every step measured below, and the later count
    // downwards, happens while the game stands still.
    engine->SetPaused(true);
    faction->SetCredits(faction->GetCredits() + 1000);
    std::vector<std::int64_t> steps;
    std::int64_t last = start;
    // The limit of 600 frames ends the loop if the counter gets stuck, and the assertion after it
    // then reports the failure. Frames without a change add no step, so no zeros spoil the checks
    // below.
    for (int frame = 0; frame < 600 && counter->GetAnimatedValue() != start + 1000; ++frame) {
        RunFrames(1);
        if (counter->GetAnimatedValue() != last)
            steps.push_back(counter->GetAnimatedValue() - last);
        last = counter->GetAnimatedValue();
    }
    ASSERT_EQ(counter->GetAnimatedValue(), start + 1000) << "the counter never arrived";
    ASSERT_GE(steps.size(), 3u);
    // For a rise of 1000 the first step must lie between 100 and 201: a good part of the way, but
    // not a jump to the end.
    EXPECT_GE(steps.front(), 100);
    EXPECT_LE(steps.front(), 201);
    // The last step is left out, because it covers only what remains and may be smaller than 50.
    // With 20 credits to go, for example, it would be 20.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_GE(steps[i], 50) << "step " << i;

    // Now the balance falls: 1000 up and 30 down leave 970 above the start. The header has to show
    // the same figure as the counter it follows.
    faction->SetCredits(faction->GetCredits() - 30);
    RunSeconds(0.5);
    EXPECT_EQ(counter->GetAnimatedValue(), start + 970);
    const Ref<DockUIHeader> header = componentAt<DockUIHeader>(mainScreen()->GetGameObject(), "Header");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GetShownCredits(), start + 970);
}

TEST_F(DockScreens, AQuickMessageTakesThePlaceOfTheLocationLine) {
    const Ref<Label> location = componentAt<Label>(mainScreen()->GetGameObject(), "Header/Place/Location");
    ASSERT_TRUE(location);
    // Docking autosaves, and the autosave's own message takes the line first.
    ASSERT_TRUE(RunUntil([&] { return location->GetGameObject().IsActiveSelf(); }, 8)) << "the line never came back";
    // The line has to give way within two frames, and eight seconds later the message must have
    // run out and the line be back.
    ui->GetQuickMsg()->AddMessage("Hello");
    RunFrames(2);
    EXPECT_FALSE(location->GetGameObject().IsActiveSelf());
    RunSeconds(8);
    EXPECT_TRUE(location->GetGameObject().IsActiveSelf());
}

/// The waypoint toggle of the screens that show a place to travel to.
TEST_F(DockScreens, TheWaypointToggleSetsMovesAndClearsTheWaypoint) {
    // Builds the controller with a real button and a plain object that marks the set state. Both
    // are children, and the controller refers to them by name.
    const Ref<ToggleWaypointButtonController> toggle =
        SpawnYaml("children: [{name: B, base: Widgets/Button}, {name: On}]\n"
                  "ToggleWaypointButtonController: {Button: B, ToggleOnObject: On}")
            ->GetComponent<ToggleWaypointButtonController>();
    toggle->CurrentTarget = station;
    RunFrames(1);
    EXPECT_FALSE(toggle->Button->Interactable) << "the station the player sits in is no place to go";

    // The same controller is given another target, and a frame is enough to make its button
    // usable.
    toggle->CurrentTarget = hostile;
    RunFrames(1);
    EXPECT_TRUE(toggle->Button->Interactable);
    // The first click sets the waypoint and the second, on the same target, clears it. The marker
    // object follows both times.
    toggle->ButtonClick();
    RunFrames(1);
    EXPECT_TRUE(UnitExtensions::IsPlayerCustomPathTarget(*hostile));
    EXPECT_TRUE(toggle->ToggleOnObject->IsActiveSelf());
    toggle->ButtonClick();
    RunFrames(1);
    EXPECT_FALSE(engine->GetLocalPlayer()->HasCustomWaypoint());
    EXPECT_FALSE(toggle->ToggleOnObject->IsActiveSelf());

    // The waypoint is set once more so that its target is destroyed while the toggle is on. The
    // controller must then cope with a target that is gone and turn off both the button and the
    // marker.
    toggle->ButtonClick();
    DestroyImmediate(Ref<GameObject>(&hostile->GetGameObject()));
    RunFrames(1);
    EXPECT_FALSE(toggle->Button->Interactable);
    EXPECT_FALSE(toggle->ToggleOnObject->IsActiveSelf());
}

} // namespace gatewake
