#pragma once

#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/world/World.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Scenes.h"

#include <string_view>

namespace gatewake {

inline constexpr int FirstFlightId = 100;
/// Real seconds that a world may take to load and initialise.
inline constexpr double StartTimeout = 10;

inline int countObjects(const GameObject& object) {
    int count = 1;
    for (const Ref<GameObject>& child : object.GetChildren())
        count += countObjects(*child);
    return count;
}

inline int countAllObjects() {
    int count = 0;
    for (const Ref<GameObject>& root : Scenes::GetRoots())
        count += countObjects(*root);
    return count;
}

/// The game's content with a headless interface, from a fresh preference store, booted as the program would.
class WorldLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        MountContent();
        MountTestContent("World");
        Preferences::DeleteAll();
        SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
        RunFrames(2);
        controller = GameController::GetInstance();
        ASSERT_TRUE(controller);
        ui = Ref<UIController>(UIController::GetInstance()).As<HeadlessUIController>();
        ASSERT_TRUE(ui);
    }

    /// The world of the scene loaded last, once it has initialised or failed; a scene load takes effect at the end of
    /// the frame, so the world it replaces may still answer until then.
    Ref<WorldBase> waitForWorld(std::string_view sceneName, const WorldBase* replaced = nullptr) {
        const bool settled = RunUntil(
            [&] {
                const Ref<WorldBase> world = Scenes::FindComponent<WorldBase>();
                return world && world.Get() != replaced && Scenes::GetCurrentName() == sceneName &&
                       (world->HasInitialised() || world->HasFailedToStart());
            },
            StartTimeout);
        EXPECT_TRUE(settled) << sceneName;
        if (skipsOpening)
            skipOpening();
        return Scenes::FindComponent<WorldBase>();
    }

    /// Leaves the cinematic that opens a started game no lines to show, so that it ends on its next frame and the
    /// test begins in play.
    static void skipOpening() {
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        if (const Ref<IntroCinematic> opening = engine ? engine->GetIntroCinematicPlayer() : nullptr)
            opening->ClearMsgQueue();
    }

    /// Loads the scenario through the controller's loader, as the menus do, and waits for the world of its scene.
    Ref<WorldBase> loadScenario(ScenarioInfo& scenario, std::string_view sceneName) {
        controller->ScenarioLoader->LoadScenario(scenario);
        return waitForWorld(sceneName);
    }

    Ref<WorldBase> startFirstFlight() {
        return loadScenario(*controller->GetScenarioInfoById(FirstFlightId), "FirstFlightWorld");
    }

    Ref<WorldBase> leaveToMainMenu() {
        controller->QuitToMainMenu();
        return waitForWorld("menu_scene");
    }

    Ref<GameController> controller;
    Ref<HeadlessUIController> ui;
    /// A test of the opening itself clears this before it starts its world.
    bool skipsOpening = true;
};

} // namespace gatewake
