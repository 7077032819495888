/*
 * Exercises travel between sectors on the shared universe fixture, from planning to passing a
 * gate. The path finder lists a departure gate and an arrival point for each jump, and the
 * distance and interpolation tests measure the legs between those points without counting the jump
 * itself. The remaining tests drive gates by hand: a ship is handed over as a pending jump and
 * moved by a later tick, an unstable gate changes its target by scenario time, and a trigger
 * decides whether a touch counts as the player's entry. Because ticks and trigger calls are made
 * directly, their order within a test matters.
 */
#include "game/universe/support/Universe.h"

#include "game/combat/active/ActiveJumpGate.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

namespace {

// Through F the way is A - F - D - E with three jumps; through B and C it would take four.
TEST_F(Universe, ARouteAcrossSectorsTakesTheFewestJumpsGateByGate) {
    // A - B - C - D, and D - E; A also reaches D through F.
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Sector> b = AddSector("B", 16000);
    const Ref<Sector> c = AddSector("C", 32000);
    const Ref<Sector> d = AddSector("D", 48000);
    const Ref<Sector> e = AddSector("E", 64000);
    const Ref<Sector> f = AddSector("F", 24000);
    Join(*a, *b);
    Join(*b, *c);
    Join(*c, *d);
    Join(*d, *e);
    Join(*a, *f);
    Join(*f, *d);

    std::vector<WorldNavpoint> route;
    ASSERT_TRUE(pathFinder->GetWaypoints(*a, {}, *e, {64000, 0, 500}, route));

    // Each jump adds two points, the gate left by and the point arrived at, and the end adds one:
    // 3 * 2 + 1 = 7.
    ASSERT_EQ(route.size(), 7u);
    // Read in pairs after the first: arrival in F and F's gate onward, arrival in D and D's gate
    // onward, arrival in E and the end point.
    const Ref<Sector> expectedSectors[] = {a, f, f, d, d, e, e};
    for (std::size_t i = 0; i < route.size(); ++i)
        EXPECT_EQ(route[i].sector, expectedSectors[i]) << "point " << i;
    const Ref<JumpGate> departure = a->GetConnectingGate(*f);
    EXPECT_EQ(route[0].TargetSceneObject, departure->GetUnit());
    EXPECT_EQ(route[0].TargetType, WorldNavpointTargetType::Gate);
    EXPECT_THAT(route[0].Position, IsNear(departure->GetTransform().GetPosition(), 1e-6));
    // The arrival point lies the exit distance in front of the gate at the other end.
    const Ref<JumpGate> arrival = f->GetConnectingGate(*a);
    EXPECT_THAT(route[1].Position,
                IsNear(arrival->GetTransform().GetPosition() + arrival->GetTransform().GetForward() * 180, 1e-3));
    // An arrival point is a bare position, so it carries no target object, unlike the gate before
    // it.
    EXPECT_EQ(route[1].TargetSceneObject, nullptr);
    EXPECT_THAT(route[6].Position, IsNear(Vec3(64000, 0, 500), 1e-9));
    EXPECT_EQ(a->CalculateSceneJumpDistance(*e), 3);
}

// The distance between stations in different sectors is the way to the gate plus the way from the
// exit point. Within one sector it is the straight line, here 700 - 400 = 300.
TEST_F(Universe, StationDistancesAddTheLegsInEachSectorAndKeepTheFirstAnswer) {
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Sector> b = AddSector("B", 16000);
    Join(*a, *b);
    const Ref<Unit> here = AddUnit(*stationClass, *a, {0, 0, 400});
    const Ref<Unit> there = AddUnit(*stationClass, *b, {0, 0, 0});
    const Ref<Unit> neighbour = AddUnit(*stationClass, *a, {0, 0, 700});

    const Vec3 gateA = a->GetConnectingGate(*b)->GetTransform().GetPosition();
    const Vec3 exitB = a->GetConnectingGate(*b)->GetSafeTargetPosition();
    // Built from the two legs alone; the gap between gate and exit point is left out because a
    // jump covers it.
    const float expected = static_cast<float>(Distance(here->GetTransform().GetPosition(), gateA) +
                                              Distance(exitB, there->GetTransform().GetPosition()));
    ASSERT_TRUE(calculator->GetDistance(here.Get(), there.Get()));
    EXPECT_NEAR(*calculator->GetDistance(here.Get(), there.Get()), expected, 1e-2);
    EXPECT_NEAR(*calculator->GetDistance(here.Get(), neighbour.Get()), 300, 1e-3);
    EXPECT_EQ(calculator->GetDistance(here.Get(), here.Get()), 0.0f);

    // Moving the station after the first question must not change the answer. Asking with the two
    // stations swapped also shows that the kept distance serves both directions.
    there->GetTransform().SetLocalPosition({0, 0, 2000});
    EXPECT_NEAR(*calculator->GetDistance(there.Get(), here.Get()), expected, 1e-2);
}

TEST_F(Universe, APointAlongARouteLiesOnTheLegThatHoldsTheFraction) {
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Sector> b = AddSector("B", 16000);
    Join(*a, *b);
    const Vec3 gateA = a->GetConnectingGate(*b)->GetTransform().GetPosition();
    const Vec3 exitB = a->GetConnectingGate(*b)->GetSafeTargetPosition();
    const Vec3 start{0, 0, 0};
    const Vec3 end = exitB + Vec3(0, 0, 1000);
    // 3000 to the gate, then 1000 from the exit point.
    const auto at = [&](float fraction) {
        Ref<Sector> sector;
        Vec3 position;
        EXPECT_TRUE(WorldHelper::Lerp(*a, start, *b, end, *pathFinder, fraction, sector, position));
        return std::pair(sector, position);
    };

    // Fractions below 0 or above 1 are held at the ends of the route, here the start in A and the
    // end in B.
    EXPECT_EQ(at(-1).first, a);
    EXPECT_THAT(at(-1).second, IsNear(start, 1e-6));
    // Half of 4000 is 2000, which is two thirds of the 3000 long leg to the gate.
    EXPECT_THAT(at(0.5f).second, IsNear(Lerp(start, gateA, 2.0 / 3), 1e-2));
    // 0.75 * 4000 = 3000 falls exactly on the gate. This boundary belongs to the leg that ends
    // there, so the sector is still A and not yet B.
    EXPECT_EQ(at(0.75f).first, a);
    EXPECT_THAT(at(0.75f).second, IsNear(gateA, 1e-2));
    // 0.875 * 4000 = 3500, so 500 remain after the gate leg and are counted from the exit point in
    // B.
    EXPECT_EQ(at(0.875f).first, b);
    EXPECT_THAT(at(0.875f).second, IsNear(exitB + Vec3(0, 0, 500), 1e-2));
    EXPECT_EQ(at(2).first, b);
    EXPECT_THAT(at(2).second, IsNear(end, 1e-2));
    // An engine without its distance calculator measures the legs all the same.
    engine->DistanceCalculator = nullptr;
    EXPECT_THAT(at(0.5f).second, IsNear(Lerp(start, gateA, 2.0 / 3), 1e-2));
    EXPECT_EQ(at(0.875f).first, b);
}

// SetDelayedUnitJump only records the ship; the move itself happens in Tick.
TEST_F(Universe, AShipThatEnteredAGateIsTakenThroughOnTheGatesNextTick) {
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Sector> b = AddSector("B", 16000);
    Join(*a, *b);
    const Ref<JumpGate> gate = a->GetConnectingGate(*b);
    const Ref<Unit> ship = AddUnit(*MakeClass(UnitType::Ship), *a, {0, 0, 2900});

    gate->SetDelayedUnitJump(ship.Get());
    // The gate's unit is not active yet, so this tick must keep the pending jump instead of
    // dropping it. The next one relies on it still being there.
    gate->Tick();
    EXPECT_EQ(ship->GetSector(), a) << "the gate waits until its sector is the active one";

    gate->GetUnit()->SetActiveInEngine(true);
    gate->Tick();
    EXPECT_EQ(ship->GetSector(), b);
    // The active sector follows the ship through the gate.
    EXPECT_EQ(engine->GetActiveSector(), b);
    // The jump has been used up, so a further tick leaves the ship where it arrived.
    gate->Tick();
    EXPECT_EQ(ship->GetSector(), b);
}

TEST_F(Universe, AGateWithoutATargetDropsThePendingJump) {
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Unit> gateUnit = AddUnit(*gateClass, *a, {});
    const Ref<JumpGate> gate = gateUnit->GetGameObject().AddComponent<JumpGate>();
    gate->Init();
    const Ref<Unit> ship = AddUnit(*MakeClass(UnitType::Ship), *a, {0, 0, 10});
    // The unit is made active so that the tick really handles the pending jump and does not merely
    // put it off.
    gateUnit->SetActiveInEngine(true);

    gate->SetDelayedUnitJump(ship.Get());
    gate->Tick();
    // The target arrives one tick too late. Had the first tick kept the ship pending, this second
    // one would carry it to B.
    gate->SetManualTargetScene(AddSector("B", 16000).Get());
    gate->Tick();
    EXPECT_EQ(ship->GetSector(), a);
}

TEST_F(Universe, AnUnstableGateLeapsOnItsFirstTickToAnotherSectorAndThenWaitsTwentyToSixtySeconds) {
    engine->world = GameObject::Create("World")->AddComponent<WorldBase>();
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Unit> gateUnit = AddUnit(*gateClass, *a, {});
    const Ref<JumpGate> gate = gateUnit->GetGameObject().AddComponent<JumpGate>();
    // Set before Init, so the gate is already unstable when it initialises.
    gate->IsUnstable = true;
    gate->Init();
    gateUnit->SetEngine(engine.Get());
    // The waits are counted from this time: 10 + 20 = 30 is the earliest next leap and 10 + 60 =
    // 70 the latest.
    engine->ScenarioElapsedTime = 10;

    // Alone in the universe, it stays where it leads and only its timer moves on.
    gate->Tick();
    EXPECT_FALSE(gate->GetActualTargetSector());
    EXPECT_GE(gate->NextUnstableChgTargetTime, 30);

    const Ref<Sector> b = AddSector("B", 16000);
    // Makes the leap due again at once, now that there is another sector to choose.
    gate->NextUnstableChgTargetTime = 0;
    gate->Tick();
    EXPECT_EQ(gate->GetActualTargetSector(), b);
    EXPECT_EQ(gate->GetManualTargetScene(), b);
    // The gate leads to a sector and a position there, not to a gate at the other end. That is why
    // no neighbour link appears either.
    EXPECT_FALSE(gate->TargetGate);
    EXPECT_TRUE(a->GetNeighbors().empty()) << "an unstable gate never links";
    // The landing point is chosen around the sector's centre, at most 1.5 * 3000 = 4500 away from
    // it.
    EXPECT_LE(Distance(gate->ManualTargetPosition, b->GetTransform().GetPosition()), 1.5 * 3000 + 1e-3);
    EXPECT_GE(gate->NextUnstableChgTargetTime, 30);
    EXPECT_LE(gate->NextUnstableChgTargetTime, 70);
    EXPECT_EQ(gate->GetFriendlyName(false), "Unstable Wormhole");

    const double next = gate->NextUnstableChgTargetTime;
    // Cleared as a marker: a leap would write a new position here, so finding it still zero shows
    // that the tick did nothing.
    gate->ManualTargetPosition = {};
    gate->Tick();
    EXPECT_EQ(gate->NextUnstableChgTargetTime, next);
    EXPECT_THAT(gate->ManualTargetPosition, IsNear(Vec3(), 1e-9)) << "not before its time";
}

// Entries are observed through NextAllowedPlayerGateEntry, which stays 0 until a touch is accepted
// and then holds the time from which the next one may count.
TEST_F(Universe, ThePlayersShipTouchingAGateTwiceWithinThreeSecondsMakesOneEntry) {
    // Only its scenario state is wanted, so the world never runs.
    const Ref<GameObject> worldObject = GameObject::Create("World");
    worldObject->SetActive(false);
    const Ref<WorldBase> world = worldObject->AddComponent<WorldBase>();
    engine->world = world;
    const Ref<Sector> a = AddSector("A", 0);
    const Ref<Sector> b = AddSector("B", 16000);
    Join(*a, *b);
    const Ref<JumpGate> gate = a->GetConnectingGate(*b);
    gate->GetUnit()->SetEngine(engine.Get());
    // Held as a PhysicsListener so that the test can call OnTriggerEnter itself, without waiting
    // for the physics to report a contact.
    PhysicsListener& trigger = *GameObject::Create("Trigger", gate->GetGameObject())->AddComponent<ActiveJumpGate>();

    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    const Ref<GameObject> shipObject = GameObject::Create("Ship", a->GetGameObject());
    shipObject->AddComponent<CargoBayComponent>();
    const Ref<UnitComponentHolder> holder = shipObject->AddComponent<UnitComponentHolder>();
    const Ref<Unit> ship = shipObject->AddComponent<Unit>();
    ship->Init();
    ship->SetUnitClass(shipClass.Get());
    ship->SetSector(a.Get());
    Collider& hull = *shipObject->AddComponent<SphereCollider>();
    const Ref<GameObject> pilotObject = GameObject::Create("Pilot");
    const Ref<Person> pilot = pilotObject->AddComponent<Person>();
    pilot->Init();
    holder->SetPilot(pilot.Get());
    // In front of the gate's ring, tail towards it.
    const Transform& ring = gate->GetTransform();
    shipObject->GetTransform().SetPosition(ring.GetPosition() + ring.GetForward() * 100);
    shipObject->GetTransform().SetRotation(ring.GetRotation());

    // Only while playing, only the local player's ship, and only nose first.
    trigger.OnTriggerEnter(hull);
    world->SetObjectiveState(ScenarioState::Playing);
    trigger.OnTriggerEnter(hull);
    EXPECT_EQ(engine->NextAllowedPlayerGateEntry, 0);
    // The player sits on the same object as the person who pilots the ship, which makes this ship
    // the local player's.
    engine->SetLocalPlayer(pilotObject->AddComponent<GamePlayer>());
    RunSeconds(1);
    trigger.OnTriggerEnter(hull);
    EXPECT_EQ(engine->NextAllowedPlayerGateEntry, 0) << "backed into the gate";

    // Turned against the ring's forward direction, the ship now points its nose at the gate from
    // where it stands.
    shipObject->GetTransform().SetRotation(Quat::LookRotation(-ring.GetForward()));
    const double entered = Time::Now();
    trigger.OnTriggerEnter(hull);
    EXPECT_DOUBLE_EQ(engine->NextAllowedPlayerGateEntry, entered + ActiveJumpGate::PlayerGateEntryCooldown);
    // Two seconds later the touch falls inside the cooldown. It must not push the allowed time
    // further back, or repeated touches could block the gate without end.
    RunSeconds(2);
    trigger.OnTriggerEnter(hull);
    EXPECT_DOUBLE_EQ(engine->NextAllowedPlayerGateEntry, entered + ActiveJumpGate::PlayerGateEntryCooldown);
    // With the two seconds before, 3.5 have passed, which is more than the three of the cooldown.
    // The touch counts and starts a new cooldown from now.
    RunSeconds(1.5);
    trigger.OnTriggerEnter(hull);
    EXPECT_DOUBLE_EQ(engine->NextAllowedPlayerGateEntry, Time::Now() + ActiveJumpGate::PlayerGateEntryCooldown);
}

} // namespace

} // namespace gatewake
