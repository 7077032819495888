/*
 * Follows a scenario load from the request, through the loading scene and a delay, to the world
 * scene. `LoadScenario` raises `LoadingScenario`, which the fixture records in `raised`; the
 * static `WorldBase::LoadData` shows whether the world's load has begun. A loader's first load
 * skips the delay, so tests of the delay call `loadFirstWorld` before anything else. Objects that
 * must survive the scene changes are marked with `KeepAcrossLoads`.
 */
#include "ui/framework/MessageBoxFixture.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/world/WorldBase.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"
#include "ui/framework/LoadingScreenUI.h"
#include "ui/framework/UIScenarioLoader.h"
#include "ui/hud/QuickMsgDisplay.h"

namespace gatewake {
namespace {

/// A loader on the UI root, a loading scene with its screen, and a world scene.
class UIScenarioLoaderTest : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        // The loader sits on this object, so without this the change to the loading scene would
        // take it away in the middle of a load.
        Scenes::KeepAcrossLoads(navigator->GetGameObject());
        loader = navigator->GetGameObject().AddComponent<UIScenarioLoader>();
        loader->LoadingScenario.Subscribe(*loader, [this](UIScenarioLoader&, ScenarioLoadData& data) {
            raised.push_back(data.scenarioInfo->TargetSceneName);
        });

        const Ref<GameObject> loading = GameObject::CreateTemplate("loading_scene");
        loading->AddComponent<CanvasGroup>();
        // Without a fade-in the loading screen shows as soon as it is current.
        loading->AddComponent<LoadingScreenUI>()->FadeIn = false;
        addTemplate("loading_scene", loading, typeid(LoadingScreenUI));
        addTemplate("world_scene", GameObject::CreateTemplate("world_scene"));

        scenario = GameObject::Create("Scenario")->AddComponent<ScenarioInfo>();
        scenario->TargetSceneName = "world_scene";
        Scenes::KeepAcrossLoads(scenario->GetGameObject());
    }

    void TearDown() override {
        // Static, so it would otherwise carry over into the next test, where a set value means
        // that a world is being loaded.
        WorldBase::LoadData = nullptr;
        MessageBoxFixture::TearDown();
    }

    /// The launch's load, after which every load waits the delay.
    void loadFirstWorld() {
        loader->LoadScenario(*scenario);
        ASSERT_TRUE(RunUntil([] { return Scenes::GetCurrentName() == "world_scene"; }, 1));
        // Cleared along with `raised`, so that what a test sees afterwards comes from its own
        // loads.
        WorldBase::LoadData = nullptr;
        raised.clear();
    }

    Ref<UIScenarioLoader> loader;
    Ref<ScenarioInfo> scenario;
    std::vector<std::string> raised;
};

TEST_F(UIScenarioLoaderTest, TheLaunchsFirstLoadStartsTheWorldAtOnceAndLaterLoadsWaitTheDelay) {
    loader->LoadScenario(*scenario);
    RunFrames(3);
    ASSERT_TRUE(WorldBase::LoadData);
    EXPECT_EQ(Scenes::GetCurrentName(), "world_scene");

    WorldBase::LoadData = nullptr;
    loader->LoadScenario(*scenario);
    // Just short of the delay: the loading scene is already current, but the world's load has not
    // begun.
    RunSeconds(0.9);
    EXPECT_FALSE(WorldBase::LoadData);
    EXPECT_EQ(Scenes::GetCurrentName(), "loading_scene");
}

TEST_F(UIScenarioLoaderTest, ClearsTheGameShowsTheLoadingScreenAndLoadsTheWorldAfterTheDelay) {
    loadFirstWorld();
    open<ScreenA>();
    open<ScreenB>();
    const Ref<QuickMsgDisplay> quickMsg = navigator->GetGameObject().AddComponent<QuickMsgDisplay>();
    uiRoot->quickMsg = quickMsg;
    quickMsg->AddMessage("Cargo transferred");
    // Paused on purpose, to see the load put the scale back to 1.
    Time::SetScale(0);
    loader->LoadScenario(*scenario);
    // No frame has run yet, so the event, the time scale, the emptied stack and the cleared
    // messages are all the work of the call itself.
    EXPECT_EQ(raised, std::vector<std::string>{"world_scene"});
    EXPECT_FLOAT_EQ(Time::GetScale(), 1);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(quickMsg->GetQueuedMessageCount(), 0);

    RunFrames(3);
    EXPECT_EQ(Scenes::GetCurrentName(), "loading_scene");
    const Ref<ScreenBase> loading = navigator->GetCurrentScreen();
    ASSERT_TRUE(loading.As<LoadingScreenUI>());
    EXPECT_FALSE(loading->AllowNavigateBack());
    EXPECT_FALSE(WorldBase::LoadData);

    RunSeconds(1);
    // `LoadData` is set when the delay ends; the world scene becomes current in the frames after
    // that.
    ASSERT_TRUE(WorldBase::LoadData);
    EXPECT_EQ(WorldBase::LoadData->scenarioInfo, scenario);
    RunFrames(3);
    EXPECT_EQ(Scenes::GetCurrentName(), "world_scene");
}

TEST_F(UIScenarioLoaderTest, ASecondLoadDuringTheDelayReplacesTheFirstAndOneDuringTheWorldsLoadIsIgnored) {
    const Ref<ScenarioInfo> other = GameObject::Create("Other")->AddComponent<ScenarioInfo>();
    other->TargetSceneName = "world_scene";
    Scenes::KeepAcrossLoads(other->GetGameObject());

    loadFirstWorld();
    loader->LoadScenario(*scenario);
    RunSeconds(0.6);
    loader->LoadScenario(*other);
    EXPECT_EQ(raised.size(), 2u);
    // Now 1.2 s after the first request but 0.6 s after the second. Had the first delay gone on,
    // the world would be loading already.
    RunSeconds(0.6);
    EXPECT_FALSE(WorldBase::LoadData) << "the delay started again";
    ASSERT_TRUE(RunUntil([] { return WorldBase::LoadData != nullptr; }, 1));
    EXPECT_EQ(WorldBase::LoadData->scenarioInfo, other);

    // Once the world's load has begun a request is dropped before the event is raised, so the
    // count stays at 2.
    loader->LoadScenario(*scenario);
    EXPECT_EQ(raised.size(), 2u) << "the world scene is loading";
}

TEST_F(UIScenarioLoaderTest, RefusesLoadDataWithoutAScenarioOrAScene) {
    const Ref<ScreenA> a = open<ScreenA>();
    {
        const ExpectedError error("Unable to LoadScenario. Null ScenarioInfo specified");
        // Load data that exists but names no scenario.
        loader->LoadScenario(std::make_shared<ScenarioLoadData>());
    }
    scenario->TargetSceneName.clear();
    {
        const ExpectedError error("VarnSceneName is not assigned");
        loader->LoadScenario(*scenario);
    }
    RunFrames(2);
    // Both refusals come before any effect: no event was raised and A is still on the stack.
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
}

TEST_F(UIScenarioLoaderTest, AScenarioThatEndsDuringTheDelayFailsOnceAndLoadsNoWorld) {
    // As a scenario would that lived in the scene which the loading scene replaced.
    loadFirstWorld();
    loader->LoadScenario(*scenario);
    // The scenario was valid when requested, so the loader has to check it again when the delay
    // ends.
    Destroy(scenario->GetGameObject());
    {
        const ExpectedError error("Unable to LoadScenario. Null ScenarioInfo specified");
        RunSeconds(1.5);
    }
    // Runs on after the expected error's scope has closed, so a repeated failure would not be
    // covered by it.
    RunSeconds(0.5);
    EXPECT_EQ(Scenes::GetCurrentName(), "loading_scene");
}

TEST_F(UIScenarioLoaderTest, TheLoadingScreenEndsOnceTheEngineIsReady) {
    loadFirstWorld();
    loader->LoadScenario(*scenario);
    RunFrames(3);
    const Ref<ScreenBase> loading = navigator->GetCurrentScreen();
    ASSERT_TRUE(loading);
    // Set within the delay, so the flag alone ends the loading screen. It is static, and is reset
    // before the check so that it stays clear even if that fails.
    EngineWQD::LoadedAndReady = true;
    RunFrames(1);
    EngineWQD::LoadedAndReady = false;
    EXPECT_FALSE(loading);
}

} // namespace
} // namespace gatewake
