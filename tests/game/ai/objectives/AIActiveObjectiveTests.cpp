/*
 * Exercises the lifecycle of AIActiveObjective through a minimal subclass that counts its updates
 * and finalizations. RunningObjectiveTest binds that subclass to an engine but to no group, so
 * only the idle clock and the jump limits have something to work on. RunningObjectiveGroupTest
 * adds a faction, a player, a group, a ship and a pilot, so that ticking, completion and player
 * messages take effect. Both fixtures set time by writing the engine's ScenarioElapsedTime, which
 * makes idle periods exact instead of dependent on frames.
 */
#include "game/ai/objectives/DefinitionWorld.h"
#include "game/universe/support/RunningGame.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Lifetime.h"

#include <iostream>

namespace gatewake {

/// A running form that counts its updates and can be made invalid.
class StandInRunningObjective : public AIActiveObjective {
public:
    // Reaches Tick through IsValid: once it is false, the next Tick finalizes the objective
    // instead of updating it.
    bool Valid = true;
    int Updates = 0;
    // Tells a real finalization from an ignored one: it stays 0 when FinalizeObjective runs
    // without a group and stays 1 when the call is repeated.
    int Finalized = 0;

    bool IsValid() const override { return Valid; }

protected:
    void update(float /*elapsedTime*/) override { ++Updates; }
    void onFinalizeObjective() override { ++Finalized; }
};

namespace {

// A start other than zero keeps absolute times apart from durations: idle at 1000 with an
// allowance of 180 gives a time-out time of 1180.
constexpr double IdleSince = 1000;

/// A wait definition with a stand-in running form on its object, bound to the test engine, with no group.
class RunningObjectiveTest : public DefinitionWorld {
protected:
    void SetUp() override {
        DefinitionWorld::SetUp();
        definition = makeDefinition<WaitObjective>();
        // The running form goes on the definition's own object, and SetObjectiveData links the two
        // by hand because CreateActiveObject is not used here.
        running = definition->GetGameObject().AddComponent<StandInRunningObjective>();
        running->SetObjectiveData(definition.Get());
        // Set directly because there is no group in this fixture; the group fixture makes no such
        // assignment.
        running->engine = engine;
        engine->ScenarioElapsedTime = IdleSince;
    }

    void at(double time) const { engine->ScenarioElapsedTime = time; }

    Ref<WaitObjective> definition;
    Ref<StandInRunningObjective> running;
};

TEST_F(RunningObjectiveTest, AnIdleObjectiveTimesOutOnlyAfterItsAllowance) {
    // An objective that has not gone idle has no running clock, so it cannot have timed out yet.
    EXPECT_FALSE(running->HasTimedOut());
    running->OnIdle();
    // The limit is exclusive: exactly 180 idle seconds are still allowed, and 180.5 are too many.
    at(IdleSince + 180);
    EXPECT_FALSE(running->HasTimedOut());
    EXPECT_DOUBLE_EQ(running->GetTimeIdle(), 180);
    at(IdleSince + 180.5);
    EXPECT_TRUE(running->HasTimedOut());

    // AllowTimeout is read at each query, so switching it off cancels a time-out that HasTimedOut
    // had already reported.
    definition->AllowTimeout = false;
    at(IdleSince + 100000);
    EXPECT_FALSE(running->HasTimedOut());
}

TEST_F(RunningObjectiveTest, OnlyOnIdleAndBecomingIdleRestartTheClock) {
    running->OnIdle();
    at(1100);
    // A repeated OnIdle moves the start of the idle period to now, so the time-out becomes 1100 +
    // 180 = 1280.
    running->OnIdle();
    EXPECT_DOUBLE_EQ(running->GetTimeoutTime(), 1280);
    at(1200);
    // SetIsIdle(true) on an objective that is already idle keeps the old start; a restart here
    // would give 1380.
    running->SetIsIdle(true);
    EXPECT_DOUBLE_EQ(running->GetTimeoutTime(), 1280);

    // Returning from combat ends the idle state, so the idle time reads 0 and no time-out can
    // occur until the objective goes idle again.
    running->OnReturningFromCombatState();
    EXPECT_FALSE(running->IsIdle());
    EXPECT_EQ(running->GetTimeIdle(), 0);
    EXPECT_FALSE(running->HasTimedOut());
    // This time the flag really changes from false to true, so the clock restarts at 1200 and the
    // time-out becomes 1380.
    running->SetIsIdle(true);
    EXPECT_DOUBLE_EQ(running->GetTimeoutTime(), 1380);

    // Init clears the idle flag but leaves the stored start alone, which is why the time-out time
    // still reads 1380.
    running->Init();
    EXPECT_FALSE(running->IsIdle());
    EXPECT_DOUBLE_EQ(running->GetTimeoutTime(), 1380);
}

TEST_F(RunningObjectiveTest, JumpLimitsCapAt999AndRefuseUnreachableSectors) {
    // Pairs of the definition's own limit and the effective one. Negative values mean no limit of
    // their own and become 999, 1500 is cut to 999, and 0 stays 0 instead of counting as
    // unlimited.
    const std::vector<std::pair<int, int>> limits = {{-1, 999}, {-7, 999}, {5, 5}, {1500, 999}, {0, 0}};
    for (const auto& [own, actual] : limits) {
        definition->MaxJumpDistance = own;
        EXPECT_EQ(running->GetActualMaxJumpDist(), actual) << own;
    }
    // The limit is inclusive: 2 jumps pass and 3 do not.
    definition->MaxJumpDistance = 2;
    EXPECT_TRUE(running->IsJumpDistanceValid(0));
    EXPECT_TRUE(running->IsJumpDistanceValid(2));
    EXPECT_FALSE(running->IsJumpDistanceValid(3));
    EXPECT_FALSE(running->IsJumpDistanceValid(-1));
    // The effective limit is now 999, and -1 would pass a bare "distance <= limit" comparison, so
    // a negative distance has to be refused on its own.
    definition->MaxJumpDistance = -1;
    EXPECT_FALSE(running->IsJumpDistanceValid(-1));
}

TEST_F(RunningObjectiveTest, WithoutAGroupNothingIsTickedAndFinalizingDoesNothing) {
    // The objective is valid and not idle, so the missing group alone keeps Tick from calling
    // update.
    running->Tick(1);
    EXPECT_EQ(running->Updates, 0);
    running->FinalizeObjective();
    EXPECT_EQ(running->Finalized, 0);
    // The automatic name is the class name without its namespace.
    EXPECT_EQ(running->GetAutoName(), "StandInRunningObjective");
}

/// The running objective of a group of the player's faction with one pilot in a running engine.
class RunningObjectiveGroupTest : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        faction = GameObject::Create("Faction")->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        const Ref<GameObject> playerObject = GameObject::Create("Player");
        const Ref<Person> playerPerson = playerObject->AddComponent<Person>();
        // The same faction is given to the group below, which makes it one of the player's own
        // groups and lets its completion message reach the player.
        playerPerson->SetFaction(faction.Get());
        player = playerObject->AddComponent<GamePlayer>();
        engine->SetLocalPlayer(player);

        const Ref<GameObject> groupObject = GameObject::Create("Group");
        group = groupObject->AddComponent<AIGroup>();
        group->Settings = groupObject->AddComponent<AIGroupSettings>();
        group->SetEngine(engine.Get());
        group->SetFaction(faction.Get());

        const Ref<GameObject> shipObject = GameObject::Create("Ship");
        ship = shipObject->AddComponent<Unit>();
        // A leader must fly a class with a hull.
        ship->SetUnitClass(GameObject::Create("Fighter")->AddComponent<UnitClass>().Get());
        const Ref<UnitComponentHolder> holder = shipObject->AddComponent<UnitComponentHolder>();
        holder->Init();
        ship->SetComponents(holder.Get());
        const Ref<GameObject> pilotObject = GameObject::Create("Pilot", shipObject);
        pilot = pilotObject->AddComponent<AIUnitController>();
        pilot->SetPerson(pilotObject->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(holder.Get());
        // Joins the group after the person and the ship's components are set, so the group
        // receives a pilot that already has both.
        pilot->SetAIGroup(group.Get());

        definition = GameObject::Create("Objective")->AddComponent<WaitObjective>();
        running = definition->GetGameObject().AddComponent<StandInRunningObjective>();
        running->SetObjectiveData(definition.Get());
        // Ties the objective to the group; without this step Tick and FinalizeObjective do
        // nothing.
        group->SetActiveObjective(running.Get());
        at(IdleSince);
    }

    void at(double time) const { engine->ScenarioElapsedTime = time; }

    Ref<Faction> faction;
    Ref<GamePlayer> player;
    Ref<AIGroup> group;
    Ref<Unit> ship;
    Ref<AIUnitController> pilot;
    Ref<WaitObjective> definition;
    Ref<StandInRunningObjective> running;
};

TEST_F(RunningObjectiveGroupTest, ATickUpdatesAValidObjectiveAndEndsAnInvalidOne) {
    running->Tick(1);
    EXPECT_EQ(running->Updates, 1);
    running->Valid = false;
    // Validity is checked before update, so the counter stays at 1 while the objective is
    // finalized and leaves the group's active slot.
    running->Tick(1);
    EXPECT_EQ(running->Updates, 1);
    EXPECT_EQ(running->Finalized, 1);
    EXPECT_FALSE(group->GetActiveObjective());
    // The objective has already been ended, so a second call must not run the finalize hook again.
    running->FinalizeObjective();
    EXPECT_EQ(running->Finalized, 1);
}

TEST_F(RunningObjectiveGroupTest, ATimedOutObjectiveEndsWithoutAnUpdate) {
    running->OnIdle();
    // 181 idle seconds exceed the allowance of 180, and the time-out is checked before update, so
    // this Tick only finalizes.
    at(IdleSince + 181);
    running->Tick(1);
    EXPECT_EQ(running->Updates, 0);
    EXPECT_EQ(running->Finalized, 1);
    EXPECT_FALSE(running->GetGroup());
}

TEST_F(RunningObjectiveGroupTest, TheCompletionModeDecidesWhereTheDefinitionGoes) {
    definition->SetCompletionMode(ObjectiveCompleteMode::Repeat);
    const Ref<WaitObjective> queued = GameObject::Create("Queued")->AddComponent<WaitObjective>();
    group->EnqueueObjective(*queued);
    // Repeat puts the definition at the front, ahead of the order that was already waiting, so the
    // queue holds two entries.
    running->OnComplete();
    ASSERT_EQ(group->ObjectiveQueue.size(), 2u);
    EXPECT_EQ(group->ObjectiveQueue.front(), definition);

    // Removes the repeated definition so that only the other order is left, and finding the
    // definition at the back later proves the requeue.
    group->ObjectiveQueue.erase(group->ObjectiveQueue.begin());
    // A new running form on the same definition object takes over from the completed one.
    const Ref<StandInRunningObjective> again = definition->GetGameObject().AddComponent<StandInRunningObjective>();
    again->SetObjectiveData(definition.Get());
    group->SetActiveObjective(again.Get());
    // Changed after the objective became active and still honoured, because the mode is consulted
    // on completion.
    definition->SetCompletionMode(ObjectiveCompleteMode::Requeue);
    again->OnComplete();
    EXPECT_EQ(group->ObjectiveQueue.back(), definition);
}

TEST_F(RunningObjectiveGroupTest, ThePlayersGroupHearsWhenItsLastOrderIsDone) {
    group->Settings->NotifyWhenOrderComplete = true;
    // Comparing with a starting count keeps the test independent of messages the player already
    // has.
    const int before = static_cast<int>(player->GetMessages().size());
    running->OnComplete();
    // The finished definition is destroyed while frames run, after which the Ref to it tests
    // false.
    RunFrames();
    EXPECT_FALSE(definition);
    ASSERT_EQ(static_cast<int>(player->GetMessages().size()), before + 1);
    EXPECT_EQ(player->GetMessages().back()->SubjectText, "Wait completed");
    const PlayerActiveMessage& message = *player->GetMessages().back();
    EXPECT_EQ(message.MessageText, "I have completed the objective and await further instruction");
    EXPECT_EQ(message.FromText, UnitExtensions::GetFriendlyName(*ship, false));
    // The stored text keeps the literal token and not a player's name.
    EXPECT_EQ(message.ToText, "#player#");
    EXPECT_EQ(message.SenderUnit, ship);
}

TEST_F(RunningObjectiveGroupTest, NoMessageWhileAnotherOrderIsQueued) {
    group->Settings->NotifyWhenOrderComplete = true;
    // The group still has something to do after this completion, so the notification is withheld
    // although the setting is on.
    group->EnqueueObjective(*GameObject::Create("Queued")->AddComponent<WaitObjective>());
    const std::size_t before = player->GetMessages().size();
    running->OnComplete();
    EXPECT_EQ(player->GetMessages().size(), before);
}

TEST_F(RunningObjectiveGroupTest, AFailedDockingStartsTheIdleClockOnce) {
    running->OnControllerUnableToDockAtNavpoint(*pilot, *ship);
    EXPECT_TRUE(running->IsIdle());
    EXPECT_DOUBLE_EQ(running->GetTimeoutTime(), IdleSince + 180);
    at(IdleSince + 50);
    // A second failure 50 seconds later leaves the first start in place, as SetIsIdle(true) does;
    // restarting would give 1230 instead of 1180. Repeated failures therefore cannot postpone the
    // time-out.
    running->OnControllerUnableToDockAtNavpoint(*pilot, *ship);
    EXPECT_DOUBLE_EQ(running->GetTimeoutTime(), IdleSince + 180);
}

TEST_F(RunningObjectiveGroupTest, AGroupRestrictionLowersTheJumpLimit) {
    definition->MaxJumpDistance = 5;
    group->Settings->RestrictMaxJumps = true;
    group->Settings->MaxJumpDistance = 3;
    // The group's limit of 3 is below the definition's 5, and the lower one wins.
    EXPECT_EQ(running->GetActualMaxJumpDist(), 3);
}

} // namespace
} // namespace gatewake
