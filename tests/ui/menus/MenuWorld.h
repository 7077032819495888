#pragma once

// The main menu as the game starts it: the game's content booted from the splash's bootstrap, the menu's world
// loaded through the controller and the scenario loader, and the menu current once its world is ready. From here a
// test opens the menu's screens as a player would.

#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/world/WorldBase.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScenarioLoader.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/MainMenuUI.h"

#include <memory>
#include <optional>
#include <vector>

namespace gatewake {

/// Real seconds that the menu world may take to load and show.
inline constexpr double MenuStartTimeout = 20;

class MenuWorld : public ::testing::Test {
protected:
    void SetUp() override {
        MountContent();
        Preferences::DeleteAll();
        SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
        RunFrames(2);
        controller = GameController::GetInstance();
        ASSERT_TRUE(controller && controller->ScenarioLoader) << "the game did not boot";
        loader = controller->ScenarioLoader.As<UIScenarioLoader>();
        ASSERT_TRUE(loader);
        // Every load the menu queues is recorded, so that a test can see what would have started.
        loader->LoadingScenario.Subscribe(*loader, [this](UIScenarioLoader&, ScenarioLoadData& data) {
            queued.push_back(data.scenarioInfo);
            if (const auto* skirmish = dynamic_cast<const SkirmishScenarioData*>(&data))
                lastSkirmish = *skirmish;
        });
        controller->QuitToMainMenu();
        ASSERT_TRUE(waitForMenu()) << "the main menu did not show";
        queued.clear();
    }

    void TearDown() override {
        Input::ReleaseAll();
        Time::SetScale(1);
    }

    /// The menu of a freshly loaded menu world, faded in unless a screen it reopened covers it.
    bool waitForMenu(const MainMenuUI* replaced = nullptr) {
        const bool shown = RunUntil(
            [&] {
                menu = Scenes::FindComponent<MainMenuUI>();
                if (!menu || menu.Get() == replaced || !EngineWQD::LoadedAndReady)
                    return false;
                return !menu->IsCurrentScreen() || menu->GetCanvasGroupAlpha() >= 1;
            },
            MenuStartTimeout);
        return shown;
    }

    /// Lets the navigator load the screen's scene and make it current.
    template <class Screen>
    Ref<Screen> waitForScreen() {
        Ref<Screen> found;
        const bool shown = RunUntil(
            [&] {
                const Ref<ScreenBase> current = UIScreenNavigator::GetInstance()->GetCurrentScreen();
                found = current.As<Screen>();
                return found != nullptr;
            },
            5);
        return shown ? found : nullptr;
    }

    Ref<GameController> controller;
    Ref<UIScenarioLoader> loader;
    Ref<MainMenuUI> menu;
    std::vector<Ref<ScenarioInfo>> queued;
    std::optional<SkirmishScenarioData> lastSkirmish;
};

} // namespace gatewake
