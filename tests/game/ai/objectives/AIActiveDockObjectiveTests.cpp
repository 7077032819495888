/*
 * Follows a docking objective from its start to its end: completion once the whole group is
 * docked, waiting while the bay is taken, and cancelling when docking can never succeed. Ships are
 * not flown to the station; the tests put them in a bay or call the objective's failure callbacks
 * themselves. Whether the definition allows a time-out decides how a failure is handled, as an
 * order that does not time out may clear the bay or end at once, while one that does simply waits.
 * Messages to the player are read back from a headless interface.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveDockObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/ShipHullType.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Lifetime.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

// Helpers for tests that need several pilots with separate orders, one of whom may be flying for
// the player.
class DockAt : public ObjectiveWorld {
protected:
    /// A ship of the class in Home, flown by a pilot of a group of its own.
    Ref<AIUnitController> flown(const char* name, UnitClass& shipClass, Faction& faction) {
        const Ref<Unit> ship = addUnit(shipClass, *home);
        ship->GetComponents()->Init();
        const Ref<GameObject> brain = GameObject::Create(name, ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        // Each pilot gets a group of its own because objectives belong to groups. Two pilots in
        // one group could not hold different orders.
        pilot->SetAIGroup(makeGroup(&faction, *home).Get());
        return pilot;
    }

    /// Makes the ship the one that the player flies, as the autopilot flies it for the player.
    void makePlayerFly(Unit& ship) {
        const Ref<GameObject> playerObject = GameObject::Create("Player");
        const Ref<Person> person = playerObject->AddComponent<Person>();
        person->SetEngine(engine.Get());
        engine->SetLocalPlayer(playerObject->AddComponent<GamePlayer>());
        person->SetCurrentUnit(&ship);
        // A fatal assertion only leaves this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(engine->GetPlayerUnit(), &ship);
    }
};

TEST_F(DockAt, AGroupWithNoShipsInSpaceCompletesAtOnceRatherThanWaitingForAnArrival) {
    // An empty group has every ship docked at any dock; the group sets no target there.
    const Ref<Unit> station = addUnit(*stationClass, *home);
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    definition->TargetDock = station;
    const Ref<AIActiveDockObjective> dock = start<AIActiveDockObjective>(*group, *definition);
    ASSERT_TRUE(group->AllUnitsAtDock(*station));
    ASSERT_TRUE(dock->IsValid());
    // No arrival is ever reported here, so the update itself has to notice that nobody is left to
    // dock.
    ObjectiveUpdate::Run(*dock);
    EXPECT_FALSE(group->GetActiveObjective());
}

TEST_F(DockAt, AGroupAlreadySittingInTheDockCompletesWhileOneInSpaceWaitsForItsArrival) {
    const Ref<Unit> station = addUnit(*stationClass, *home, {500, 0, 0});
    addHangar(*station);
    const Ref<Unit> ship = addUnit(*MakeClass(UnitType::Ship), *home);
    ship->GetComponents()->Init();
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
    const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
    pilot->SetPerson(brain->AddComponent<Person>().Get());
    pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
    pilot->SetAIGroup(group.Get());
    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    definition->TargetDock = station;

    const Ref<AIActiveDockObjective> inSpace = start<AIActiveDockObjective>(*group, *definition);
    ObjectiveUpdate::Run(*inSpace);
    // The ship is still in space, so the update leaves the objective active.
    EXPECT_EQ(group->GetActiveObjective(), inSpace);

    // The ship is put in the hangar without telling the objective. The next update has to find out
    // by looking at where the group's ships are.
    ASSERT_TRUE(ship->GetComponents()->TryDockInHangar(station->GetComponents()->HangarComponent.Get()));
    ObjectiveUpdate::Run(*inSpace);
    EXPECT_FALSE(group->GetActiveObjective());
}

TEST_F(DockAt, ThePlayerIsToldOnceWhenTheAutopilotFindsEveryBayTakenAndAnAIShipIsNot) {
    const Ref<HeadlessUIController> ui = GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
    const Ref<Unit> station = addUnit(*stationClass, *home, {500, 0, 0});
    addHangar(*station);
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    const Ref<Unit> occupant = addUnit(*shipClass, *home);
    occupant->GetComponents()->Init();
    // This ship fills the only bay, so both later arrivals find the hangar full.
    ASSERT_TRUE(occupant->GetComponents()->TryDockInUnit(station.Get()));

    const Ref<Faction> faction = makeFaction("Pilots");
    const Ref<AIUnitController> autopilot = flown("Autopilot", *shipClass, *faction);
    const Ref<AIUnitController> trader = flown("Trader", *shipClass, *faction);
    ASSERT_NO_FATAL_FAILURE(makePlayerFly(*autopilot->GetPilottedUnit()));

    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    definition->TargetDock = station;
    const Ref<AIActiveDockObjective> players = start<AIActiveDockObjective>(*autopilot->GetAIGroup(), *definition);
    const Ref<AIActiveDockObjective> traders = start<AIActiveDockObjective>(*trader->GetAIGroup(), *definition);
    // Anything shown during the set-up is thrown away, so the list compared at the end holds only
    // what the failed attempts caused.
    ui->GetHeadlessQuickMsg()->Messages.clear();
    // The pilot tries again at every arrival while it waits: the player hears of it once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        players->OnControllerUnableToDockAtNavpoint(*autopilot, *station);
        traders->OnControllerUnableToDockAtNavpoint(*trader, *station);
    }
    // Both objectives now wait, whoever is flying; only the message differs between them.
    EXPECT_TRUE(players->IsIdle());
    EXPECT_TRUE(traders->IsIdle());
    // Comparing the whole list proves two things at once: three attempts by the player's ship gave
    // one message, and three by the trader gave none.
    EXPECT_EQ(ui->GetHeadlessQuickMsg()->GetTexts(), std::vector<std::string>{"No available bays in hangar"});
    // The interface instance is static and would outlive this test, so it is cleared for the tests
    // that follow.
    UIController::SetInstance(nullptr);
}

TEST_F(DockAt, AnOrderThatDoesNotTimeOutEndsTheWaitOfAShipThatOnlyWaitsInTheBayItNeeds) {
    struct Case {
        const char* what;
        bool occupantIdle;
        bool occupantTimesOut;
        bool orderTimesOut;
        bool occupantLeaves;
    };
    // The occupant leaves only if it is idle, its own objective may time out and the arriving
    // order may not. The first case meets all three conditions, and each of the others breaks
    // exactly one of them.
    const Case cases[] = {
        {"a ship waiting for work gives way to the player's order", true, true, false, true},
        {"a ship at work in the bay keeps it", false, true, false, false},
        {"a ship under an order that never times out keeps it", true, false, false, false},
        {"an AI order waits out the occupant's own time-out", true, true, true, false},
    };
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    for (const Case& c : cases) {
        // Every case gets a new station and new ships, so a bay filled in an earlier case has no
        // effect on this one.
        const Ref<Unit> station = addUnit(*stationClass, *home, {500, 0, 0});
        addHangar(*station);
        const Ref<Faction> faction = makeFaction("Pilots");
        const Ref<AIUnitController> occupant = flown("Occupant", *shipClass, *faction);
        ASSERT_TRUE(occupant->GetPilottedUnitComponents()->TryDockInUnit(station.Get()));
        const Ref<DockObjective> elsewhere = makeDefinition<DockObjective>();
        // The occupant's own objective points to another station. It is therefore not docking
        // here, only sitting in the bay.
        elsewhere->TargetDock = addUnit(*stationClass, *home, {-500, 0, 0});
        elsewhere->AllowTimeout = c.occupantTimesOut;
        const Ref<AIActiveDockObjective> waiting = start<AIActiveDockObjective>(*occupant->GetAIGroup(), *elsewhere);
        // Idleness is set by hand after the start, so the case does not depend on what the
        // objective would decide for itself.
        waiting->SetIsIdle(c.occupantIdle);

        const Ref<AIUnitController> arriving = flown("Arriving", *shipClass, *faction);
        const Ref<DockObjective> definition = makeDefinition<DockObjective>();
        definition->TargetDock = station;
        definition->AllowTimeout = c.orderTimesOut;
        const Ref<AIActiveDockObjective> order = start<AIActiveDockObjective>(*arriving->GetAIGroup(), *definition);
        order->OnControllerUnableToDockAtNavpoint(*arriving, *station);
        // The callback does not remove the occupant but brings its time-out forward, which shows
        // once the clock has moved on. In the last case the same step of 1 is too short for the
        // occupant's own time-out.
        engine->ScenarioElapsedTime += 1;
        EXPECT_EQ(waiting->HasTimedOut(), c.occupantLeaves) << c.what;
    }
}

TEST_F(DockAt, AnOrderThatDoesNotTimeOutEndsAtOnceWhenNoBayTakesTheShipOrNoRouteLeadsThere) {
    const Ref<HeadlessUIController> ui = GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
    const Ref<Unit> station = addUnit(*stationClass, *home, {500, 0, 0});
    station->UnitName = "Depot";
    addHangar(*station);
    const Ref<UnitClass> battleship = MakeClass(UnitType::Ship);
    // The bay is empty in this test, so the refusal comes from the size of the hull. Waiting could
    // never help, unlike with a bay that is merely taken.
    battleship->HullType = ShipHullType::Battleship;
    const Ref<Faction> faction = makeFaction("Pilots");
    const Ref<AIUnitController> autopilot = flown("Autopilot", *battleship, *faction);
    const Ref<AIUnitController> trader = flown("Trader", *battleship, *faction);
    ASSERT_NO_FATAL_FAILURE(makePlayerFly(*autopilot->GetPilottedUnit()));
    // Starts a fresh objective on each call, as the ones that are cancelled cannot be used again.
    const auto order = [&](AIUnitController& pilot, bool timesOut) {
        const Ref<DockObjective> definition = makeDefinition<DockObjective>();
        definition->TargetDock = station;
        definition->AllowTimeout = timesOut;
        return start<AIActiveDockObjective>(*pilot.GetAIGroup(), *definition);
    };
    const auto messages = [&] { return ui->GetHeadlessQuickMsg()->GetTexts(); };

    // The station's one bay takes cruisers at most.
    order(*autopilot, false)->OnControllerUnableToDockAtNavpoint(*autopilot, *station);
    // The objective ends inside the callback, with no update in between.
    EXPECT_FALSE(autopilot->GetAIGroup()->GetActiveObjective());
    EXPECT_EQ(messages(), std::vector<std::string>{"Docking cancelled: no bay at Depot takes this ship"});

    ui->GetHeadlessQuickMsg()->Messages.clear();
    // The lack of a route is reported for the group as a whole, so this callback names neither a
    // pilot nor a dock. The station's name in the message comes from the objective's own target.
    order(*autopilot, false)->OnGroupFailedToFindPathToTarget();
    EXPECT_FALSE(autopilot->GetAIGroup()->GetActiveObjective());
    EXPECT_EQ(messages(), std::vector<std::string>{"Docking cancelled: no route to Depot"});

    // An AI objective waits and times out into its faction's hands, as ever.
    const Ref<AIActiveDockObjective> traders = order(*trader, true);
    // The trader flies the same oversized class to the same station. Only the permission to time
    // out differs, and it is enough to keep the objective active through both failures.
    traders->OnControllerUnableToDockAtNavpoint(*trader, *station);
    traders->OnGroupFailedToFindPathToTarget();
    EXPECT_EQ(trader->GetAIGroup()->GetActiveObjective(), traders);
    EXPECT_TRUE(traders->IsIdle());
    UIController::SetInstance(nullptr);
}

TEST_F(DockAt, IsInvalidOnceTheDockIsGoneOrUnfinished) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    const Ref<AIActiveDockObjective> dock = start<AIActiveDockObjective>(*group, *definition);
    // The definition has no dock yet, which makes the objective invalid but does not stop it from
    // being started.
    EXPECT_FALSE(dock->IsValid());
    definition->TargetDock = addUnit(*stationClass, *home);
    // The dock is read from the definition at each check, so one set after the start counts at
    // once.
    EXPECT_TRUE(dock->IsValid());
    Destroy(Ref<GameObject>(definition->TargetDock->GetGameObject()));
    // A frame runs between the destruction and the check. The definition is left alone, so the
    // objective turns invalid because the dock itself is gone.
    RunFrames(1);
    EXPECT_FALSE(dock->IsValid());
}

} // namespace
} // namespace gatewake
