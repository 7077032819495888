/*
 * Checks how OrdersHelper turns an order to a ship into a pilot, a group and an objective. The
 * tests build ships in a SpawningWorld, call the static functions and read the result back from
 * the ship, its group and the engine's two group controllers. An order finds or creates a pilot
 * under the ship and acts on that pilot's group: the fleet if the pilot has joined one, otherwise
 * a group cached for the ship. The objective belongs to the group, so an order given through one
 * ship shows on the others. What an order replaces is checked for destruction only after a frame
 * has run.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

// Googletest builds a new fixture for each test, so a test may change `frigate` without touching
// the next one. `pirates` is the faction whose ships are not the guild's.
class OrdersHelperSteps : public SpawningWorld {
protected:
    void SetUp() override {
        SpawningWorld::SetUp();
        frigate = MakeShipClass("Frigate");
        pirates = GameObject::Create("Pirates")->AddComponent<Faction>();
        pirates->Init();
    }

    Ref<UnitClass> frigate;
    Ref<Faction> pirates;
};

// `own` is the pattern that passes, and each refused unit departs from it in its own way: ship
// type, being a station, a static object, being destroyed, or faction. When a case fails, its name
// tells which rule broke.
TEST_F(OrdersHelperSteps, OnlyTheGuildsOwnOrdinaryShipsTakeOrders) {
    const Ref<UnitClass> container = MakeShipClass("Container");
    container->shipType = ShipType::Container;
    const Ref<Unit> own = AddShip(*frigate, guild.Get());
    const Ref<Unit> pod = AddShip(*container, guild.Get());
    const Ref<Unit> station = AddStation({ShipHullType::Cruiser});
    const Ref<Unit> moored = AddShip(*frigate, guild.Get());
    // Same class and faction as `own`; the static flag on the object is what must get it refused.
    moored->GetGameObject().SetStatic(true);
    const Ref<Unit> wreck = AddShip(*frigate, guild.Get(), {}, true);
    wreck->GetGameObject().GetComponent<DestructableUnit>()->Kill();
    const Ref<Unit> foreign = AddShip(*frigate, pirates.Get());

    EXPECT_TRUE(OrdersHelper::CanOrderUnit(own.Get()));
    for (const Ref<Unit>& refused : {pod, station, moored, wreck, foreign})
        EXPECT_FALSE(OrdersHelper::CanOrderUnit(refused.Get())) << refused->GetGameObject().GetName();
    // Null is an ordinary input with the answer no, so a caller need not test for it first.
    EXPECT_FALSE(OrdersHelper::CanOrderUnit(nullptr));

    // Made with no hull types, unlike `station`, and so it must be refused as a place to dock.
    const Ref<Unit> bare = AddStation({}, false);
    EXPECT_TRUE(OrdersHelper::CanOrderDockAtTarget(own.Get(), station.Get()));
    EXPECT_FALSE(OrdersHelper::CanOrderDockAtTarget(own.Get(), own.Get()));
    EXPECT_FALSE(OrdersHelper::CanOrderDockAtTarget(own.Get(), bare.Get()));
    // The ship that docks must itself be one that takes orders; a good station is not enough.
    EXPECT_FALSE(OrdersHelper::CanOrderDockAtTarget(foreign.Get(), station.Get()));
    EXPECT_FALSE(OrdersHelper::CanOrderDockAtTarget(own.Get(), nullptr));

    // The first argument is the faction that gives the order, not a ship.
    EXPECT_TRUE(OrdersHelper::CanOrderAttackTarget(guild.Get(), foreign.Get()));
    EXPECT_FALSE(OrdersHelper::CanOrderAttackTarget(guild.Get(), own.Get()));
    EXPECT_FALSE(OrdersHelper::CanOrderAttackTarget(guild.Get(), wreck.Get()));
    // The flag sits on the class that `foreign` was made from, so the same pair that passed above
    // is now refused. It comes last because it changes all the frigates of this test.
    frigate->CanFireAt = false;
    EXPECT_FALSE(OrdersHelper::CanOrderAttackTarget(guild.Get(), foreign.Get()));
}

// Follows one ship through a whole cycle: no pilot, first order, repeated order, cancel, removal.
// The steps build on each other and cannot be reordered.
TEST_F(OrdersHelperSteps, AnOrderedShipGetsAPilotAndACachedGroupThatTheNextOrderReuses) {
    const Ref<Unit> ship = AddShip(*frigate, guild.Get(), {120, 0, -40});
    EXPECT_FALSE(OrdersHelper::FindController(*ship));
    EXPECT_FALSE(OrdersHelper::IsAutoPilotEnabled(ship.Get()));

    // Asking for the group also creates the pilot, which the checks below find without a call of
    // their own.
    const Ref<AIGroup> group = OrdersHelper::FindOrCreateGroup(*ship, true);

    const Ref<AIUnitController> pilot = OrdersHelper::FindController(*ship);
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->GetGameObject().GetParent().Get(), &ship->GetGameObject());
    EXPECT_EQ(pilot->GetPerson()->GetFaction(), guild);
    EXPECT_TRUE(pilot->GetPerson()->Name.empty());
    EXPECT_FALSE(pilot->GetProfile()->AICheatAmmo);
    EXPECT_EQ(ship->GetComponents()->GetPilot(), pilot->GetPerson());
    EXPECT_TRUE(OrdersHelper::IsAutoPilotEnabled(ship.Get()));
    ASSERT_TRUE(group);
    EXPECT_EQ(pilot->GetAIGroup(), group);
    EXPECT_EQ(group->GetFaction(), guild);
    // The ship stands away from the origin so that a group left at the default position would
    // fail.
    EXPECT_THAT(group->GetTransform().GetPosition(), IsNear(Vec3{120, 0, -40}, 1e-9));
    EXPECT_FLOAT_EQ(group->GetAggression(), 0.5f);
    EXPECT_EQ(engine->playerAutopilotCachedGroupController->GetUnitCachedGroup(ship.Get()), group);
    EXPECT_EQ(OrdersHelper::GetGroup(*ship), group);

    // A second call must give back the same group and pilot; new ones would leave the ship with
    // two pilots under it.
    EXPECT_EQ(OrdersHelper::FindOrCreateGroup(*ship, true), group);
    EXPECT_EQ(OrdersHelper::FindController(*ship), pilot);

    // Cancelling hands the ship back; the group waits in the cache for the next order.
    OrdersHelper::CancelAutoPilot(*ship);
    // After a cancel the pilot still exists and still has its group, so having a pilot does not
    // mean that the autopilot is on.
    EXPECT_FALSE(OrdersHelper::IsAutoPilotEnabled(ship.Get()));
    EXPECT_EQ(pilot->GetAIGroup(), group);
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*ship), "Idle");

    OrdersHelper::RemoveAutoPilotController(pilot.Get());
    // A Ref reads as empty once its object is destroyed. No frame runs in between, so both the
    // pilot and its cached group must go within the call.
    EXPECT_FALSE(pilot);
    EXPECT_FALSE(group);
    // The text must also work for a ship with no pilot left.
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*ship), "Idle");
}

TEST_F(OrdersHelperSteps, APilotIsFoundUnderTheShipItStandsUnderNowAndNotAmongWhatElseComesAndGoesThere) {
    const Ref<Unit> ship = AddShip(*frigate, guild.Get(), {120, 0, -40});
    const Ref<Unit> other = AddShip(*frigate, guild.Get(), {-120, 0, 40});
    const Ref<AIUnitController> pilot = OrdersHelper::FindOrCreateController(*ship, false);
    ASSERT_EQ(OrdersHelper::FindController(*ship), pilot);
    EXPECT_FALSE(OrdersHelper::FindController(*other));

    // Something without a pilot that comes under the ship, as a shot or an effect does, leaves the pilot found.
    GameObject::Create("Effect", Ref<GameObject>(&ship->GetGameObject()));
    // A new child under the ship must not make the lookup lose the pilot that it found before.
    EXPECT_EQ(OrdersHelper::FindController(*ship), pilot);

    // The lookup must follow the hierarchy as it is now: after the move the old ship has to give
    // nothing and the new one the pilot, though both were asked earlier and answered otherwise.
    pilot->GetGameObject().SetParent(Ref<GameObject>(&other->GetGameObject()));
    EXPECT_FALSE(OrdersHelper::FindController(*ship));
    EXPECT_EQ(OrdersHelper::FindController(*other), pilot);
}

TEST_F(OrdersHelperSteps, AShipOfAFleetOrdersTheFleetAndCancellingTakesItOutOfTheFleet) {
    const Ref<Unit> flagship = AddShip(*frigate, guild.Get());
    flagship->GetComponents()->SetPilot(playerPerson.Get());
    // The limit is set before the call that makes the groups, so that there is a fleet at index 0
    // to read.
    settings().MaxPlayerFleets = 1;
    engine->FleetController->CreateAIGroupsAsNeeded();
    const Ref<AIGroup> fleet = engine->FleetController->GetGroup(0);
    const Ref<Unit> wingman = AddShip(*frigate, guild.Get());
    // Joining is done on the pilot, so the wingman needs one before it can be in the fleet.
    OrdersHelper::FindOrCreateController(*wingman, true)->SetAIGroup(fleet.Get());

    EXPECT_EQ(OrdersHelper::FindOrCreateGroup(*wingman, true), fleet);
    // A ship in a fleet must not get a cached group as well, or it would have two groups to take
    // orders from.
    EXPECT_FALSE(engine->playerAutopilotCachedGroupController->GetUnitCachedGroup(wingman.Get()));

    OrdersHelper::CancelAutoPilot(*wingman);
    // Unlike a ship with a cached group, whose pilot keeps it after a cancel, this pilot must
    // leave its group. The fleet has to survive even though the wingman is the only ship that this
    // test put into it.
    EXPECT_FALSE(OrdersHelper::FindGroupFromController(*wingman));
    EXPECT_TRUE(fleet);
}

TEST_F(OrdersHelperSteps, StopHaltsTheShipAndEveryShipOfItsGroupAndEmptiesTheQueue) {
    const Ref<Unit> lead = AddShip(*frigate, guild.Get());
    const Ref<AIGroup> group = OrdersHelper::FindOrCreateGroup(*lead, true);
    const Ref<Unit> second = AddShip(*frigate, guild.Get());
    OrdersHelper::FindOrCreateController(*second, true)->SetAIGroup(group.Get());
    // Gets neither pilot nor group, to show that a stop works on the ship alone.
    const Ref<Unit> loner = AddShip(*frigate, guild.Get());
    // All three start at 0.8, so a throttle of 0 at the end can only come from the order.
    for (const Ref<Unit>& ship : {lead, second, loner})
        ship->GetComponents()->SetEngineThrottle(0.8f);
    const Ref<AIObjective> queued =
        GameObject::Create("Queued", Ref<GameObject>(&group->GetGameObject()))->AddComponent<AIObjective>();
    // Pushed straight into the queue, without `EnqueueObjective`, so that something is waiting
    // there when the stop comes.
    group->ObjectiveQueue.push_back(queued);

    // `second` gets no order of its own; it must stop because it shares the group of `lead`.
    OrdersHelper::OrderStop(*lead);
    OrdersHelper::OrderStop(*loner);

    for (const Ref<Unit>& ship : {lead, second, loner})
        EXPECT_FLOAT_EQ(ship->GetComponents()->GetEngineThrottle(), 0) << ship->GetGameObject().GetName();
    EXPECT_TRUE(group->ObjectiveQueue.empty());
    EXPECT_FALSE(group->HasAnyObjectives());
    EXPECT_FALSE(OrdersHelper::DoesUnitHaveOrders(lead.Get()));
}

TEST_F(OrdersHelperSteps, ADockOrderReplacesTheFleetsObjectivesAtOnceAndNothingItHoldsTimesOut) {
    const Ref<Unit> flagship = AddShip(*frigate, guild.Get());
    flagship->GetComponents()->SetPilot(playerPerson.Get());
    settings().MaxPlayerFleets = 1;
    engine->FleetController->CreateAIGroupsAsNeeded();
    const Ref<AIGroup> fleet = engine->FleetController->GetGroup(0);
    const Ref<Unit> first = AddShip(*frigate, guild.Get());
    const Ref<Unit> second = AddShip(*frigate, guild.Get(), {50, 0, 0});
    for (const Ref<Unit>& ship : {first, second})
        OrdersHelper::FindOrCreateController(*ship, true)->SetAIGroup(fleet.Get());
    const Ref<AIObjective> earlier = VarnObjectHelper::NewGameObject<AIObjective>();
    fleet->EnqueueObjective(*earlier);
    const Ref<Unit> station = AddStation({ShipHullType::Cruiser, ShipHullType::Cruiser});

    // Ordered through `second` but read back through `first`, which proves that the objective went
    // to the fleet and not to one ship.
    OrdersHelper::OrderDockAtTarget(*second, *station);

    const Ref<AIActiveObjective> active = OrdersHelper::GetGroupCurrentObjective(*first);
    ASSERT_TRUE(active);
    // The cast gives an empty Ref for any other kind of objective, so the next line also checks
    // the type.
    const Ref<DockObjective> dock = active->GetObjectiveData().As<DockObjective>();
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->TargetDock, station);
    EXPECT_FALSE(dock->AllowTimeout);
    EXPECT_EQ(dock->GetCompletionMode(), ObjectiveCompleteMode::Destroy);
    EXPECT_TRUE(fleet->ObjectiveQueue.empty());
    // The new objective is active and the queue empty before any frame; the frame is run before
    // asking whether the replaced objective is gone.
    RunFrames(1);
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(OrdersHelper::DoesUnitHaveOrders(second.Get()));
    // Only the start is compared, so the text may go on after the description.
    EXPECT_THAT(OrdersHelper::GetCurrentOrderText(*first), testing::StartsWith(dock->GetDescription()));
}

TEST_F(OrdersHelperSteps, AMoveOrderCompletesOnArrivalUnlessItsTargetMoves) {
    const Ref<Unit> ship = AddShip(*frigate, guild.Get());
    const Ref<Unit> leader = AddShip(*frigate, guild.Get(), {400, 0, 0});
    // The pilot is what makes `leader` the "flown ship" of the second case.
    OrdersHelper::FindOrCreateController(*leader, true);
    struct Case {
        const char* name;
        SceneTarget target;
        bool completes;
    };
    // A place has a sector and a position but no unit, so `TargetUnit` stays empty, and the move
    // is expected to complete on arrival.
    SceneTarget place;
    place.sector = home;
    place.Position = {900, 0, 900};
    SceneTarget follow;
    follow.TargetUnit = leader;
    follow.HadSceneObject = true;
    // Both orders go to the same ship, so the second must take the place of the first. If the move
    // to the place were still returned, it would have `CompleteOnReachTarget` true and no target
    // unit, and both checks would fail for "flown ship".
    for (const Case& c : {Case{"place", place, true}, Case{"flown ship", follow, false}}) {
        OrdersHelper::OrderMoveToSceneTarget(*ship, c.target);
        // Asks for the current or next objective, so the check holds whether the order is already
        // active or still waiting.
        const Ref<MoveToObjective> move = OrdersHelper::GetGroupCurrentOrNextObjective(*ship).As<MoveToObjective>();
        ASSERT_TRUE(move) << c.name;
        EXPECT_EQ(move->CompleteOnReachTarget, c.completes) << c.name;
        EXPECT_TRUE(move->MatchTargetOrientation) << c.name;
        EXPECT_FALSE(move->AllowTimeout) << c.name;
        ASSERT_TRUE(move->Target) << c.name;
        EXPECT_EQ(move->Target->TargetUnit, c.target.TargetUnit) << c.name;
    }
}

} // namespace gatewake
