/*
 * Checks how a scenario's completion is stored in the preferences, how prerequisites unlock a
 * scenario and how its start date is put together. The fixture puts three scenarios on one object.
 * Completing one writes a level and a count under keys made from its id, and another scenario's
 * unlock check reads that record through its list of prerequisites. The last test reads the same
 * fields from YAML.
 */
#include "support/TestSupport.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "platform/host/Preferences.h"

#include <fstream>

namespace gatewake {

namespace {

/// Three scenarios on one object: the second and third may require the first.
class ScenarioInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("Scenarios");
        first = add(4000);
        second = add(4050);
        third = add(12);
    }

    Ref<ScenarioInfo> add(int id) {
        const Ref<ScenarioInfo> scenario = object->AddComponent<ScenarioInfo>();
        // The id picks the preference keys, so two scenarios with the same id would share one
        // record.
        scenario->UniqueId = id;
        return scenario;
    }

    Ref<GameObject> object;
    Ref<ScenarioInfo> first;
    Ref<ScenarioInfo> second;
    Ref<ScenarioInfo> third;
};

TEST_F(ScenarioInfoTest, TheRecordIsKeptUnderTheScenariosId) {
    EXPECT_EQ(first->GetPlayerPrefsKey(), "scenario_4000");
    EXPECT_EQ(first->GetPlayerPrefsCompleteCountKey(), "scenario_complete_count_4000");
    EXPECT_FALSE(first->IsCompleted());
    // Level 0 is a real completion, so a scenario without one reports -1.
    EXPECT_EQ(first->GetCompletionDifficultyLevel(), -1);
    EXPECT_EQ(first->GetCompletedCount(), 0);

    first->SetCompleted(1);
    // The fallback of -5 is no level that was set, so reading 1 shows that the key was really
    // written.
    EXPECT_EQ(Preferences::GetInt("scenario_4000", -5), 1);
    EXPECT_EQ(Preferences::GetInt("scenario_complete_count_4000"), 1);
    EXPECT_FALSE(second->IsCompleted());
}

TEST_F(ScenarioInfoTest, EveryCompletionCountsButOnlyTheHighestLevelIsKept) {
    struct Step {
        int level;
        int expectedLevel;
        int expectedCount;
    };
    // -1 is a difficulty that is not one of the controller's levels: it counts, but completes nothing.
    for (const Step& step : {Step{-1, -1, 1}, Step{2, 2, 2}, Step{0, 2, 3}, Step{3, 3, 4}}) {
        // The steps build on one record, so their order matters: the level goes -1, 2, 2, 3 while
        // the count goes 1, 2, 3, 4.
        first->SetCompleted(step.level);
        EXPECT_EQ(first->GetCompletionDifficultyLevel(), step.expectedLevel) << step.level;
        EXPECT_EQ(first->GetCompletedCount(), step.expectedCount) << step.level;
        EXPECT_EQ(first->IsCompleted(), step.expectedLevel >= 0) << step.level;
    }
}

TEST_F(ScenarioInfoTest, ACompletionIsWrittenToTheFileAtOnce) {
    const std::filesystem::path file = MakeTempFolder() / "preferences";
    Preferences::Open(file);
    first->SetCompleted(0);

    // Reopening the store would flush it first, so the file is read as it stands.
    std::ifstream stored(file);
    const std::string text{std::istreambuf_iterator<char>(stored), {}};
    EXPECT_THAT(text, testing::HasSubstr("scenario_4000"));
    EXPECT_THAT(text, testing::HasSubstr("scenario_complete_count_4000"));
}

TEST_F(ScenarioInfoTest, IsUnlockedOnlyOnceEveryPrerequisiteIsCompleted) {
    // The empty entry stands first to show that it is passed over. The rest are taken in list
    // order, and the first one not completed is reported.
    third->Prereqs = {nullptr, first, second};
    Ref<ScenarioInfo> uncompleted;
    EXPECT_FALSE(third->GetIsUnlocked(uncompleted));
    EXPECT_EQ(uncompleted, first);

    first->SetCompleted(0);
    EXPECT_FALSE(third->GetIsUnlocked(uncompleted));
    EXPECT_EQ(uncompleted, second);
    EXPECT_FALSE(third->GetIsUnlocked());

    second->SetCompleted(3);
    EXPECT_TRUE(third->GetIsUnlocked(uncompleted));
    // The reference still held the second scenario from the call before, so this shows that
    // success clears it.
    EXPECT_FALSE(uncompleted);
    EXPECT_TRUE(third->GetIsUnlocked());
    // Without prerequisites a scenario is unlocked from the start.
    EXPECT_TRUE(first->GetIsUnlocked());
}

TEST_F(ScenarioInfoTest, ADefinitionLeftAtItsDefaultsStartsOnNewYearsDay2236) {
    EXPECT_EQ(first->GetScenarioStartDateTime(), DateTime(2236, 1, 1, 0, 0, 0));
    EXPECT_EQ(first->PilotName, "Unknown");

    third->DateYear = 2240;
    third->DateMonth = 7;
    third->DateDay = 14;
    third->DateHour = 9;
    third->DateMinute = 30;
    EXPECT_EQ(third->GetScenarioStartDateTime().ToString(), "2240-07-14 09:30:00");
}

TEST(ScenarioInfoContent, ReadsItsFieldsAndPrerequisites) {
    // "First" is resolved to the child of that name, and the YAML null "~" keeps its place as an
    // empty entry, so the list has two.
    const Ref<GameObject> root = LoadYaml("ScenarioInfo: {UniqueId: 7, Title: Second, Prereqs: [First, ~]}\n"
                                          "children:\n"
                                          "  - {name: First, ScenarioInfo: {UniqueId: 6, DateYear: 2250}}\n");
    const Ref<ScenarioInfo> scenario = root->GetComponent<ScenarioInfo>();
    ASSERT_EQ(scenario->Prereqs.size(), 2u);
    EXPECT_EQ(scenario->Prereqs[0]->UniqueId, 6);
    EXPECT_EQ(scenario->Prereqs[0]->GetScenarioStartDateTime(), DateTime(2250, 1, 1));
    EXPECT_FALSE(scenario->Prereqs[1]);
    EXPECT_EQ(scenario->PilotName, "Unknown");
}

} // namespace

} // namespace gatewake
