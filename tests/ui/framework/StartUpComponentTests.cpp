/*
 * Tests the small components that run around start-up: display scaling, the loading spinner, the
 * logo, the loaders and the navigation helpers. Most cases build an object in code, set its
 * fields, run frames and look at the current scene or the navigator's stack. Where a component
 * reads its fields on awake, the object is kept inactive until they are set. Host display, time
 * scale and log sink are shared by all tests, so each test that changes one puts it back.
 */
#include "ui/framework/MessageBoxFixture.h"

#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/scene/Lifetime.h"
#include "ui/framework/AllScreensLoader.h"
#include "ui/framework/LoadingWidgetUI.h"
#include "ui/framework/LogoSplash.h"
#include "ui/framework/NavigateToRootScreenOnStart.h"
#include "ui/framework/SceneTargetButton.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIActiveSceneLoader.h"
#include "ui/framework/UIBgLoader.h"

#include <cmath>
#include <tuple>

namespace gatewake {
namespace {

TEST(UITest, ScreenScalingGrowsWithTheSmallerSideAbove480Pixels) {
    const Display original = Host::GetDisplay();
    // The factor is the smaller side divided by 480, never below 1: 720 / 480 gives 1.5 and 1080 /
    // 480 gives 2.25 in either orientation, while 400 / 480 would be under 1 and stays 1.
    const std::vector<std::tuple<int, int, float>> cases{
        {800, 480, 1}, {640, 400, 1}, {1280, 720, 1.5f}, {1920, 1080, 2.25f}, {1080, 1920, 2.25f}};
    for (const auto& [width, height, scaling] : cases) {
        Host::SetDisplay(Display{width, height});
        EXPECT_FLOAT_EQ(UI::GetScreenScaling(), scaling) << width << "x" << height;
    }
    Host::SetDisplay(original);
}

TEST(LoadingWidgetUITest, TurnsInStepsOfSixtyDegreesOnTheRealClockWhilePaused) {
    const Ref<GameObject> spinner = GameObject::Create("Spinner");
    const Ref<GameObject> wheel = GameObject::Create("Wheel", spinner);
    const Ref<LoadingWidgetUI> widget = spinner->AddComponent<LoadingWidgetUI>();
    widget->TransformToRotate = wheel;
    Time::SetScale(0);
    int steps = 0;
    double lastRoll = wheel->GetTransform().GetLocalRotation().ToEuler().z;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        const double roll = wheel->GetTransform().GetLocalRotation().ToEuler().z;
        // Most frames leave the wheel alone; only a real change of angle counts as a step.
        if (std::abs(roll - lastRoll) > 1e-6) {
            // The roll falls by 60 a step, and adding 360 before the remainder copes with the
            // wrap: from -150 to 150 gives -300 + 360 = 60, and from 30 to -30 gives 420, which
            // also leaves 60.
            EXPECT_NEAR(std::fmod(lastRoll - roll + 360, 360), 60, 1e-6);
            ++steps;
        }
        lastRoll = roll;
    }
    Time::SetScale(1);
    // A second of frames at 60 a second: one step every 0.1 s at most.
    EXPECT_GE(steps, 8);
    EXPECT_LE(steps, 10);
}

class StartUpComponentTest : public MessageBoxFixture {};

TEST_F(StartUpComponentTest, NavigateToRootScreenOnStartMakesItsScreenTheRootOnceAndEnds) {
    open<ScreenA>();
    open<ScreenB>();
    const Ref<GameObject> object = GameObject::Create("Menu");
    object->AddComponent<CanvasGroup>();
    // This screen is made directly and not loaded from `c_scene`, so the starter has to navigate
    // to the screen on its own object.
    const Ref<ScreenC> menu = object->AddComponent<ScreenC>();
    const Ref<NavigateToRootScreenOnStart> starter = object->AddComponent<NavigateToRootScreenOnStart>();
    RunFrames(2);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{menu});
    // Only the starter component is gone; its screen remains as the sole entry of the stack, in
    // place of A and B.
    EXPECT_FALSE(starter);
}

TEST_F(StartUpComponentTest, TheLogoWaitsOnTheGameClockThenFadesAndLoadsItsScene) {
    addTemplate("menu_scene", GameObject::CreateTemplate("menu_scene"));
    const Ref<GameObject> object = GameObject::Create("Logo");
    // Inactive while the fields are set, so that the splash does not start with its defaults.
    object->SetActive(false);
    const Ref<LogoSplash> logo = object->AddComponent<LogoSplash>();
    logo->StartAnimOnInitialise = false;
    logo->StartDelay = 1;
    logo->FadeDuration = 0.5f;
    logo->WaitTime = 0.5f;
    logo->TargetSceneName = "menu_scene";
    object->SetActive(true);

    // The checks lie on both sides of the one-second `StartDelay`: at 0.9 s nothing has started,
    // at 1.1 s it has.
    RunSeconds(0.9);
    EXPECT_EQ(logo->GetState(), Fader::SplashState::NotStarted);
    RunSeconds(0.2);
    EXPECT_EQ(logo->GetState(), Fader::SplashState::Started);
    ASSERT_TRUE(RunUntil([] { return Scenes::GetCurrentName() == "menu_scene"; }, 1.5));
}

TEST_F(StartUpComponentTest, AllScreensLoaderLoadsEveryScreenOfTheTableAndHidesThem) {
    const Ref<ScreenA> loaded = open<ScreenA>();
    const Ref<AllScreensLoader> loader = navigator->GetGameObject().AddComponent<AllScreensLoader>();
    // Assigned after the component has been added to an active object, so the loader can use it
    // only after its awake. The frames below give it time to load B and C.
    loader->screenNavigator = navigator;
    RunFrames(3);
    const Ref<ScreenB> b = navigator->GetLoadedScreen<ScreenB>();
    const Ref<ScreenC> c = navigator->GetLoadedScreen<ScreenC>();
    ASSERT_TRUE(b);
    ASSERT_TRUE(c);
    EXPECT_FALSE(b->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(c->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(loaded->GetGameObject().IsActiveSelf()) << "a screen loaded already is left alone";
    // The loader only loads: B and C are found by type but never enter the stack.
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{loaded});
}

TEST_F(StartUpComponentTest, SceneTargetButtonLoadsItsSceneAloneAndNothingWithoutOne) {
    addTemplate("target_scene", GameObject::CreateTemplate("target_scene"));
    const Ref<SceneTargetButton> button = GameObject::Create("Go")->AddComponent<SceneTargetButton>();
    // Loading a scene alone removes the objects of the one before, and the button must outlive
    // that.
    Scenes::KeepAcrossLoads(button->GetGameObject());
    // No target is set yet, so this click must leave the current scene as it is.
    button->OnClick();
    RunFrames(1);
    EXPECT_NE(Scenes::GetCurrentName(), "target_scene");
    button->TargetScene = "target_scene";
    button->OnClick();
    RunFrames(1);
    EXPECT_EQ(Scenes::GetCurrentName(), "target_scene");
}

TEST_F(StartUpComponentTest, BackgroundLoadersLoadOnAwakeOnlyWhenAsked) {
    for (const bool loadOnAwake : {false, true}) {
        std::vector<std::string> loads;
        // Called with an empty sink just to get hold of the current one, which the sink set next
        // needs for passing messages on.
        const Log::Sink outer = Log::SetSink({});
        // Keeps the two kinds of load message, drops other warnings and forwards the rest.
        Log::SetSink([&](LogLevel level, const std::string& message) {
            if (message.starts_with("Loading sky: ") || message.starts_with("UIActiveSceneLoader: Loading"))
                loads.push_back(message);
            else if (level != LogLevel::Warning)
                outer(level, message);
        });
        // Made inactive, so that their fields are set before they awake.
        const Ref<GameObject> object = GameObject::Create("Background");
        object->SetActive(false);
        const Ref<UIActiveSceneLoader> scenery = object->AddComponent<UIActiveSceneLoader>();
        scenery->LoadOnAwake = loadOnAwake;
        scenery->SceneResourceNames = {"Sectors/Nowhere"};
        const Ref<UIBgLoader> sky = object->AddComponent<UIBgLoader>();
        sky->LoadOnAwake = loadOnAwake;
        sky->BackgroundMatNames = {"Skies/Nowhere"};
        // Both components awake here, in the order they were added, which is why the scenery's
        // message is expected before the sky's.
        object->SetActive(true);
        Log::SetSink(outer);
        // Empty in both passes: being asked to load this name logs the attempt but yields no scene
        // data.
        EXPECT_FALSE(scenery->GetLoadedSceneData());
        if (loadOnAwake)
            EXPECT_EQ(loads,
                      (std::vector<std::string>{"UIActiveSceneLoader: Loading active scene resource: Sectors/Nowhere",
                                                "Loading sky: Skies/Nowhere"}));
        else
            EXPECT_TRUE(loads.empty());
        Destroy(object);
    }
}

} // namespace
} // namespace gatewake
