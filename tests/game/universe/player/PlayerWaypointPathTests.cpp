/*
 * Follows a custom waypoint from the moment the player sets it to the list of waypoints that leads
 * there. The goal is handed to the custom path, and RefreshCustomPath, UpdatePath or the passing
 * frames turn it into waypoints, starting from the sector of the player's ship. The fixture wires
 * engine, controller and path by hand and must do so before a waypoint is set. The tests cover a
 * route through a gate, the wait between two calculations and the clearing of a goal that is
 * reached or gone.
 */
#include "game/universe/support/Universe.h"

#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/SectorExtensions.h"

namespace gatewake {

namespace {

/// Two joined sectors and the local player in a ship in the first.
class PlayerGuidance : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        alpha = AddSector("Alpha", 0);
        beta = AddSector("Beta", 16000);
        Join(*alpha, *beta);

        const Ref<GameObject> controllerObject = GameObject::Create("Waypoints");
        controller = controllerObject->AddComponent<PlayerWaypointController>();
        // Controller and path refer to each other, and the engine refers to the controller, so all
        // these links are set here before the player exists.
        controller->Engine = engine;
        custom = GameObject::Create("Custom", controllerObject)->AddComponent<PlayerWaypointPath>();
        custom->WaypointController = controller;
        controller->CustomPath = custom;
        engine->WaypointController = controller;

        ship = AddUnit(*MakeClass(UnitType::Ship), *alpha, {0, 0, 100});
        ship->SetComponents(ship->GetGameObject().AddComponent<UnitComponentHolder>().Get());
        const Ref<GameObject> playerObject = GameObject::Create("Player");
        const Ref<Person> person = playerObject->AddComponent<Person>();
        player = playerObject->AddComponent<GamePlayer>();
        engine->SetLocalPlayer(player);
        // The player's place is that of the unit the person is in, so this puts the start of every
        // path in Alpha.
        person->SetCurrentUnit(ship.Get());
    }

    void TearDown() override {
        // Out of its sector before the world ends, so that its holder need not move it while it is destroyed.
        ship->SetSector(nullptr);
        Universe::TearDown();
    }

    Ref<Sector> alpha;
    Ref<Sector> beta;
    Ref<PlayerWaypointController> controller;
    Ref<PlayerWaypointPath> custom;
    Ref<Unit> ship;
    Ref<GamePlayer> player;
};

TEST_F(PlayerGuidance, ACustomWaypointInAnotherSectorIsReachedGateByGate) {
    player->SetCustomWaypoint(*beta, {16000, 0, 900});
    EXPECT_THAT(quickMsg().GetTexts(), testing::ElementsAre("Waypoint set to Beta"));

    controller->RefreshCustomPath();
    // A goal one sector away takes three waypoints, beginning with Alpha's gate to Beta, whereas a
    // goal within Alpha takes one.
    ASSERT_EQ(custom->GetWaypoints().size(), 3u);
    EXPECT_TRUE(custom->IsFirstNavpoint(*alpha->GetConnectingGate(*beta)->GetUnit()));
    // Both sectors matter to the path, but only Beta holds its target. Alpha is merely on the way.
    EXPECT_TRUE(SectorExtensions::IsOnPlayerWaypointPath(*alpha));
    EXPECT_TRUE(SectorExtensions::ContainsPlayerWaypointTarget(*beta));
    EXPECT_FALSE(SectorExtensions::ContainsPlayerWaypointTarget(*alpha));
}

TEST_F(PlayerGuidance, ANewWaypointIsFollowedOnceTheIntervalHasRunOut) {
    // Three seconds use up the interval, so the update below calculates at once.
    RunSeconds(3);
    custom->SetWaypoint(PlayerWaypoint::FromScenePosition(*alpha, {50, 0, 0}));
    custom->UpdatePath(false);
    ASSERT_EQ(custom->GetWaypoints().size(), 1u) << "the interval since the last calculation had run out";

    // The calculation just made starts the interval anew. One frame later the path still has its
    // single old waypoint, and after a further 2.1 seconds it has the three that lead to Beta.
    custom->SetWaypoint(PlayerWaypoint::FromScenePosition(*beta, {16000, 0, 0}));
    RunFrames(1);
    EXPECT_EQ(custom->GetWaypoints().size(), 1u) << "a new goal waits for the interval";
    RunSeconds(2.1);
    EXPECT_EQ(custom->GetWaypoints().size(), 3u);
}

TEST_F(PlayerGuidance, AUnitWaypointIsClearedWhenReachedOrWhenTheUnitIsGone) {
    // The station stands 700 units from the ship at z = 100, too far to count as reached.
    const Ref<Unit> station = AddUnit(*stationClass, *alpha, {0, 0, 800});
    player->SetCustomWaypoint(*station, true, false);
    controller->RefreshCustomPath();
    ASSERT_TRUE(custom->HasPath());
    EXPECT_EQ(custom->GetWaypoints().back().TargetSceneObject, station);

    // The player's own ship is at distance zero from itself, so the refresh finds the goal
    // reached, clears it and says so. The false passed last keeps the setting of a waypoint out of
    // the quick messages.
    player->SetCustomWaypoint(*ship, true, false);
    controller->RefreshCustomPath();
    EXPECT_FALSE(player->HasCustomWaypoint());
    EXPECT_THAT(quickMsg().GetTexts(), testing::ElementsAre("Waypoint Reached"));

    player->SetCustomWaypoint(*station, false, false);
    // The station goes while it is still the goal. The refresh then drops the waypoint without a
    // message, so the count stays at one.
    DestroyImmediate(station->GetGameObject());
    controller->RefreshCustomPath();
    EXPECT_FALSE(player->HasCustomWaypoint());
    EXPECT_EQ(quickMsg().GetTexts().size(), 1u);
}

} // namespace

} // namespace gatewake
