#include "game/scripting/triggers/TriggerWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/scripting/dialogs/DialogMessage.h"
#include "game/scripting/dialogs/DialogOption.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/scripting/triggers/TriggerAlways.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Time.h"
#include "platform/host/FileLayer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(CountingAction);

namespace {

class TriggerGroups : public TriggerWorld {
protected:
    void activate(std::string_view name) const { scripted(name)->SetActive(true); }

    Ref<DialogOption> option() const { return scripted("Talk/TalkStage/TalkOption")->GetComponent<DialogOption>(); }
    Ref<DialogMessage> message() const { return scripted("Talk/TalkStage/TalkText")->GetComponent<DialogMessage>(); }

    /// Saves the running game into a file and loads it into a new world of the same scene.
    void saveAndLoad() {
        BinaryWriter writer;
        SaveGameWriterParams params;
        params.SaveGameCount = 1;
        EngineIO::GetWriter()->Write(writer, *engine, params);
        const std::filesystem::path file = MakeTempFolder() / "triggers.dat";
        ASSERT_FALSE(AtomicFile::Replace(file, writer.TakeBytes()));
        auto data = std::make_shared<ScenarioLoadData>();
        data->scenarioInfo = scenario;
        data->FullSaveGamePath = file.string();
        data->SaveVersion = EngineIO::SaveVersion;
        WorldBase::LoadData = data;
        const WorldBase* saving = world.Get();
        Scenes::Load("TriggerWorld");
        world = waitForWorld("TriggerWorld", saving);
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
    }
};

TEST_F(TriggerGroups, TheWorldIndexesEveryGroupWithAnIdAndReadiesEveryGroup) {
    const auto& groups = world->GetTriggerGroupsById();
    EXPECT_TRUE(groups.Contains(1)) << "switched-off groups count";
    EXPECT_TRUE(groups.Contains(70));
    EXPECT_FALSE(groups.Contains(0));
    // The group without an id evaluates all the same: its inverted condition keeps it armed.
    EXPECT_FALSE(group("Unsaved")->HasFired());
    EXPECT_TRUE(scripted("Unsaved")->IsActiveSelf());
    EXPECT_EQ(group("TwoOptions")->GetTriggers().size(), 2u);
}

TEST_F(TriggerGroups, AGroupThatFiresAndDisablesFiresOnceAndStaysSpent) {
    activate("Once");
    RunFrames(1);
    EXPECT_EQ(firings("Once"), 1);
    EXPECT_FALSE(scripted("Once")->IsActiveSelf());
    activate("Once");
    RunFrames(3);
    EXPECT_EQ(firings("Once"), 1) << "a spent group stays silent when switched on again";

    activate("Never");
    RunFrames(3);
    EXPECT_EQ(firings("Never"), 0);
}

TEST_F(TriggerGroups, AGroupWithoutActionsWarnsAndStillCountsAsFired) {
    activate("Silent");
    RunFrames(1);
    EXPECT_TRUE(group("Silent")->HasFired());
    EXPECT_FALSE(scripted("Silent")->IsActiveSelf());
}

TEST_F(TriggerGroups, ARepeatingGroupEvaluatesAtItsFrequencyOfGameTime) {
    for (const float scale : {1.0f, 4.0f}) {
        Time::SetScale(scale);
        activate("Repeating");
        const int before = firings("Repeating");
        RunSeconds(10.5 / scale);
        // At 0, 2, 4, 6, 8 and 10 seconds of game time, however fast the game runs.
        EXPECT_EQ(firings("Repeating") - before, 6) << "at time scale " << scale;
        scripted("Repeating")->SetActive(false);
        RunSeconds(2);
    }
}

TEST_F(TriggerGroups, TwoRiseCountersFireOnlyWhenBothRiseBetweenTheSameEvaluations) {
    activate("TwoOptions");
    RunFrames(1);
    ++option()->TimesEntered;
    RunFrames(1);
    ++message()->TimesConfirmed;
    RunFrames(1);
    EXPECT_EQ(firings("TwoOptions"), 0) << "each rise was used up where it was seen";
    ++option()->TimesEntered;
    ++message()->TimesConfirmed;
    RunFrames(1);
    EXPECT_EQ(firings("TwoOptions"), 1);
}

TEST_F(TriggerGroups, AFinishedStageEvaluatesAtOnceButOnlyWhenTheGroupIsDue) {
    activate("Finished");
    activate("FinishedAtOnce");
    RunFrames(2);
    const Ref<DialogStage> stage = scripted("Talk/TalkStage")->GetComponent<DialogStage>();
    stage->FinishedShowing.Raise(*stage);
    EXPECT_EQ(firings("FinishedAtOnce"), 1) << "a group that is due fires inside the stage's finish";
    EXPECT_EQ(firings("Finished"), 0) << "the next evaluation is not due yet";
    RunSeconds(10.5);
    EXPECT_EQ(firings("Finished"), 1) << "the flag waited for it";
}

// Every condition is evaluated, also behind one that fails: each of these keeps what it saw, so once the condition in
// front holds, a timer that was started holds at once and a rise that was seen is not seen again.
TEST_F(TriggerGroups, ConditionsBehindAFailingOneStillKeepTheirState) {
    struct Case {
        std::string_view group;
        std::function<void()> happen;
        int firingsOnceUnblocked;
    };
    const std::vector<Case> cases{
        {"BehindTime", [] { RunSeconds(5); }, 1},
        {"BehindPilotTime", [] { RunSeconds(5); }, 1},
        {"BehindOption", [this] { ++option()->TimesEntered; }, 0},
        {"BehindConfirm", [this] { ++message()->TimesConfirmed; }, 0},
        {"BehindHit", [this] { engine->GetPlayerUnit()->GetDestructable()->SetTotalDamageReceived(50); }, 0},
    };
    for (const Case& c : cases) {
        activate(c.group);
        RunFrames(1);
        c.happen();
        RunFrames(1);
        scripted(c.group)->GetComponent<TriggerAlways>()->Invert = false;
        RunFrames(1);
        EXPECT_EQ(firings(c.group), c.firingsOnceUnblocked) << c.group;
    }
}

TEST_F(TriggerGroups, ALoadedGroupKeepsItsTimerAndTakesNoRestoredCountForARise) {
    // The choices are counted before the group's time has come, and the time comes before the save.
    option()->TimesEntered = 3;
    engine->GetPlayerUnit()->GetDestructable()->SetTotalDamageReceived(50);
    RunSeconds(6);
    EXPECT_EQ(firings("Saved"), 0);
    ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    EXPECT_EQ(option()->TimesEntered, 3) << "the dialog's record gave the count back";
    RunSeconds(1);
    EXPECT_EQ(firings("Saved"), 0) << "what the record restored is no new choice";
    EXPECT_EQ(firings("SavedHit"), 0) << "nor is the damage taken before the save a new hit";
    engine->GetPlayerUnit()->GetDestructable()->SetTotalDamageReceived(60);
    RunFrames(1);
    EXPECT_EQ(firings("SavedHit"), 1);
    ++option()->TimesEntered;
    RunFrames(1);
    EXPECT_EQ(firings("Saved"), 1) << "the timer's target came back with the group";
    // The load made the sectors anew: the condition finds the player's by its id.
    const Ref<TriggerBase> inHaven = scripted("Conditions/InHaven")->GetComponent<TriggerBase>();
    EXPECT_TRUE(inHaven->Evaluate(*engine));
}

// The bytes of the group's record as its save format lays them out, written down by hand: flags, then every
// condition's record in component order, then every action's, whatever their order on the object.
TEST_F(TriggerGroups, AGroupRecordHoldsItsFlagsThenItsConditionsThenItsActionsInComponentOrder) {
    engine->GetUnitByid(21)->DestroyGameObject();
    RunFrames(2);
    BinaryWriter writer;
    group("Recorded")->WriteBinary(writer, *engine);
    // clang-format off
    const std::vector<std::uint8_t> expected{
        0, 0,                                             // inactive, not fired
        12, 0, 0, 0,  11, 0, 0, 0,                        // ships close: player ship, station
        0,  0, 0, 0, 0, 0, 0, 0, 0,                       // time: no target yet, its float64 target
        2, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  11, 0, 0, 0, // destroyed units: the gone raider stays as none
        1, 0, 0, 0,  1, 0, 0, 0,                          // dialog entry: dialog, stage
        11, 0, 0, 0,  2, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  12, 0, 0, 0, // docking: station, then its ships
    };
    // clang-format on
    EXPECT_EQ(writer.TakeBytes(), expected);
}

} // namespace
} // namespace gatewake
