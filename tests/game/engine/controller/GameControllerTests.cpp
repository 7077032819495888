/*
 * Checks GameController in two states: as a template that is never woken, and after a start-up
 * that loads content, reads the preferences and builds the interface. The start-up fixture begins
 * with an empty preference store; boot() spawns the bootstrap object and quit() destroys the
 * scene's roots while the preferences stay. Calling boot(), quit() and boot() again therefore
 * stands for two runs of the program. Start-up reads the preferences, so a test has to store its
 * values before it calls boot().
 */
#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/controller/PreferenceKeys.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <cmath>

namespace gatewake {

namespace {

// ---- Without start-up: the controller's template ----

/// The game's controller as content has it, never woken, with one more level that is not among its levels.
Ref<GameController> controllerTemplate() {
    MountContent();
    return LoadYaml(R"(
base: Prefabs/GameController
children:
  - {name: Override, GameDifficultyLevel: {Name: Brutal, PlayerDamageMultiplier: 2}}
)")
        ->GetComponent<GameController>();
}

TEST(GameControllerDifficulty, TheIndexFollowsTheLevelsAndIsMinusOneForALevelOutsideThem) {
    const Ref<GameController> controller = controllerTemplate();
    // The prefab starts at its default level, index 1, whose damage multiplier is 0.75. The last
    // step of the test has to come back to this same index.
    EXPECT_EQ(controller->GetDifficultyLevelIndex(), 1);
    EXPECT_EQ(controller->DifficultyLevel->PlayerDamageMultiplier, 0.75f);

    controller->SetDifficultyLevelIndex(2);
    EXPECT_EQ(controller->DifficultyLevel->Name, "Hard");

    // A scenario's override need not be one of the levels.
    controller->DifficultyLevel = controller->GetGameObject().Find("Override")->GetComponent<GameDifficultyLevel>();
    EXPECT_EQ(controller->GetDifficultyLevelIndex(), -1);

    // The current level is outside the list at this point, so restoring has to work from the
    // remembered default and not from the current index.
    controller->RestoreToDefaultDifficultyLevel();
    EXPECT_EQ(controller->GetDifficultyLevelIndex(), 1);
}

TEST(GameControllerOptions, SteeringSlidersMapTheirRangesToZeroToOneAndClampTheNorm) {
    struct Case {
        float norm;
        float tilt;
        float touch;
    };
    // Tilt runs from 4 to 24 and touch from 30 to 200. A norm of 0.5 gives 4 + 0.5 * 20 = 14 and
    // 30 + 0.5 * 170 = 115, while -1 and 3 land on the ends of the ranges.
    for (const Case& c : {Case{0, 4, 30}, Case{1, 24, 200}, Case{0.5f, 14, 115}, Case{-1, 4, 30}, Case{3, 24, 200}}) {
        EXPECT_FLOAT_EQ(GameController::GetTiltSensitivityFromNorm(c.norm), c.tilt) << c.norm;
        EXPECT_FLOAT_EQ(GameController::GetTouchTurnRadiusFromNorm(c.norm), c.touch) << c.norm;
    }
    // The way back from a value to its norm: (18 - 4) / 20 = 0.7 and (100 - 30) / 170.
    EXPECT_FLOAT_EQ(GameController::GetTiltSensitivityNorm(18), 0.7f);
    EXPECT_FLOAT_EQ(GameController::GetTouchTurnRadiusNorm(100), 70.0f / 170);
}

TEST(GameControllerOptions, TiltSteeringIsOnlyForMobileDevices) {
    const Ref<GameController> controller = controllerTemplate();
    // The option is switched on first, so the false result can only come from the kind of device.
    controller->TiltControlEnabled = true;
    EXPECT_FALSE(controller->IsTiltControlEnabled());
}

// ---- Start-up ----

/// Mounts the game's content with the headless interface root, and starts from an empty preference store.
class GameControllerStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        MountContent();
        MountTestContent("World");
        // An empty store is what makes the next boot() count as a first run.
        Preferences::DeleteAll();
    }

    /// Creates the controller as the first scene's bootstrap would, and lets the interface root start.
    static Ref<GameController> boot() {
        SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
        RunFrames(2);
        return GameController::GetInstance();
    }

    /// As a new run of the program: the controller and what it kept go, the preferences stay.
    static void quit() {
        for (const Ref<GameObject>& root : Scenes::GetRoots())
            DestroyImmediate(root);
        RunFrames(1);
    }
};

TEST_F(GameControllerStartUp, BootsOnceWithItsCataloguesInterfaceAndCamera) {
    const Ref<GameController> controller = boot();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->IsFirstRun());
    EXPECT_TRUE(controller->GetMainCamera());
    EXPECT_TRUE(controller->GetUIController());
    EXPECT_TRUE(controller->GetAutoSaveSettings());
    // The controller works on its own copy of the autosave settings, so applying stored
    // preferences to it leaves the template's values intact as the defaults.
    EXPECT_NE(controller->GetAutoSaveSettings(), controller->gameSettings->autoSaveSettings);
    EXPECT_EQ(controller->GetAutoSaveSettings()->GetGameObject().GetName(), "AutoSaveSettings");
    EXPECT_FALSE(controller->GetLoadedUnitClasses().empty());
    EXPECT_TRUE(controller->GetScenarioInfoById(100));
    EXPECT_FALSE(controller->GetScenarioInfoById(99999));
    // Start-up itself stores 0 here, which ends the first run for later boots. The fallback of -1
    // would show that the key was never written.
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::FirstRun, -1), 0);

    // A later scene's bootstrap finds the controller and only removes itself.
    SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
    RunFrames(1);
    EXPECT_EQ(Scenes::FindComponents<GameController>().size(), 1u);
    EXPECT_TRUE(Scenes::FindComponents<GameControllerInstantiator>().empty());
}

// Builds the controller by hand around a record that holds no settings objects. Start-up has to
// supply each missing one with the defaults of its class, so code that reads the settings
// afterwards finds no null.
TEST(GameControllerSettings, SettingsObjectsLeftOutOfTheRecordStandAtTheirDefaults) {
    MountContent();
    MountTestContent("Sectors");
    GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
    const Ref<GameObject> object = GameObject::Create("Controller");
    // The object stays inactive while the fields are filled in. Activating it starts the
    // controller, which needs the record, the scene name and the camera prefab by then.
    object->SetActive(false);
    const Ref<GameController> controller = object->AddComponent<GameController>();
    controller->gameSettings = GameObject::CreateTemplate("Bare")->AddComponent<GameSettings>();
    controller->UIControllerScene = "SectorsEmpty";
    controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
    object->SetActive(true);

    ASSERT_TRUE(controller->GetAutoSaveSettings());
    EXPECT_EQ(controller->GetAutoSaveSettings()->AutoSaveAfterDurationMinutes, 15);
    const GameSettings& settings = *controller->gameSettings;
    ASSERT_TRUE(settings.performanceSettings && settings.debugSettings && settings.universeBoundsSettings);
    EXPECT_EQ(settings.performanceSettings->TimeBetweenFactionUpdates, PerformanceSettings().TimeBetweenFactionUpdates);
    EXPECT_EQ(settings.universeBoundsSettings->SectorSize, 16000);
    // The instance is static and would otherwise carry over into later tests.
    UIController::SetInstance(nullptr);
}

TEST_F(GameControllerStartUp, TheFirstRunScalesTheInterfaceByThePhysicalHeightAndLaterRunsKeepIt) {
    struct Case {
        int heightPixels;
        float yDPI;
        float expected;
    };
    // 0 pixels an inch is a desktop that does not know its size: 0/0 must not reach the store.
    for (const Case& c :
         {Case{0, 0, 0}, Case{1080, 0, 0}, Case{460, 200, 0}, Case{700, 200, 0.4910f}, Case{2000, 200, 1}}) {
        // The scale is worked out on a first run only. Without emptying the store, the second case
        // would keep the scale of the first.
        Preferences::DeleteAll();
        // Height in pixels divided by pixels per inch gives the physical height: 460 / 200 is 2.3
        // inches and gives 0, 700 / 200 is 3.5 inches and gives about 0.491, and 2000 / 200 is 10
        // inches and gives 1. With a density of 0 the result is 0 for any height tried.
        Host::SetDisplay({.width = 1280, .height = c.heightPixels, .density = c.yDPI});
        const Ref<GameController> controller = boot();
        // The fallback of -1 lies outside the scale's range of 0 to 1, so a scale that was never
        // stored fails the comparison below.
        const float stored = Preferences::GetFloat(PreferenceKeys::InterfaceScale, -1);
        EXPECT_TRUE(std::isfinite(stored));
        EXPECT_NEAR(stored, c.expected, 0.001f) << c.heightPixels << " " << c.yDPI;
        EXPECT_NEAR(controller->CanvasHeight01, c.expected, 0.001f);
        // With the controller still there, the next bootstrap would only remove itself and the
        // next case would not start up at all.
        quit();
    }

    // The last case left the first-run key at 0 and the display at 10 inches, which would scale to
    // 1. That 0.25 survives the boot shows that a later run does not measure again.
    Preferences::SetFloat(PreferenceKeys::InterfaceScale, 0.25f);
    const Ref<GameController> again = boot();
    EXPECT_FALSE(again->IsFirstRun());
    EXPECT_FLOAT_EQ(Preferences::GetFloat(PreferenceKeys::InterfaceScale), 0.25f);
    // A quarter of the way from the smallest canvas height, 600, to the largest, 900.
    EXPECT_FLOAT_EQ(GameController::GetInterfaceReferenceHeight(), 675);
}

TEST_F(GameControllerStartUp, StoredOptionsAreAppliedWithinTheirRangesAndSavedBack) {
    // Marks this as a later run, so that start-up takes the interface scale from the store and not
    // from the display.
    Preferences::SetInt(PreferenceKeys::FirstRun, 0);
    Preferences::SetFloat(PreferenceKeys::TiltSensitivity, std::nanf(""));
    Preferences::SetFloat(PreferenceKeys::TouchTurnSensitivity, 1000);
    Preferences::SetFloat(PreferenceKeys::InterfaceScale, 7);
    Preferences::SetFloat(PreferenceKeys::TiltDefaultPosX, 1e30f);
    Preferences::SetInt(PreferenceKeys::ButtonSounds, 0);
    Preferences::SetString(PreferenceKeys::DefaultPilotName, "Mara");
    const Ref<GameController> controller = boot();
    // A value that is no number falls back to the default, while finite values beyond the range go
    // to its nearest end: 1000 to the largest radius, 7 to a scale of 1, and 1e30 to the largest
    // tilt position.
    EXPECT_EQ(controller->TiltSensitivity, PreferenceKeys::DefaultTiltSensitivity);
    EXPECT_EQ(controller->TouchTurnRadius, PreferenceKeys::MaxTouchTurnSensitivity);
    EXPECT_EQ(controller->CanvasHeight01, 1);
    EXPECT_EQ(controller->TiltControlDefaultAccelerationX, PreferenceKeys::MaxTiltDefaultPosX);
    EXPECT_FALSE(controller->PlayButtonSounds);
    EXPECT_EQ(controller->DefaultPilotName, "Mara");
    const auto* scaler = dynamic_cast<HeadlessScreenScaler*>(controller->screenScaler.Get());
    ASSERT_NE(scaler, nullptr);

    // Start-up may have scaled the interface already, so the count is compared with its value
    // here. Saving and applying together have to add exactly one scaling.
    const int scaled = scaler->ScaleCount;
    // The change is made in memory, saved, and then read back by applying. If saving left this key
    // out, applying would not be working from the new value.
    controller->AutoTargetHostiles = false;
    controller->SavePlayerPrefs();
    controller->ApplyAllPlayerPrefs();
    EXPECT_FALSE(controller->AutoTargetHostiles);
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::AutoTargetHostiles), 0);
    EXPECT_EQ(scaler->ScaleCount, scaled + 1);
}

TEST_F(GameControllerStartUp, ASecondScenarioWithTheSameIdIsLoggedAndTheFirstStays) {
    MountTestContent("DuplicateScenarios");
    // Stands before boot(), because the scenarios are loaded and the duplicate is logged during
    // start-up.
    const ExpectedError duplicate("Found duplicated scenario id: 100");
    const Ref<GameController> controller = boot();
    EXPECT_EQ(controller->GetScenarioInfoById(100)->Title, "First Flight");
    EXPECT_EQ(controller->GetLoadedScenarioInfos().size(), 3u);
}

} // namespace

} // namespace gatewake
