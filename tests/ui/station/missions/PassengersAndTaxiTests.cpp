/*
 * Tests how passengers and the player travel between stations, driving the passengers screen and
 * the taxi screen as a player would. Each test first places passenger groups or stations in the
 * world, then opens a screen, selects a row and calls the button's click handler directly. It then
 * checks both the labels and the state behind them: where a group is, the credits, the waypoint,
 * the player's current unit. Preparation has to come before opening, since rows and labels are
 * read as they stand after the screen appears. Ship capacity exists only where a test fits a
 * module.
 */
#include "JobsAtAStation.h"

#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/cargo/PassengerModuleComponent.h"
#include "game/universe/persons/Person.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/station/dock/UnitMainScreen.h"
#include "ui/station/missions/PassengersScreen.h"
#include "ui/station/missions/PassengersScreenItemList.h"
#include "ui/station/missions/RequestTaxiLists.h"
#include "ui/station/missions/RequestTaxiScreen.h"

namespace gatewake {
namespace {

class PassengersAndTaxi : public JobsAtAStation {
protected:
    /// Fits the player's ship with a passenger module of that many places.
    void fitModule(int places) {
        // The class carries the number of places and the module component only points to it, so
        // both objects are needed before the ship has room for anyone.
        moduleClass = GameObject::Create("ModuleClass")->AddComponent<PassengerModuleClass>();
        moduleClass->PassengerCapacity = places;
        const Ref<PassengerModuleComponent> module =
            GameObject::Create("Module")->AddComponent<PassengerModuleComponent>();
        module->passengerModuleClass = moduleClass;
        player->GetComponents()->PassengerModule = module;
    }

    // Puts the group straight into the ship without going through the screen, so no check for free
    // places runs. The group is bound for the depot at a fare of 100, and the source decides what
    // happens when it is put off.
    Ref<PassengerGroup> aboard(Unit& source, int count) {
        const Ref<PassengerGroup> group = waitingGroup(source, *depot, count, 100);
        group->SetCurrentUnit(player.Get());
        return group;
    }

    Ref<PassengersScreen> openPassengers() {
        ScreenNavigatorExtensions::ShowPassengerInfoScreen(*ui->screenNavigator, *player, *station);
        RunSeconds(1);
        const Ref<PassengersScreen> screen = current<PassengersScreen>();
        // A failed expectation does not stop the test, and the returned screen may then be null.
        // Callers therefore assert on it before using it.
        EXPECT_TRUE(screen) << "the passengers screen is not current";
        return screen;
    }

    Ref<RequestTaxiScreen> openTaxi() {
        ScreenNavigatorExtensions::ShowRequestTaxiScreen(*ui->screenNavigator);
        RunSeconds(1);
        const Ref<RequestTaxiScreen> screen = current<RequestTaxiScreen>();
        EXPECT_TRUE(screen) << "the taxi screen is not current";
        return screen;
    }

    // Gives null when the list has no row for the group.
    static Ref<PassengersScreenListItem> rowOf(const PassengersScreen& screen, const Ref<PassengerGroup>& group) {
        const Ref<ItemListItemU<Ref<PassengerGroup>>> row = screen.ItemList->GetButton(group);
        return row ? row.As<PassengersScreenListItem>() : nullptr;
    }

    Ref<PassengerModuleClass> moduleClass;
};

// With 8 places and 5 taken, 3 are left. The group of four would make 9 and is refused as a whole,
// while the group of three makes exactly 8 and boards.
TEST_F(PassengersAndTaxi, AGroupBoardsOnlyWholeAndSetsTheWayToWhereItIsBound) {
    fitModule(8);
    const Ref<PassengerGroup> five = aboard(*station, 5);
    const Ref<PassengerGroup> four = waitingGroup(*station, *depot, 4, 300);
    const Ref<PassengerGroup> three = waitingGroup(*station, *depot, 3, 200);
    // Arrived here from the depot: not waiting for a ride.
    const Ref<PassengerGroup> arrived = waitingGroup(*depot, *station, 2, 100);
    arrived->SetCurrentUnit(station.Get());
    const Ref<PassengersScreen> screen = openPassengers();
    ASSERT_TRUE(screen);
    // The group already aboard comes first although its fare of 100 is the lowest of the three,
    // and the arrived group is missing altogether.
    ASSERT_EQ(screen->ItemList->GetActiveItems(), (std::vector<Ref<PassengerGroup>>{five, four, three}));
    // The label reads places taken, then places fitted: five aboard out of eight.
    EXPECT_EQ(screen->FreeSpaceLabel->Text, "5 / 8");
    expectClean("the passengers");
    const Ref<PassengersScreenListItem> row = rowOf(*screen, four);
    // The holder has one child for each person in the group, not one for the group.
    EXPECT_EQ(row->CountItemHolder->GetChildren().size(), 4u);
    EXPECT_EQ(row->FareLabel->Text, "300");
    EXPECT_EQ(row->DestinationSceneLabel->Text, "Far (1)");
    EXPECT_FALSE(row->PassengersOnBoardLabel->IsActiveSelf());
    EXPECT_TRUE(rowOf(*screen, five)->PassengersOnBoardLabel->IsActiveSelf());

    screen->ItemList->SetSelectedItem(five);
    EXPECT_FALSE(screen->PickupButton->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(screen->EjectButton->GetGameObject().IsActiveSelf());
    screen->ItemList->SetSelectedItem(four);
    ASSERT_TRUE(screen->PickupButton->GetGameObject().IsActiveSelf());
    screen->PickupButtonClick();
    EXPECT_TRUE(comesUp(std::string(PassengersScreen::NoSpaceMessage)));
    EXPECT_TRUE(four->IsWaitingForPickup());

    screen->ItemList->SetSelectedItem(three);
    // The first click boards the group and the second must change nothing. Three passengers
    // counted twice would give 11 aboard instead of 5 + 3 = 8.
    screen->PickupButtonClick();
    screen->PickupButtonClick();
    EXPECT_EQ(three->GetCurrentUnit(), player);
    EXPECT_EQ(PassengersScreen::GetPassengersAboard(*player), 8);
    EXPECT_EQ(engine->GetLocalPlayer()->GetCustomUnitWaypoint(), depot);
    EXPECT_TRUE(comesUp("3 passengers added"));
    EXPECT_TRUE(current<UnitMainScreen>()) << "boarding did not lead back to the dock";
    const Ref<PassengersScreen> again = openPassengers();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FreeSpaceLabel->Text, "8 / 8");
}

TEST_F(PassengersAndTaxi, ALongPlaceTheyAreBoundForReadsWholeBesideTheirFigures) {
    depot->UnitName = "Repair Shop";
    depot->GetFaction()->ShortName = "Lantern Roadsters";
    // Nine people put nine children in the count holder, which leaves the long destination text
    // little room. No module is fitted, as a group is listed whether or not the ship can take it.
    const Ref<PassengerGroup> group = waitingGroup(*station, *depot, 9, 100);
    const Ref<PassengersScreen> screen = openPassengers();
    ASSERT_TRUE(screen);
    const Ref<PassengersScreenListItem> row = rowOf(*screen, group);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->CountItemHolder->GetChildren().size(), 9u);
    EXPECT_NE(row->DestinationLabel->Text.find("Lantern Roadsters"), std::string::npos) << row->DestinationLabel->Text;
    // The helper returns the texts that were cut, so an empty list means the destination is
    // readable at every shape it tries.
    EXPECT_EQ(cutTextsAtEveryShape({row->DestinationLabel}), std::vector<std::string>());
}

TEST_F(PassengersAndTaxi, ArrivingPaysTheFareOnceAsAPassengerFare) {
    fitModule(8);
    // Bound for the station the player starts at, so the ship has to undock first and dock again
    // for the group to arrive.
    const Ref<PassengerGroup> group = waitingGroup(*depot, *station, 3, 500);
    group->SetCurrentUnit(player.Get());
    ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
    RunSeconds(0.5);
    // Read once before both visits, so each compares with the same balance. A fare paid again on
    // the second visit would show as 1,000 more instead of 500.
    const std::int64_t credits = local->GetCredits();
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get()));
        RunSeconds(1);
        // The reference turns false once the group is destroyed, which is how the test sees that
        // arrival used it up.
        EXPECT_FALSE(group) << "the group is still aboard";
        EXPECT_EQ(local->GetCredits(), credits + 500);
        EXPECT_EQ(transactionsOf(FactionTransactionType::PassengerFare), 1);
        ASSERT_TRUE(player->GetComponents()->UndockIfDocked());
        RunSeconds(0.5);
    }
}

TEST_F(PassengersAndTaxi, AShipWithoutPlacesTakesNobody) {
    const Ref<PassengerGroup> group = waitingGroup(*station, *depot, 1, 100);
    const Ref<PassengersScreen> screen = openPassengers();
    ASSERT_TRUE(screen);
    // Without a module both figures are zero, and the refusal names the missing module rather than
    // a lack of space, even for a single passenger.
    EXPECT_EQ(screen->FreeSpaceLabel->Text, "0 / 0");
    screen->ItemList->SetSelectedItem(group);
    screen->PickupButtonClick();
    EXPECT_TRUE(comesUp(std::string(PassengersScreen::NoModuleMessage)));
    EXPECT_TRUE(group->IsWaitingForPickup());
}

TEST_F(PassengersAndTaxi, PutOffWhereTheyBoardedTheyWaitAgainAndElsewhereTheyAreGone) {
    fitModule(8);
    // Hides the fixture's member of the same name inside this test. Both groups are bound for the
    // depot and only their source differs, so the source alone decides which of them waits again.
    const Ref<PassengerGroup> local = aboard(*station, 2);
    const Ref<PassengerGroup> stranger = aboard(*depot, 3);
    const Ref<PassengersScreen> screen = openPassengers();
    ASSERT_TRUE(screen);
    screen->ItemList->SetSelectedItem(local);
    screen->EjectButtonClick();
    EXPECT_TRUE(local->IsWaitingForPickup());
    screen->ItemList->SetSelectedItem(stranger);
    screen->EjectButtonClick();
    // Gives the destroyed group time to go before its reference is tested. Putting people off pays
    // nothing, whichever way it ends.
    RunFrames(2);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(PassengersScreen::GetPassengersAboard(*player), 0);
    EXPECT_EQ(transactionsOf(FactionTransactionType::PassengerFare), 0);
}

TEST_F(PassengersAndTaxi, AGroupBoundForALostStationNamesNoPlaceAndSetsNoWaypoint) {
    const Ref<Unit> lost = makeStation(*sectorNamed("Near"), Vec3(-800, 0, 0));
    const Ref<PassengerGroup> group = waitingGroup(*station, *lost, 2, 100);
    // Clears the kept fare so that the row has to work one out. With the destination gone there is
    // nothing to work from, and the cell shows a dash.
    group->SetCachedRevenue(std::nullopt);
    const Ref<PassengerGroup> uncounted = waitingGroup(*station, *depot, 1, 0);
    uncounted->SetCachedRevenue(std::nullopt);
    lost->DestroyGameObject();
    const Ref<PassengersScreen> screen = openPassengers();
    ASSERT_TRUE(screen);
    const Ref<PassengersScreenListItem> row = rowOf(*screen, group);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->DestinationLabel->Text, "");
    EXPECT_EQ(row->DestinationSceneLabel->Text, "");
    EXPECT_EQ(row->FareLabel->Text, "-");
    // A fare is worked out the first time its row is shown, and kept.
    EXPECT_TRUE(uncounted->GetCachedRevenue());
    // The amount depends on the world, so the expected text comes from the same formatter applied
    // to the fare that the row has just stored.
    EXPECT_EQ(rowOf(*screen, uncounted)->FareLabel->Text,
              TextFormattingHelper::FormatCreditsWithDashForZero(*uncounted->GetCachedRevenue(), false));
    EXPECT_FALSE(PassengersScreen::SetWaypointToDestination(*group));
    EXPECT_FALSE(engine->GetLocalPlayer()->HasCustomWaypoint());
}

TEST_F(PassengersAndTaxi, TheTaxiListsKnownStationsButNeitherThisOneNorTheUnknown) {
    // Never made known to the player's faction, unlike the station in the next test, which is
    // discovered explicitly. It shares the sector with the depot, so only discovery can keep it
    // off the list.
    const Ref<Unit> unknown = makeStation(*sectorNamed("Far"), Vec3(-500, 0, 900));
    const Ref<RequestTaxiScreen> screen = openTaxi();
    ASSERT_TRUE(screen);
    const std::vector<Ref<Sector>>& sectors = screen->SceneList->GetActiveItems();
    // A sector is listed even if it has no station to offer, as Near shows here with its empty
    // station list.
    ASSERT_EQ(sectors, (std::vector<Ref<Sector>>{sectorNamed("Near"), sectorNamed("Far")}));
    // Near holds only the station the player is docked at.
    EXPECT_TRUE(screen->StationList->GetActiveItems().empty());
    EXPECT_FALSE(screen->RequestTaxiButton->GetGameObject().IsActiveSelf());
    screen->SceneList->SetSelectedItem(sectorNamed("Far"));
    EXPECT_EQ(screen->StationList->GetActiveItems(), (std::vector<Ref<Unit>>{depot}));
    expectClean("the taxi");
    // No station was selected by hand: choosing a sector that has one is enough to bring the
    // button up.
    EXPECT_TRUE(screen->RequestTaxiButton->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(screen->ShouldShowUnit(*unknown));
    EXPECT_FALSE(screen->ShouldShowUnit(*station));
}

TEST_F(PassengersAndTaxi, AStationLostWhileChosenTakesNobodyAndOneAtWarDeniesTheRide) {
    const Ref<Unit> lost = makeStation(*sectorNamed("Far"), Vec3(-500, 0, 900));
    // An undiscovered station would not be listed and so could not be chosen below.
    local->GetDiscovery()->DiscoverUnit(lost.Get(), false);
    const Ref<RequestTaxiScreen> screen = openTaxi();
    ASSERT_TRUE(screen);
    screen->SceneList->SetSelectedItem(sectorNamed("Far"));
    screen->StationList->SetSelectedItem(lost);
    // Destroyed after it was chosen, so the click handler meets a selection whose station no
    // longer exists. The player must stay with the ship.
    lost->DestroyGameObject();
    screen->RequestTaxiButtonClick();
    EXPECT_EQ(engine->GetPlayerUnit(), player);

    screen->StationList->SetSelectedItem(depot);
    // Hostility begins while the screen is open and the depot is already chosen, so the click
    // itself has to check whether docking is allowed.
    union_->SetAsHostileToTwoWay(*local, 0, true);
    screen->RequestTaxiButtonClick();
    EXPECT_TRUE(comesUp(std::string(RequestTaxiScreen::DockingDeniedMessage)));
    EXPECT_EQ(engine->GetPlayerUnit(), player);
}

TEST_F(PassengersAndTaxi, ARideTakesThePlayerAloneAndLeavesTheShipDocked) {
    const Ref<RequestTaxiScreen> screen = openTaxi();
    ASSERT_TRUE(screen);
    screen->SceneList->SetSelectedItem(sectorNamed("Far"));
    screen->StationList->SetSelectedItem(depot);
    screen->RequestTaxiButtonClick();
    // The player's unit becomes the depot itself, not a ship docked there. Waiting for the dock
    // screen as well ensures that the ride has finished before the ship and the sector are
    // checked.
    ASSERT_TRUE(RunUntil([&] { return engine->GetPlayerUnit() == depot && current<UnitMainScreen>(); }, 10));
    EXPECT_EQ(player->GetRootUnit(), station) << "the ship left its dock";
    EXPECT_EQ(engine->GetActiveSector(), sectorNamed("Far"));
}

} // namespace
} // namespace gatewake
