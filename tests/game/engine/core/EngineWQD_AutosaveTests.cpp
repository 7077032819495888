/*
 * These tests cover the name of a save file and the conditions for an autosave, calling the engine
 * directly without running a frame. The name is built from the pilot's name and two counters, one
 * passed in and one kept by the world; an autosave shows in the time that it records.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/WorldPlayerPermissions.h"

#include <string>

namespace gatewake {
namespace {

using EngineAutosaveTest = EngineTestWorld;

TEST_F(EngineAutosaveTest, AManualSaveIsNamedByTheCountsAndThePilot) {
    struct Case {
        int globalSaveCount;
        int gameSaveCount;
        std::string pilot;
        std::string expected;
    };
    // The order is global count, pilot, game count, with the counts filled up to three digits and
    // longer ones left whole. An empty name becomes "Unknown". Slashes, backslashes and control
    // characters each turn into one underscore, while dots and colons stay. The last name is given
    // its length of 7 because it contains a zero character.
    const Case cases[] = {
        {12, 4, "Ann", "012_Ann_004"},
        {1234, 1000, "Ann", "1234_Ann_1000"},
        {1, 0, "", "001_Unknown_000"},
        {3, 2, "Zoë Ålander", "003_Zoë Ålander_002"},
        // Typed or from a save file: nothing in it may lead out of the save folder or break the name.
        {1, 1, "../../etc/passwd", "001_.._.._etc_passwd_001"},
        {1, 1, "C:\\Saves\\x", "001_C:_Saves_x_001"},
        {1, 1, std::string("A\nB\tC\0D", 7), "001_A_B_C_D_001"},
    };
    for (const Case& test : cases) {
        person->Name = test.pilot;
        world->SaveGameCount = test.gameSaveCount;
        EXPECT_EQ(engine->GetSaveFileName(test.globalSaveCount), test.expected) << test.pilot;
    }
}

TEST_F(EngineAutosaveTest, ALongPilotNameIsCutWithoutSplittingACharacter) {
    std::string name;
    for (int i = 0; i < 40; ++i)
        name += "é";
    // Forty characters of two bytes each make 80 bytes in UTF-8. The limit and substr both count
    // bytes.
    person->Name = name;
    world->SaveGameCount = 1;
    const std::string fileName = engine->GetSaveFileName(1);
    EXPECT_EQ(fileName, "001_" + name.substr(0, EngineWQD::MaxPilotNameInFileName) + "_001");
}

// Both counters are dropped without a world, even the one passed in.
TEST_F(EngineAutosaveTest, WithoutAWorldTheNameIsThePilotAlone) {
    engine->world = nullptr;
    EXPECT_EQ(engine->GetSaveFileName(7), "Ann");
    engine->SetLocalPlayer(nullptr);
    EXPECT_EQ(engine->GetSaveFileName(7), "Unknown");
}

TEST_F(EngineAutosaveTest, AnAutosaveRestartsTheTimerOnlyWhenTheWorldAllowsIt) {
    engine->ScenarioElapsedTime = 950;
    engine->AutoSaveIfPossible();
    EXPECT_FALSE(engine->TimeOfLastAutoSave) << "no scenario definition";

    world->scenarioInfo = GameObject::Create("Scenario", root)->AddComponent<ScenarioInfo>();
    engine->AutoSaveIfPossible();
    EXPECT_EQ(engine->TimeOfLastAutoSave, 950);
}

TEST_F(EngineAutosaveTest, NoAutosaveOnceTheLocalPlayerHasBeenKilled) {
    world->scenarioInfo = GameObject::Create("Scenario", root)->AddComponent<ScenarioInfo>();
    engine->ScenarioElapsedTime = 1000;
    // Only the engine's side of the loss: the world's end of the scenario is not under test here.
    engine->world = nullptr;
    engine->NotifyLocalPlayerKilled();
    engine->world = world;
    engine->AutoSaveIfPossible();
    EXPECT_FALSE(engine->TimeOfLastAutoSave);
}

} // namespace
} // namespace gatewake
