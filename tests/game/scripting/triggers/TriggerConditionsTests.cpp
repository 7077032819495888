/*
 * Runs single trigger conditions against a started scenario and compares each answer with the
 * state a test has just set up. The fixture starts the world and makes the raiders hostile. The
 * tests then change the player's ship, the HUD, the clocks or a dialog's counters and call holds,
 * which evaluates the named condition at once. Evaluating is not a plain read: timers and rise
 * counters remember what they saw, so the number and order of holds calls is part of those tests.
 */
#include "game/scripting/triggers/TriggerWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/factions/Faction.h"
#include "game/scripting/dialogs/DialogMessage.h"
#include "game/scripting/dialogs/DialogOption.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/scripting/triggers/groups/Trigger_GroupHasHostiles.h"
#include "game/scripting/triggers/groups/Trigger_GroupInScene.h"
#include "game/scripting/triggers/groups/Trigger_GroupInState.h"
#include "game/scripting/triggers/groups/Trigger_GroupNullOrNoPilots.h"
#include "game/scripting/triggers/player/Trigger_PilotTimeElapsed.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/content/Resources.h"

#include <functional>
#include <memory>

namespace gatewake {
namespace {

class TriggerConditions : public TriggerWorld {
protected:
    /// The first flight's raiders, at war with the player.
    void SetUp() override {
        // The base starts the scenario, so it has to run first: until then there is neither an
        // engine nor a raider to look up.
        TriggerWorld::SetUp();
        raider()->GetFaction()->SetAsHostileToTwoWay(*engine->GetLocalFaction(), 0, true);
    }

    /// Each named condition's result, in a table so that a failure names the condition.
    void expectResults(const std::vector<std::pair<std::string_view, bool>>& expected) const {
        // EXPECT and not ASSERT, so one mismatch does not hide the rest of the table. Each name is
        // evaluated once, in table order.
        for (const auto& [name, result] : expected)
            EXPECT_EQ(holds(name), result) << name;
    }

    Ref<Unit> station() const { return unitNamed("HavenStation"); }
    Ref<Unit> raider() const { return unitNamed("RaiderShip"); }
};

TEST_F(TriggerConditions, ReadThePlayersShipAndTheUnitsAsTheScenarioStarts) {
    // Clears the target, so that the HudTarget and HudNoTarget results do not depend on what the
    // scenario's start has selected.
    engine->GetHud()->SetCurrentTarget(nullptr);
    expectResults({
        {"Always", true},
        // Flying the target itself counts as being at it.
        {"DockAtStation", false},
        {"DockAtOwnShip", true},
        {"HudTarget", false},
        {"HudNoTarget", true},
        // The raiders are hostile and still have their ship.
        {"NoEnemies", false},
        {"InHaven", true},
        {"InDrift", false},
        {"NoMissileLock", true},
        {"NearStation", true},
        // Close enough by distance, but in another sector.
        {"NearDriftCentre", false},
        {"Pilotting", true},
        // Positions alone: the raider is in Drift, within 20000 of the player's place.
        {"NearRaider", true},
        {"NearStationUnit", false},
        {"NoOre", true},
        {"ThreeOre", false},
        // A gate has no hold.
        {"StationCargo", false},
        {"Damaged", false},
        {"AllGone", false},
        {"OneGone", false},
        {"NoneListed", true},
        {"ShipsClose", true},
        // Within the distance, but not in the same sector.
        {"ShipsApart", false},
        // No group set.
        {"GroupEmpty", true},
        {"GroupHostiles", false},
        {"GroupInHaven", false},
        {"GroupIdle", false},
    });
}

TEST_F(TriggerConditions, FollowWhatChangesInTheWorld) {
    const Ref<CargoClass> ore = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Ore");
    ASSERT_TRUE(ore);
    const Ref<Unit> player = engine->GetPlayerUnit();
    ASSERT_TRUE(player);

    engine->GetHud()->SetCurrentTarget(station().Get());
    // The last argument ignores the hold's capacity, so the three units go in whatever the ship
    // can carry.
    player->GetCargoBayComponent()->AddToCargo(*ore, 3, true);
    player->GetDestructable()->SetTotalDamageReceived(11);
    expectResults(
        {{"HudTarget", true}, {"HudNoTarget", false}, {"NoOre", false}, {"ThreeOre", true}, {"Damaged", true}});

    raider()->DestroyGameObject();
    // Lets the destruction go through before the conditions look at the world again. One loss is
    // enough for OneGone, while AllGone still fails.
    RunFrames(2);
    // The raiders have nothing left to fight with.
    expectResults({{"OneGone", true}, {"AllGone", false}, {"NoEnemies", true}});

    ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station().Get()));
    RunFrames(2);
    // A docked player still counts as piloting, but NoMissileLock, which held in free flight, no
    // longer does.
    expectResults({{"DockAtStation", true}, {"Pilotting", true}, {"NoMissileLock", false}, {"AllowDialog", false}});
}

TEST_F(TriggerConditions, AllowDialogWaitsForTheScreenToSettle) {
    auto* navigator = dynamic_cast<HeadlessNavigator*>(UIController::GetInstance()->GetScreenNavigator().Get());
    ASSERT_TRUE(navigator);
    // Once the scenario's opening has played.
    EXPECT_TRUE(RunUntil(
        [&] {
            // Written inside the predicate, so that every poll sees 3 whatever screens the opening
            // has changed in between.
            navigator->RealTimeSinceLastScreenChange = 3;
            return holds("AllowDialog");
        },
        30));
    // Only this value differs from the state that just passed, so the false result comes from it:
    // 3 is long enough and 1 is not.
    navigator->RealTimeSinceLastScreenChange = 1;
    EXPECT_FALSE(holds("AllowDialog"));
}

TEST_F(TriggerConditions, OpenMessageHoldsOnceThePlayerHasReadIt) {
    EXPECT_FALSE(holds("OpenMessage"));
    auto message = std::make_shared<PlayerActiveMessage>();
    message->UniqueId = 40;
    engine->GetLocalPlayer()->AddMessage(message, false);
    EXPECT_FALSE(holds("OpenMessage"));
    // The flag is set through the test's own pointer, so the condition sees it only if the player
    // keeps this very object and not a copy. Merely having the message, as above, is not enough.
    message->Opened = true;
    EXPECT_TRUE(holds("OpenMessage"));
}

TEST_F(TriggerConditions, SpeechGoneWaitsUntilALineWasShownAndNothingIsQueued) {
    const Ref<HeadlessHud> hud = engine->GetHud().As<HeadlessHud>();
    ASSERT_TRUE(hud);
    // No speech box at all.
    EXPECT_FALSE(holds("SpeechGone"));
    const Ref<SpeechModel> speech = GameObject::Create("Speech")->AddComponent<SpeechModel>();
    // The two are linked both ways by hand: the speech model gets its HUD, and the HUD gets the
    // model. Without the second link the HUD would still have no speech box.
    speech->Hud = Ref<HudScreen>(hud.Get());
    hud->Speech = speech;
    EXPECT_FALSE(holds("SpeechGone")) << "nothing was ever shown";
    // Sets the count directly instead of playing a line, so the queue stays empty.
    speech->MessagesShownCount = 1;
    RunSeconds(1.5);
    EXPECT_TRUE(holds("SpeechGone"));
    // The shown count is still 1 and no frame runs before the check, so the queued request alone
    // turns the result to false.
    speech->AddRequest(engine->GetLocalPlayer()->GetPerson().Get(), "Hold on.");
    EXPECT_FALSE(holds("SpeechGone")) << "a line is waiting";
}

TEST_F(TriggerConditions, TimersFixTheirTargetAtTheFirstEvaluation) {
    // This call starts the timer, as the target is fixed from the clock at the first evaluation.
    // After 3.9 it is not reached, after 3.9 + 0.2 = 4.1 it is. Without this call the timer would
    // start only at the next evaluation.
    EXPECT_FALSE(holds("Time"));
    engine->ScenarioElapsedTime += 3.9;
    EXPECT_FALSE(holds("Time"));
    engine->ScenarioElapsedTime += 0.2;
    EXPECT_TRUE(holds("Time"));

    // The piloting clock starts again from nothing when the player stops piloting.
    engine->ElapsedTimeAsPilot = 10;
    // Fixes the target while the clock stands at 10; 13 is still short of it. The fall to 0 must
    // neither make the condition hold nor keep it from holding at 14.5.
    EXPECT_FALSE(holds("PilotTime"));
    engine->ElapsedTimeAsPilot = 13;
    EXPECT_FALSE(holds("PilotTime"));
    engine->ElapsedTimeAsPilot = 0;
    EXPECT_FALSE(holds("PilotTime"));
    engine->ElapsedTimeAsPilot = 14.5f;
    EXPECT_TRUE(holds("PilotTime"));
}

TEST_F(TriggerConditions, RiseCountersHoldOnceForEachRiseHoweverLarge) {
    const Ref<DialogOption> option = scripted("Talk/TalkStage/TalkOption")->GetComponent<DialogOption>();
    const Ref<DialogMessage> message = scripted("Talk/TalkStage/TalkText")->GetComponent<DialogMessage>();
    const Ref<DialogStage> stage = scripted("Talk/TalkStage")->GetComponent<DialogStage>();
    // Marks the present counts as already seen, so the first evaluation has something to compare
    // with.
    for (const std::string_view name : {"Option", "MsgConfirm"})
        condition<TriggerBase>(name)->TakeBaseline();

    EXPECT_FALSE(holds("Option"));
    option->TimesEntered += 2;
    message->TimesConfirmed += 1;
    // Asking uses up the rise: the condition keeps the count it saw, so the same question two
    // lines on gives false.
    EXPECT_TRUE(holds("Option"));
    EXPECT_TRUE(holds("MsgConfirm"));
    EXPECT_FALSE(holds("Option")) << "two choices between evaluations are one rise";
    EXPECT_FALSE(holds("MsgConfirm"));

    // StageShown was given no baseline, so its first evaluation, at 1, reports nothing and only
    // the step to 2 is a rise.
    stage->NumTimesShown = 1;
    EXPECT_FALSE(holds("StageShown"));
    stage->NumTimesShown = 2;
    EXPECT_TRUE(holds("StageShown"));
}

TEST_F(TriggerConditions, GroupConditionsReadTheGroupTheyAreGiven) {
    // The empty list makes a group without units. With no group set, GroupIdle and GroupInHaven
    // were false at the start; with this one they hold, while GroupEmpty holds in both cases.
    const Ref<AIGroup> group = OrdersHelper::CreateGroup(raider()->GetFaction().Get(), sectorNamed("Haven").Get(), {});
    ASSERT_TRUE(group);
    condition<Trigger_GroupNullOrNoPilots>("GroupEmpty")->Group = group;
    condition<Trigger_GroupInState>("GroupIdle")->Group = group;
    condition<Trigger_GroupInScene>("GroupInHaven")->Group = group;
    condition<Trigger_GroupHasHostiles>("GroupHostiles")->Group = group;
    // A group without a flying pilot is all in any sector.
    expectResults({{"GroupEmpty", true}, {"GroupIdle", true}, {"GroupInHaven", true}, {"GroupHostiles", false}});
    // The state changes within the call, with no frame in between, and GroupIdle follows it.
    group->Regroup();
    EXPECT_EQ(group->GetCurState(), AIGroupState::Regrouping);
    EXPECT_FALSE(holds("GroupIdle"));
}

} // namespace
} // namespace gatewake
