/*
 * Takes AI groups through membership, navigation, objectives and combat and checks the state they
 * are left in. The suite names are aliases of one GroupFixture, so the tests share its sectors,
 * faction and ready-made group; AddMember makes a ship that joins at once, MakeShip one that does
 * not. A Tick moves the group on by one step: the first takes an idle group with a target to
 * MoveToTarget, the second finds the path. RunSeconds lets timed checks fall due, and RunFrames
 * lets pending destruction happen.
 */
#include "game/ai/groups/GroupFixture.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/ai/pilots/AICombatProbabilityCalculator.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/navigation/JumpGate.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

#include <limits>
#include <memory>
#include <stdexcept>

namespace gatewake {

namespace {

using AIGroupMembersTest = GroupFixture;
using AIGroupNavigationTest = GroupFixture;
using AIGroupCombatTest = GroupFixture;
using AIGroupQueriesTest = GroupFixture;
using AIGroupObjectiveQueueTest = GroupFixture;

// A volume of 0 is allowed and gives a cargo that fills no space, for which free space divided by
// volume has no finite answer.
Ref<CargoClass> makeCargo(float volume) {
    const Ref<CargoClass> cargo = GameObject::Create("Cargo")->AddComponent<CargoClass>();
    cargo->Volume = volume;
    return cargo;
}

} // namespace

// ---- Identity and members ----

TEST_F(AIGroupMembersTest, IdsCountUpFromTheFirstAndSkipThoseTakenAndADuplicateStaysUnregistered) {
    EXPECT_EQ(group->UniqueId, 100000);
    const Ref<AIGroup> loaded = MakeGroup(*a, 100002);
    // With 100000 and 100002 in use, the next new group fills the gap at 100001 and the one after
    // it has to jump to 100003.
    EXPECT_EQ(MakeGroup(*a)->UniqueId, 100001);
    EXPECT_EQ(MakeGroup(*a)->UniqueId, 100003) << "the loaded group's id is skipped";
    EXPECT_EQ(engine->GetAIGroupByid(100002), loaded);
    const ExpectedError error("AI Group has non-unique id: 100000");
    // The duplicate loses only its place in the lookup by id: 100000 still finds the first group,
    // while the faction counts the new one among its groups.
    const Ref<AIGroup> duplicate = MakeGroup(*a, 100000);
    EXPECT_EQ(engine->GetAIGroupByid(100000), group);
    EXPECT_TRUE(faction->GetGroups().Contains(duplicate));
}

TEST_F(AIGroupMembersTest, TheHealthiestEarliestMemberLeadsAndTheFormationFollowsEveryChange) {
    const GroupMember first = AddMember({0, 0, 0}, 100);
    EXPECT_EQ(group->GetLeader(), first.pilot);
    EXPECT_EQ(first.pilot->FormationPosition, Vec3());
    // The second argument is the health that decides who leads. With 100, 200 and 200 the lead
    // passes from the first member to the second and stays there, since the third only draws
    // level.
    const GroupMember second = AddMember({100, 0, 0}, 200);
    const GroupMember third = AddMember({200, 0, 0}, 200);
    EXPECT_EQ(group->GetLeader(), second.pilot) << "a tie goes to the member that joined first";
    EXPECT_EQ(first.pilot->FormationPosition, Vec3(0, 0, 0)) << "places go by joining order, not by leadership";
    // Three members form a wedge with a step of 40: the first on the anchor, the others one step
    // back on either side.
    EXPECT_EQ(second.pilot->FormationPosition, Vec3(-40, 0, -40));
    EXPECT_EQ(third.pilot->FormationPosition, Vec3(40, 0, -40));
    EXPECT_EQ(first.unit->GetFaction(), faction);

    second.pilot->SetAIGroup(nullptr);
    EXPECT_EQ(group->GetLeader(), third.pilot);
    // With two left the wedge turns into a line abreast, so the first member is moved off the
    // anchor's place although it neither left nor joined.
    EXPECT_EQ(first.pilot->FormationPosition, Vec3(-40, 0, 0));
    EXPECT_EQ(third.pilot->FormationPosition, Vec3(40, 0, 0));
    ASSERT_EQ(group->GetControlledUnitComponents().size(), 2u);
    EXPECT_EQ(group->GetControlledUnitComponents()[1], third.holder);
}

TEST_F(AIGroupMembersTest, TheSpacingGrowsWithTheLargestShipAndAGroupOfSevenStartsASecondWedge) {
    const GroupMember small = AddMember({0, 0, 0}, 100, 10);
    const GroupMember large = AddMember({0, 0, 0}, 100, 100);
    // The largest ship, 100 here, sets the step for the whole group, so the small one stands 250
    // out as well.
    EXPECT_EQ(small.pilot->FormationPosition, Vec3(-250, 0, 0));
    EXPECT_EQ(large.pilot->FormationPosition, Vec3(250, 0, 0));
    // When the large ship leaves, the step is worked out again from those that remain and falls
    // back to 40.
    large.pilot->SetAIGroup(nullptr);
    std::vector<GroupMember> members{small};
    for (int i = 0; i < 6; ++i)
        members.push_back(AddMember({0, 0, 0}));
    // In steps of 40: members 4 and 5 stand two steps out and three back, and member 6 opens the
    // next wedge on the centre line, four steps back.
    EXPECT_EQ(members[4].pilot->FormationPosition, Vec3(-80, 0, -120));
    EXPECT_EQ(members[5].pilot->FormationPosition, Vec3(80, 0, -120));
    EXPECT_EQ(members[6].pilot->FormationPosition, Vec3(0, 0, -160));
}

TEST_F(AIGroupMembersTest, TheLastPilotLeavingRaisesTheEventAndDestroysOnlyAGroupThatAsksForIt) {
    for (const bool destroy : {false, true}) {
        const Ref<AIGroup> own = MakeGroup(*a);
        own->Settings->DestroyWhenNoPilots = destroy;
        int raised = 0;
        own->AllPilotsRemoved.Subscribe(own->GetGameObject(), [&](AIGroup& sender) {
            EXPECT_EQ(&sender, own.Get());
            ++raised;
        });
        const GroupMember member = AddMember(*own, *a, {});
        member.pilot->SetAIGroup(nullptr);
        EXPECT_EQ(raised, 1);
        // The lead is given up at once. The group object itself can still be read here even when
        // it is to be destroyed, because that takes effect only as the frame below runs.
        EXPECT_FALSE(own->GetLeader());
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(own), !destroy) << destroy;
    }
}

TEST_F(AIGroupMembersTest, APilotJoiningBeforeItsStartUpKeepsItsOneShipGroupAlive) {
    const Ref<AIGroup> own = MakeGroup(*a);
    own->Settings->DestroyWhenNoPilots = true;
    // Shared, since the group raises the event again as the fixture tears it down.
    const auto raised = std::make_shared<int>(0);
    own->AllPilotsRemoved.Subscribe(own->GetGameObject(), [raised](AIGroup&) { ++*raised; });
    // The pilot finds its ship, and starts up, only as it joins: its start-up leaves and rejoins the group.
    const GroupMember ship = MakeShip(*a, {});
    // MakeShip supplies a pilot of its own. It is replaced by a new one that has not started up,
    // which the missing profile confirms.
    DestroyImmediate(Ref<GameObject>(&ship.pilot->GetGameObject()));
    const Ref<GameObject> brain = GameObject::Create("Pilot", Ref<GameObject>(&ship.unit->GetGameObject()));
    brain->AddComponent<Person>();
    const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
    ASSERT_FALSE(pilot->GetProfile()) << "not started yet";
    pilot->SetAIGroup(own.Get());
    // A destruction asked for during the join would be carried out in this frame, so a group that
    // is still there afterwards was never emptied.
    RunFrames(1);
    ASSERT_TRUE(own) << "the group was emptied on the way";
    EXPECT_EQ(*raised, 0);
    EXPECT_TRUE(pilot->GetProfile());
    EXPECT_EQ(pilot->GetAIGroup(), own);
    // Leaving and rejoining during the start-up must not list the ship twice.
    ASSERT_EQ(own->GetControlledUnitComponents().size(), 1u);
    EXPECT_EQ(own->GetControlledUnitComponents()[0], ship.holder);
    EXPECT_EQ(own->GetLeader(), pilot);
}

TEST_F(AIGroupMembersTest, APilotWithoutAShipIsRefusedAndTheGroupIsUnchanged) {
    const GroupMember member = AddMember({});
    const Ref<GameObject> brain = GameObject::Create("Pilot");
    brain->AddComponent<Person>();
    const Ref<AIUnitController> shipless = brain->AddComponent<AIUnitController>();
    shipless->SetPerson(brain->GetComponent<Person>().Get());
    // The two bad arguments are treated differently: a pilot without a ship throws and leaves the
    // members as they were, while a null pilot, below, is only logged as an error.
    EXPECT_THROW(group->AddController(*shipless), std::invalid_argument);
    EXPECT_EQ(group->GetControllers().size(), 1u);
    EXPECT_EQ(group->GetLeader(), member.pilot);
    const ExpectedError error("Trying to add null pilot");
    group->AddController(nullptr);
}

// ---- States and navigation ----

TEST_F(AIGroupNavigationTest, SameDockMeansEveryMemberSitsInTheOneHangar) {
    const Ref<Unit> station = AddStation(*a, {500, 0, 0}, 3);
    const Ref<Unit> other = AddStation(*a, {-500, 0, 0}, 3);
    const GroupMember first = AddMember({});
    const GroupMember second = AddMember({});
    EXPECT_FALSE(group->AreUnitsAtSameDock()) << "nobody docked";
    // The member that joined second docks first. An answer that went by any docked member would be
    // wrong here.
    ASSERT_TRUE(second.holder->TryDockInUnit(station.Get()));
    EXPECT_FALSE(group->AreUnitsAtSameDock()) << "the first member is still in space";
    EXPECT_FALSE(group->AllUnitsAtDock(*station));
    ASSERT_TRUE(first.holder->TryDockInUnit(other.Get()));
    EXPECT_FALSE(group->AreUnitsAtSameDock());
    first.holder->UndockIfDocked();
    // Docking through the holder works straight after undocking. The cooldown that the next test
    // waits out applies when the pilots themselves dock.
    ASSERT_TRUE(first.holder->TryDockInUnit(station.Get()));
    EXPECT_TRUE(group->AreUnitsAtSameDock());
    EXPECT_TRUE(group->AllUnitsAtDock(*station));

    group->SetTargetToDock(nullptr, *station);
    EXPECT_FALSE(group->GetTarget().IsActive) << "the group already sits in that dock";
    group->SetTargetToDock(nullptr, *other);
    EXPECT_TRUE(group->GetTarget().IsActive);
    EXPECT_EQ(group->GetTarget().TargetType, WorldNavpointTargetType::Dock);
    first.holder->UndockIfDocked();
    second.holder->UndockIfDocked();
}

TEST_F(AIGroupNavigationTest, ADockWaypointIsDoneOnceTheGroupSitsInTheDockItNamesNotInOneItNamedBefore) {
    const Ref<Unit> station = AddStation(*a, {500, 0, 0}, 3);
    const Ref<Unit> other = AddStation(*a, {-500, 0, 0}, 3);
    const GroupMember leader = AddMember({}, 300);
    const GroupMember wingman = AddMember({});
    RunSeconds(1);
    // The anchor is there at once; each member docks as it arrives, the leader last, whose arrival ends the target.
    const auto dockAt = [&](Unit& dock) {
        group->SetTargetToDock(nullptr, dock);
        // Wider than the 500 to either station, so the anchor counts as arrived without having to
        // fly there.
        group->GetTarget().ArrivalThreshold = 5000;
        group->Tick();
        group->Tick();
        ASSERT_TRUE(group->GetTarget().waitingForLeaderToReachNavPoint);
        group->HandleControllerReachedGroupNavpoint(*wingman.pilot);
        group->HandleControllerReachedGroupNavpoint(*leader.pilot);
    };
    dockAt(*other);
    EXPECT_TRUE(group->AllUnitsAtDock(*other));
    EXPECT_FALSE(group->GetTarget().IsActive);

    leader.holder->UndockIfDocked();
    wingman.holder->UndockIfDocked();
    // Past the pilots' cooldown between two dockings.
    RunSeconds(6);
    // The last dock the group sat in was the other one, and the target now names this station. The
    // arrival has to be judged by the new target, with every member in the new hangar.
    dockAt(*station);
    EXPECT_TRUE(group->AllUnitsAtDock(*station));
    EXPECT_FALSE(group->GetTarget().IsActive);
    leader.holder->UndockIfDocked();
    wingman.holder->UndockIfDocked();
}

TEST_F(AIGroupNavigationTest, AnIdleGroupWhoseLeaderIsDockedHeadsForItsDock) {
    const Ref<Unit> station = AddStation(*a, {500, 0, 0}, 3);
    const GroupMember leader = AddMember({}, 300);
    const GroupMember wingman = AddMember({});
    ASSERT_TRUE(leader.holder->TryDockInUnit(station.Get()));
    RunFrames(1);
    // Nothing has given this group a target. The Tick makes one from the dock its leader sits in,
    // so that the wingman still in space is brought there too.
    group->Tick();
    const AIObjectiveTarget& target = group->GetTarget();
    ASSERT_TRUE(target.IsActive);
    EXPECT_EQ(target.TargetType, WorldNavpointTargetType::Dock);
    EXPECT_EQ(target.TargetSceneObject, station);
    // The argument is how far the group is spread out. A spread of 1000 calls for a regroup and
    // 200 does not; once all members share a hangar, even 1000 no longer does.
    EXPECT_TRUE(group->RequiresRegroup(1000));
    EXPECT_FALSE(group->RequiresRegroup(200)) << "within the regroup distance";
    ASSERT_TRUE(wingman.holder->TryDockInUnit(station.Get()));
    EXPECT_FALSE(group->RequiresRegroup(1000)) << "the whole group sits in one hangar";
    leader.holder->UndockIfDocked();
    wingman.holder->UndockIfDocked();
}

TEST_F(AIGroupNavigationTest, AMemberAlreadyInTheHangarItIsBoundForDoesNotHoldTheRestShortOfTheDock) {
    const Ref<Unit> station = AddStation(*a, {3000, 0, 0}, 3);
    const Ref<Unit> other = AddStation(*a, {-3000, 0, 0}, 3);
    const GroupMember leader = AddMember({0, 0, 0}, 300);
    const GroupMember wingman = AddMember({});
    // The wingman keeps its place as the anchor moves.
    const auto keepPlace = [&] {
        // A formation place is relative to the anchor, so it has to be transformed by the group
        // before it can serve as a position in the sector.
        wingman.unit->GetTransform().SetPosition(
            group->GetTransform().TransformPoint(wingman.pilot->FormationPosition));
    };
    keepPlace();
    group->SetTargetToDock(nullptr, *station);
    group->Tick();
    group->Tick();
    ASSERT_FALSE(group->GetPath().empty());
    ASSERT_EQ(group->GetPath().front().TargetType, WorldNavpointTargetType::Dock);

    // The leader got into the hangar first; its berth lies 3000 from its place in formation.
    ASSERT_TRUE(leader.holder->TryDockInUnit(station.Get()));
    // Longer than the 3 s between two speed updates, so the next Tick measures the distances
    // again. The wingman is put on its place only after the wait, because the anchor may have
    // moved during it.
    RunSeconds(3.5);
    keepPlace();
    group->Tick();
    EXPECT_EQ(group->GetCurState(), AIGroupState::MoveToTarget);
    ASSERT_TRUE(group->GetTarget().GetMaxPilotDistFromNavpoint());
    // Only the wingman is left to measure, and it stands on its place. Had the leader's 3000 been
    // counted, the group would regroup here, as it does once the leader sits in the other hangar.
    EXPECT_LT(*group->GetTarget().GetMaxPilotDistFromNavpoint(), 1.0f);
    EXPECT_EQ(group->GetGroupMoveSpeed(), group->CalculateMoveSpeed()) << "the anchor must not slow down for it";

    // A member in another hangar is still far from the group.
    leader.holder->UndockIfDocked();
    ASSERT_TRUE(leader.holder->TryDockInUnit(other.Get()));
    RunSeconds(3.5);
    keepPlace();
    group->Tick();
    EXPECT_EQ(group->GetCurState(), AIGroupState::Regrouping);
    leader.holder->UndockIfDocked();
}

TEST_F(AIGroupNavigationTest, AnArrivalBeforeThePathIsKnownReadsNoWaypoint) {
    const GroupMember leader = AddMember({});
    group->SetTargetToScenePos(nullptr, *a, {1000, 0, 0});
    // One Tick only: the group is under way, but its path is not found until the next. An arrival
    // reported in between must not take the first waypoint of an empty path.
    group->Tick();
    ASSERT_EQ(group->GetCurState(), AIGroupState::MoveToTarget);
    ASSERT_TRUE(group->GetPath().empty());
    group->HandleControllerReachedGroupNavpoint(*leader.pilot);
    EXPECT_TRUE(group->GetTarget().IsActive);
    EXPECT_FALSE(group->GetCurrentWaypoint());
}

TEST_F(AIGroupNavigationTest, ReachingATargetThatNoObjectiveSetEndsItQuietly) {
    const GroupMember leader = AddMember({100, 0, 0});
    group->GetTarget().ArrivalThreshold = 20;
    group->SetTargetToGroupLeader();
    ASSERT_TRUE(group->GetTarget().IsActive);
    // The target was set without an objective behind it, so the arrival has nobody to report to
    // and may only clear the target and its path.
    EXPECT_FALSE(group->GetTarget().SourceObjective);
    group->Tick();
    group->Tick();
    ASSERT_EQ(group->GetPath().size(), 1u);
    group->HandleControllerReachedGroupNavpoint(*leader.pilot);
    EXPECT_FALSE(group->GetTarget().IsActive);
    EXPECT_TRUE(group->GetPath().empty());
    // The arrival clears the target at once, but the state follows only with the next Tick.
    group->Tick();
    EXPECT_EQ(group->GetCurState(), AIGroupState::Idle);
}

TEST_F(AIGroupNavigationTest, AnUnreachableTargetSendsTheGroupIdle) {
    AddMember({});
    RunFrames(1);
    // The gate in the group's sector leads to b, and no path reaches c. The first Tick sets out,
    // the second looks for a path, finds none and drops the target.
    group->SetTargetToScenePos(nullptr, *c, {});
    group->Tick();
    group->Tick();
    EXPECT_FALSE(group->GetTarget().IsActive);
    EXPECT_EQ(group->GetCurState(), AIGroupState::Idle);
}

TEST_F(AIGroupNavigationTest, TheTickDropsADockTargetWhoseStationIsGone) {
    AddMember({});
    const Ref<Unit> station = AddStation(*a, {500, 0, 0}, 3);
    group->SetTargetToDock(nullptr, *station);
    ASSERT_TRUE(group->GetTarget().IsActive);
    // The target now refers to a station that no longer exists. The Tick has to notice this before
    // it uses the dock for anything else.
    DestroyImmediate(Ref<GameObject>(&station->GetGameObject()));
    group->Tick();
    EXPECT_FALSE(group->GetTarget().IsActive);
    EXPECT_EQ(group->GetCurState(), AIGroupState::Idle);
}

TEST_F(AIGroupNavigationTest, AfterARegroupTheGroupMovesOnAndMeasuresItsStragglersAfresh) {
    AddMember({0, 0, 0}, 300);
    AddMember({0, 0, -1000});
    group->SetTargetToScenePos(nullptr, *a, {0, 0, 5000});
    group->Tick();
    group->Tick();
    ASSERT_FALSE(group->GetPath().empty());
    // The speed update, every 3 s, measures how far the members are from their places.
    RunSeconds(3.5);
    group->Tick();
    ASSERT_EQ(group->GetCurState(), AIGroupState::Regrouping) << "a member 1000 from its place";
    // Everyone reaches its place; the distance measured before the regroup must not send the group back into it.
    for (const Ref<AIUnitController>& member : group->GetControllers())
        member->SetMovingToFormation(false);
    group->Tick();
    ASSERT_EQ(group->GetCurState(), AIGroupState::Idle);
    EXPECT_FALSE(group->GetTarget().GetMaxPilotDistFromNavpoint());
    // The first Tick resumes the move. The second is the one that would fall back into Regrouping
    // if the distance of about 1000 were still remembered.
    group->Tick();
    group->Tick();
    EXPECT_EQ(group->GetCurState(), AIGroupState::MoveToTarget);
}

TEST_F(AIGroupNavigationTest, APlaceInsideTheUnitAskingForRoomIsReachedOnlyWhileTheGroupWaitsThere) {
    const GroupMember leader = AddMember({0, 0, 0}, 300);
    const GroupMember wingman = AddMember({40, 0, -500});
    ASSERT_EQ(group->GetLeader(), leader.pilot);
    // A pair flies abreast: the wingman's place, 40 to the right of the anchor, lies on the station ahead of it.
    stationClass->DisplayData->Radius = 60;
    const Ref<Unit> station = AddUnit(*stationClass, *a, {40, 0, 0});
    wingman.unit->SetActiveInEngine(true);
    const auto askForRoom = [&] {
        wingman.pilot->Tick(0.1f);
        wingman.pilot->RequestAvoidUnit(*station, 115, 417);
    };

    // While the anchor moves on, the place moves past the station: the pilot gets out of its way.
    group->SetTargetToScenePos(nullptr, *a, {0, 0, 5000});
    group->Tick();
    group->Tick();
    ASSERT_EQ(group->GetCurState(), AIGroupState::MoveToTarget);
    // The flag would be set once the anchor had arrived and stood still. Here the anchor is still
    // travelling, so the pilot's place will not stay on the station.
    ASSERT_FALSE(group->GetTarget().waitingForLeaderToReachNavPoint);
    askForRoom();
    EXPECT_EQ(wingman.pilot->GetAvoidTarget(), &station->GetGameObject());

    // While the group regroups round a standing anchor, the place is as near as the pilot gets.
    wingman.pilot->SetAvoidTarget(nullptr);
    group->Regroup();
    // The regroup sends the pilot to its place. Checking this first makes sure that the flag found
    // cleared below was cleared by the request for room.
    ASSERT_TRUE(wingman.pilot->GetMovingToFormation());
    askForRoom();
    EXPECT_FALSE(wingman.pilot->GetAvoidTarget());
    EXPECT_FALSE(wingman.pilot->GetMovingToFormation()) << "the group would wait for it for good";
}

TEST_F(AIGroupNavigationTest, InAnInactiveSectorOnlyShipsFlyingInTheGroupsSectorArePutOnTheirPlaces) {
    const Ref<Unit> station = AddStation(*a, {-2000, 0, 0}, 3);
    const GroupMember leader = AddMember({0, 0, 0}, 300);
    const GroupMember docked = AddMember({50, 0, 0});
    const GroupMember away = AddMember(*group, *b, {70, 0, 0});
    ASSERT_TRUE(docked.holder->TryDockInUnit(station.Get()));
    // Read after docking, so the comparison below is with the berth and not with the place the
    // ship started from.
    const Vec3 dockedPosition = docked.unit->GetTransform().GetPosition();
    // Covers the 1000 to the target, so the anchor is set on it at once and the two Ticks are
    // enough to see where the ships are put.
    group->GetTarget().ArrivalThreshold = 5000;
    group->SetTargetToScenePos(nullptr, *a, {1000, 0, 0});
    group->Tick();
    group->Tick();
    ASSERT_TRUE(group->GetTarget().waitingForLeaderToReachNavPoint) << "the anchor has arrived";
    EXPECT_EQ(group->GetTransform().GetPosition(), Vec3(1000, 0, 0));
    // As the first of three, the leader has the anchor itself as its place. Going through
    // TransformPoint keeps the check valid whichever way the group faces.
    EXPECT_THAT(leader.unit->GetTransform().GetPosition(),
                IsNear(group->GetTransform().TransformPoint(leader.pilot->FormationPosition), 1e-6));
    EXPECT_EQ(docked.unit->GetTransform().GetPosition(), dockedPosition);
    EXPECT_EQ(away.unit->GetSector(), b);
    // A place in formation is a position in the group's sector. Moving this ship to it would give
    // it coordinates of a while it is still in b.
    EXPECT_EQ(away.unit->GetTransform().GetPosition(), Vec3(70, 0, 0));
    docked.holder->UndockIfDocked();
}

TEST_F(AIGroupNavigationTest, AGateThatLeadsElsewhereOrNowhereEndsThePassage) {
    const Ref<JumpGate> gate = a->GetGameObject().GetComponentInChildren<JumpGate>();
    ASSERT_TRUE(gate);
    ASSERT_EQ(gate->GetActualTargetSector(), b);
    struct Case {
        Sector* retarget;
        AIGroupState after;
    };
    AddMember({0, 0, 0});
    // The first case leaves the gate as it was and shows that the passage then goes on. The others
    // point it at a sector that is not the target, and at none, and both send the group idle.
    for (const Case& test : {Case{b.Get(), AIGroupState::EnteringGate}, Case{c.Get(), AIGroupState::Idle},
                             Case{nullptr, AIGroupState::Idle}}) {
        // The gate and the group are reused from case to case, so the gate is turned back to b and
        // the group's state is cleared before each one.
        gate->SetActualTargetSector(b.Get());
        group->ClearStateAndTarget();
        group->SetTargetToScenePos(nullptr, *b, {});
        group->Tick();
        // The path is asked for directly and not left to the second Tick, so that the threshold of
        // the gate's waypoint can be raised before a Tick looks at it. With 10000 the group counts
        // as having reached the gate.
        ASSERT_TRUE(group->FindPathToTarget());
        ASSERT_EQ(group->GetPath().front().TargetType, WorldNavpointTargetType::Gate);
        group->GetTarget().waypoints.front().ArrivalThreshold = 10000;
        group->Tick();
        ASSERT_EQ(group->GetCurState(), AIGroupState::EnteringGate);
        EXPECT_EQ(group->EnteringGate, gate);
        // Changed only once the group is in EnteringGate, so it is the check made during the
        // passage that has to catch it, not the search for a path.
        gate->SetActualTargetSector(test.retarget);
        group->Tick();
        EXPECT_EQ(group->GetCurState(), test.after) << (test.retarget ? test.retarget->Name : "none");
    }
}

// ---- Objective queue ----

TEST_F(AIGroupObjectiveQueueTest, FinishedObjectivesGoBackByTheirModeAndTheLastOneToGoRaisesTheEvent) {
    AddMember({});
    int emptied = 0;
    group->AllObjectivesRemoved.Subscribe(group->GetGameObject(), [&](AIGroup&) { ++emptied; });
    const auto queue = [&](ObjectiveCompleteMode mode) {
        const Ref<WaitObjective> definition = GameObject::Create("Wait")->AddComponent<WaitObjective>();
        definition->SetCompletionMode(mode);
        group->EnqueueObjective(*definition);
        return definition;
    };
    const auto finish = [&] {
        const Ref<AIActiveObjective> running = group->GetActiveObjective();
        ASSERT_TRUE(running);
        running->OnComplete();
    };
    const Ref<WaitObjective> first = queue(ObjectiveCompleteMode::Requeue);
    const Ref<WaitObjective> second = queue(ObjectiveCompleteMode::Requeue);
    // Queueing moves the definition's object below the group, and from then on it shares the
    // group's end.
    EXPECT_EQ(&first->GetGameObject().GetParent()->GetTransform(), &group->GetTransform());
    {
        const ExpectedError error("Objective is already queued");
        group->EnqueueObjective(*first);
    }
    ASSERT_EQ(group->ObjectiveQueue.size(), 2u);
    std::vector<Ref<AIObjective>> taken;
    // Two requeued objectives over three rounds: the first runs and goes to the tail, leaving
    // second, first; then the second does the same, leaving first, second; so the third round
    // takes the first again.
    for (int i = 0; i < 3; ++i) {
        group->AssignNextObjective();
        ASSERT_TRUE(group->GetActiveObjective());
        taken.push_back(group->GetActiveObjective()->GetObjectiveData());
        EXPECT_EQ(group->GetActiveObjective()->GetGroup(), group);
        EXPECT_EQ(group->GetCurrentOrNextObjective(), taken.back()) << "the running one before the queue's head";
        finish();
    }
    EXPECT_EQ(taken, (std::vector<Ref<AIObjective>>{first, second, first})) << "requeued ones alternate";
    // A requeued objective is back in the queue when it finishes, so the group never counts as
    // having run out.
    EXPECT_EQ(emptied, 0);

    // Must not raise the event: the count is 0 before this call and may only be 1 at the end, and
    // that one belongs to the destroyed objective.
    group->RemoveAllObjectives();
    RunFrames(1);
    EXPECT_FALSE(group->HasAnyObjectives());
    const Ref<WaitObjective> repeat = queue(ObjectiveCompleteMode::Repeat);
    queue(ObjectiveCompleteMode::Destroy);
    group->AssignNextObjective();
    finish();
    EXPECT_EQ(group->ObjectiveQueue.front(), repeat) << "a repeated one goes back to the head";
    // Takes the repeated objective out of the queue directly, which raises no event. The one that
    // destroys itself is then the last, and finishing it empties the group.
    group->ObjectiveQueue.erase(group->ObjectiveQueue.begin());
    group->AssignNextObjective();
    finish();
    EXPECT_EQ(emptied, 1) << "the destroyed one was the last";
    EXPECT_TRUE(group->IdleAndNoObjectives());
}

TEST_F(AIGroupObjectiveQueueTest, ARequeuedObjectiveEndsWithItsGroupButOutlivesItsLastPilot) {
    // A requeued order that is running when the last pilot leaves goes back into the queue, unless the group is going
    // too: then it goes with the group, rather than being moved under an object that is being destroyed.
    struct Case {
        const char* name;
        bool groupEnds;
        bool shipEnds;
    };
    for (const Case& test : {Case{"the group", true, false}, Case{"the group and its ship at once", true, true},
                             Case{"the ship", false, true}}) {
        const Ref<AIGroup> wing = MakeGroup(*a);
        const GroupMember member = AddMember(*wing, *a, {});
        const Ref<WaitObjective> definition = GameObject::Create("Wait")->AddComponent<WaitObjective>();
        definition->SetCompletionMode(ObjectiveCompleteMode::Requeue);
        wing->EnqueueObjective(*definition);
        wing->AssignNextObjective();
        ASSERT_TRUE(wing->GetActiveObjective()) << test.name;
        // Destroy takes effect only as the frame runs. When both objects are marked, the ship and
        // its pilot go in the same frame as the group, so the pilot's leaving coincides with the
        // group's own end.
        if (test.groupEnds)
            Destroy(Ref<GameObject>(&wing->GetGameObject()));
        if (test.shipEnds)
            Destroy(Ref<GameObject>(&member.unit->GetGameObject()));
        RunFrames(1);
        if (test.groupEnds) {
            // The definition is a child of the group since it was queued, so its Ref tests false
            // once the group is gone.
            EXPECT_FALSE(definition) << test.name;
            continue;
        }
        ASSERT_TRUE(wing) << test.name;
        EXPECT_FALSE(wing->GetActiveObjective()) << test.name;
        // The group outlives its last pilot here. The order that was running is back in the queue,
        // once, and can be taken up again.
        EXPECT_EQ(wing->ObjectiveQueue, (std::vector<Ref<AIObjective>>{definition})) << test.name;
    }
}

TEST_F(AIGroupObjectiveQueueTest, SettingTheRunningObjectiveAgainChangesNothing) {
    AddMember({});
    const Ref<WaitObjective> definition = GameObject::Create("Wait")->AddComponent<WaitObjective>();
    group->EnqueueObjective(*definition);
    group->AssignNextObjective();
    const Ref<AIActiveObjective> running = group->GetActiveObjective();
    ASSERT_TRUE(running);
    group->SetTargetToScenePos(running.Get(), *a, {500, 0, 0});
    // If this ended the running objective before setting it again, the target that belongs to it
    // would be lost as well.
    group->SetActiveObjective(running.Get());
    EXPECT_EQ(group->GetActiveObjective(), running);
    EXPECT_TRUE(group->GetTarget().IsActive);
}

// ---- Combat ----

TEST_F(AIGroupCombatTest, AggressionReadsBackWhatWasSet) {
    // The threshold is 30 * (1 - aggression), so 0.75 gives 7.5, but never less than 0.01. Working
    // back from 0.01 gives 1 - 0.01 / 30, about 0.9997, which is why the value read back is
    // compared with a tolerance of 0.001.
    const std::pair<float, float> cases[] = {{1, 0.01f}, {0, 30}, {0.5f, 15}, {0.75f, 7.5f}};
    for (const auto& [aggression, threshold] : cases) {
        group->SetAggression(aggression);
        EXPECT_FLOAT_EQ(group->Settings->AttackTargetScoreThreshold, threshold);
        EXPECT_NEAR(group->GetAggression(), aggression, 0.001f);
    }
}

TEST_F(AIGroupCombatTest, WinChancesComeFromTheRatingsAndNoEnemyStrengthIsACertainWin) {
    const Ref<AIGroup> empty = MakeGroup(*a);
    // Neither side has any strength here; the rule that an enemy without strength is beaten for
    // certain comes first.
    EXPECT_EQ(AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstRating(*empty, 0), 1);
    const GroupMember first = AddMember({});
    const GroupMember second = AddMember({});
    first.unitClass->CombatRating = 10;
    second.unitClass->CombatRating = 20;
    EXPECT_EQ(group->GetSimpleCombatRating(), 30);
    // The chance is the own rating over twice the enemy's, at most 1: 30 / 120 = 0.25, 30 / 60 =
    // 0.5 and 30 / 30 = 1. Ratings of 0 and below are answered with 1, since the division would
    // fail or turn negative.
    const std::pair<float, float> cases[] = {{60, 0.25f}, {30, 0.5f}, {15, 1}, {0, 1}, {-5, 1}};
    for (const auto& [enemy, chance] : cases)
        EXPECT_FLOAT_EQ(AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstRating(*group, enemy), chance)
            << enemy;
    // The same rule from the weaker side: 0 / 60 gives no chance at all.
    EXPECT_EQ(AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstGroup(*empty, *group), 0);
}

TEST_F(AIGroupCombatTest, SightingsMergeIntoOneEntryThatGoesStaleUnlessSeenAgain) {
    settings().AIGroupStaleTargetRemoveTime = 0.2f;
    const GroupMember member = AddMember({});
    const Ref<Unit> hostile = AddUnit(*stationClass, *a, {900, 0, 0});
    group->NotifyHostileTargetFound(*member.pilot, *hostile, 900);
    group->NotifyHostileTargetFound(*member.pilot, *hostile, 600);
    // The sightings come at 900, 600 and 800, so neither the first nor the last is the nearest;
    // the entry has to keep the smallest.
    group->NotifyHostileTargetFound(*member.pilot, *hostile, 800);
    ASSERT_EQ(group->GetHostileTargets().size(), 1u);
    EXPECT_EQ(group->GetHostileTargets()[0].NearestDistanceWhenScanned, 600);
    // Longer than the 0.2 s after which a target that is not seen again goes stale.
    RunSeconds(0.3);
    group->Tick();
    EXPECT_FALSE(group->HasHostileTargets());
}

TEST_F(AIGroupCombatTest, AGroupStaysInCombatUntilItsCooldownHasRunOutAfterTheLastHostileWentStale) {
    settings().AIGroupStaleTargetRemoveTime = 0.2f;
    settings().AIGroupCombatCooldownTime = 20;
    const GroupMember member = AddMember({});
    const Ref<Unit> hostile = AddUnit(*stationClass, *a, {900, 0, 0});
    group->NotifyHostileTargetFound(*member.pilot, *hostile, 900);
    group->Tick();
    ASSERT_TRUE(group->GetInCombat());
    // The list is cleaned every 10 s.
    RunSeconds(10.1);
    group->Tick();
    ASSERT_FALSE(group->HasHostileTargets());
    EXPECT_TRUE(group->GetInCombat());
    // The cooldown of 20 s runs from the Tick that found the list empty, not from the sighting,
    // which is already about 29.9 s old here. At 19.8 s the group is still in combat, and the
    // further 0.3 s make it 20.1.
    RunSeconds(19.8);
    group->Tick();
    EXPECT_TRUE(group->GetInCombat());
    RunSeconds(0.3);
    group->Tick();
    EXPECT_FALSE(group->GetInCombat());
}

TEST_F(AIGroupCombatTest, InterceptionStartsWithinTheLowerDistanceAndGoesOnToTheUpper) {
    const GroupMember member = AddMember({});
    const Ref<Unit> hostile = AddUnit(*stationClass, *a, {1400, 0, 0});
    // The distance is taken from the argument, not measured: the unit stands at 1400 throughout,
    // yet the calls below pass other values. The score comes next, and the last flag marks a
    // priority target.
    EXPECT_FALSE(group->RequestInterception(*member.pilot, *hostile, 1400, 20, false));
    EXPECT_FALSE(group->RequestInterception(*member.pilot, *hostile, 1000, 10, false)) << "below the threshold";
    EXPECT_TRUE(group->RequestInterception(*member.pilot, *hostile, 1000, 20, false));
    EXPECT_EQ(group->GetCurState(), AIGroupState::CombatInterception);
    // The same request was refused at the start. Now that an interception is running the wider
    // limit applies, so a target near the inner limit does not make the group start and stop by
    // turns.
    EXPECT_TRUE(group->RequestInterception(*member.pilot, *hostile, 1400, 20, false));
    EXPECT_FALSE(group->RequestInterception(*member.pilot, *hostile, 1600, 20, false));
    // Priority sets aside both limits, the distance and the score. It does not set aside a regroup
    // or a ban on attacking, as the two refusals below show.
    EXPECT_TRUE(group->RequestInterception(*member.pilot, *hostile, 99999, 0, true)) << "a priority target";
    group->Regroup();
    EXPECT_FALSE(group->RequestInterception(*member.pilot, *hostile, 10, 100, true)) << "while regrouping";
    // Ends the regroup, so that the refusal below can only come from AllowAttack.
    group->ClearStateAndTarget();
    group->Settings->AllowAttack = false;
    EXPECT_FALSE(group->RequestInterception(*member.pilot, *hostile, 10, 100, true)) << "attack forbidden";
}

// ---- Queries ----

TEST_F(AIGroupQueriesTest, CargoSumsOverTheShipsThatHaveABayAndSaturate) {
    const Ref<CargoClass> ore = makeCargo(1);
    const Ref<CargoClass> weightless = makeCargo(0);
    // Without ships this would be 0 out of 0, which is answered with 0. An empty group also counts
    // as mobile, since no member holds it in place.
    EXPECT_EQ(group->GetFreeCargoSpace01(), 0);
    EXPECT_TRUE(group->IsMobile());
    // Made without joining, so that each ship has its cargo bay before the group takes it in.
    const GroupMember big = MakeShip(*a, {});
    const GroupMember small = MakeShip(*a, {});
    for (const auto& [member, capacity, load] : {std::tuple{&big, 100.0f, 70}, std::tuple{&small, 50.0f, 0}}) {
        member->holder->CargoCapacity = capacity;
        const Ref<CargoBayComponent> bay = member->unit->GetGameObject().AddComponent<CargoBayComponent>();
        bay->UnitComponents = member->holder;
        member->holder->cargoBayComponent = bay;
        if (load > 0)
            ASSERT_TRUE(bay->AddToCargo(*ore, load, false));
        member->pilot->SetAIGroup(group.Get());
    }
    const GroupMember noBay = AddMember({});
    // The free space is 100 - 70 = 30 on the big ship and 50 on the small one. The ship without a
    // bay adds nothing to any of the sums.
    EXPECT_FLOAT_EQ(group->GetFreeCargoSpace(), 80);
    EXPECT_FLOAT_EQ(group->GetTotalCapacity(), 150);
    EXPECT_FLOAT_EQ(group->GetFreeCargoSpace01(), 80.0f / 150);
    EXPECT_EQ(group->GetCargoCount(*ore), 70);
    EXPECT_EQ(group->GetTotalCapacityForCargoCount(*ore), 80);
    // A cargo of volume 0 would fit without end, so the count stops at the largest int and does
    // not divide by 0.
    EXPECT_EQ(group->GetTotalCapacityForCargoCount(*weightless), std::numeric_limits<int>::max());
    ASSERT_EQ(group->GetCargoBayClasses().size(), 1u);
    EXPECT_EQ(group->GetCargoBayClasses()[0], ore);
    const Ref<AIGroup> other = MakeGroup(*a);
    // Asking another group refills the same list: the reference got from the first group now shows
    // the other group's cargo, which is none. A caller has to use or copy the classes before the
    // next call.
    EXPECT_EQ(&other->GetCargoBayClasses(), &group->GetCargoBayClasses()) << "one list shared by all groups";
    EXPECT_TRUE(other->GetCargoBayClasses().empty());

    // A single station among the members is enough to make the whole group immobile.
    noBay.unitClass->unitType = UnitType::Station;
    EXPECT_FALSE(group->IsMobile());
}

TEST_F(AIGroupQueriesTest, HomeIsTheBaseWhenThereIsOneElseWhereTheGroupIs) {
    group->GetTransform().SetPosition({10, 0, 20});
    EXPECT_EQ(group->GetHomeSceneOrCurrent(), a);
    EXPECT_EQ(group->GetHomePositionOrCurrent(), Vec3(10, 0, 20));
    // Placed in another sector than the group, so the sector and the position can both be seen to
    // come from the base.
    group->HomeBaseUnit = AddUnit(*stationClass, *b, {300, 0, 0});
    EXPECT_EQ(group->GetHomeSceneOrCurrent(), b);
    EXPECT_EQ(group->GetHomePositionOrCurrent(), group->HomeBaseUnit->GetTransform().GetPosition());
}

} // namespace gatewake
