/*
 * Opens recording screens through the fixture's navigator, runs frames by hand, and checks how a
 * screen fades, goes back and orders its hooks. Two views of a screen are compared: its fade
 * state, and the alpha on the canvas group of its object. The fixture's list collects hooks from
 * all screens, and `takeHooks` empties it, so a test can drop the set-up's hooks before the step
 * it measures. The last test makes engine screens directly, without a scene load.
 */
#include "ui/framework/ScreenFixture.h"

#include "game/engine/interface/DialogController.h"
#include "platform/scene/Lifetime.h"
#include "ui/comms/DialogControllerUI.h"
#include "ui/framework/EngineScreenUI.h"

namespace gatewake {
namespace {

class ScreenBaseTest : public ScreenFixture {
protected:
    /// A pushed over B, both faded in.
    std::pair<Ref<ScreenA>, Ref<ScreenB>> coveredPair() {
        const Ref<ScreenA> a = open<ScreenA>();
        // This second lets A finish its fade-in. B gets just the one frame that `open` runs, so a
        // caller receives A at the very start of its fade-out.
        RunSeconds(1);
        const Ref<ScreenB> b = open<ScreenB>();
        return {a, b};
    }
};

TEST_F(ScreenBaseTest, AFadeWaitsItsDelayThenRunsOnTheRealClock) {
    // At scale zero the game clock stands still, so a rise in alpha can only come from unscaled
    // time. The fixture's `TearDown` puts the scale back to 1.
    Time::SetScale(0);
    const Ref<ScreenA> a = open<ScreenA>();
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::FadeIn);
    EXPECT_EQ(alphaOf(*a), 0);
    // The frame that loads it is the first of the fade; the delay counts from there.
    RunSeconds(0.15);
    EXPECT_EQ(alphaOf(*a), 0);
    // The waits add up: at 0.15 s the alpha is still 0, at 0.25 s it is part way, and by 0.35 s
    // the fade has ended.
    RunSeconds(0.1);
    EXPECT_GT(alphaOf(*a), 0);
    EXPECT_LT(alphaOf(*a), 1);
    RunSeconds(0.1);
    EXPECT_EQ(alphaOf(*a), 1);
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::None);
}

TEST_F(ScreenBaseTest, ARateMultiplierSpeedsTheFade) {
    const Ref<ScreenA> a = open<ScreenA>();
    // Set after the loading frame, so it has to act on a fade that is already under way. At the
    // normal rate the alpha would still be part way at 0.25 s; here it is full by 0.2 s.
    a->FadeRateMultiplier = 4;
    RunSeconds(0.2);
    EXPECT_EQ(alphaOf(*a), 1);
}

TEST_F(ScreenBaseTest, WithoutFadeInAScreenShowsOnlyOnceCurrentAndThenAtOnce) {
    open<ScreenA>();
    auto request = ScreenNavigationRequest::For<ScreenB>();
    request->LoadOnly = true;
    // Adding the scene again replaces the template stored under that name. `FadeIn` has to be
    // cleared on the template, before the load, because the loaded screen is made from it.
    addScene<ScreenB>("b_scene")->FadeIn = false;
    navigator->LoadAndNavigateToScreen(request, true);
    RunSeconds(1);
    const Ref<ScreenB> b = request->ResultConcrete<ScreenB>();
    ASSERT_TRUE(b);
    EXPECT_EQ(alphaOf(*b), 0) << "loaded, not shown";
    // No frame runs between this call and the check, so the alpha must jump to 1 inside the
    // navigation itself.
    navigator->NavigateToScreen(b.Get(), true);
    EXPECT_EQ(alphaOf(*b), 1);
}

TEST_F(ScreenBaseTest, ALoadedScreenThatFadesInDoesSoEvenWhenNotShown) {
    open<ScreenA>();
    auto request = ScreenNavigationRequest::For<ScreenB>();
    // Same steps as the test before, but with `FadeIn` left on: the fade follows from loading, and
    // A being current does not hold it back.
    request->LoadOnly = true;
    navigator->LoadAndNavigateToScreen(request, true);
    RunSeconds(1);
    EXPECT_EQ(alphaOf(*request->ResultConcrete<ScreenB>()), 1);
}

TEST_F(ScreenBaseTest, ACoveredScreenFadesOutAndComesBackFromWhereItWas) {
    const auto [a, b] = coveredPair();
    RunSeconds(0.25);
    // Kept so that the way back can be compared with it. The check after going back runs in the
    // same frame, so exact equality shows that the fade-in resumes here and does not restart from
    // 0.
    const float partWay = alphaOf(*a);
    ASSERT_GT(partWay, 0);
    ASSERT_LT(partWay, 1);
    navigator->TryNavigateBack();
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::FadeIn);
    EXPECT_EQ(alphaOf(*a), partWay);
    RunSeconds(1);
    EXPECT_EQ(alphaOf(*a), 1);
    EXPECT_TRUE(a->GetGameObject().IsActiveSelf());
    // A `Ref` turns false once its object is destroyed, so the popped screen is tested through the
    // handle taken earlier.
    EXPECT_FALSE(b) << "popped, faded and destroyed";
}

TEST_F(ScreenBaseTest, AFadeOutThatEndsOnACurrentScreenLeavesItShown) {
    const auto [a, b] = coveredPair();
    // Cleared only after A has faded in, so it affects just the return. Going back then has no
    // fade-in with which to replace the running fade-out.
    a->FadeIn = false;
    RunSeconds(0.2);
    navigator->TryNavigateBack();
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::FadeOut) << "without a fade-in the fade-out goes on";
    RunSeconds(1);
    // A fade-out normally ends with the screen hidden. Since A is current again by then, its end
    // must leave the object active and the alpha at 1.
    EXPECT_TRUE(a->GetGameObject().IsActiveSelf());
    EXPECT_EQ(alphaOf(*a), 1);
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::None);
}

TEST_F(ScreenBaseTest, AScreenThatKeepsOthersActiveLeavesTheOneBeneathShown) {
    // Set on the template, so that the B opened by `coveredPair` carries it from its first frame,
    // before A could begin to fade.
    addScene<ScreenB>("b_scene")->SetKeepOtherScreensActive(true);
    const auto [a, b] = coveredPair();
    RunSeconds(1);
    EXPECT_TRUE(a->GetGameObject().IsActiveSelf());
    EXPECT_EQ(alphaOf(*a), 1);
    // A stays visible beneath B, yet its canvas group no longer takes interaction.
    EXPECT_FALSE(a->GetComponent<CanvasGroup>()->Interactable);
}

TEST_F(ScreenBaseTest, AScreenPoppedWithoutFadeOutEndsAtOnceOrStaysInMemory) {
    const auto [a, b] = coveredPair();
    b->FadeOut = false;
    navigator->TryNavigateBack();
    RunFrames(1);
    EXPECT_FALSE(b);

    const Ref<ScreenC> c = open<ScreenC>();
    c->FadeOut = false;
    // Without a fade-out a popped screen ends at once: B above was destroyed, while this flag has
    // C deactivated and still found by the navigator.
    c->KeepInMemory = true;
    navigator->TryNavigateBack();
    EXPECT_FALSE(c->GetGameObject().IsActiveSelf());
    EXPECT_EQ(navigator->GetLoadedScreen<ScreenC>(), c);
}

TEST_F(ScreenBaseTest, TheAlphaIsClampedAndAppliedOnlyWhenItChanges) {
    const Ref<ScreenA> a = open<ScreenA>();
    // Lets the fade finish first, as a running fade would write the alpha too.
    RunSeconds(1);
    a->SetCanvasGroupAlpha(3);
    EXPECT_EQ(a->GetCanvasGroupAlpha(), 1);
    // Written past the screen, whose own value stays 1. Setting 1 again is then no change and
    // leaves the 0.3 in place, while -1 is clamped to 0, differs from 1 and is applied.
    a->GetComponent<CanvasGroup>()->Alpha = 0.3f;
    a->SetCanvasGroupAlpha(1);
    EXPECT_EQ(alphaOf(*a), 0.3f) << "unchanged, so not applied";
    a->SetCanvasGroupAlpha(-1);
    EXPECT_EQ(alphaOf(*a), 0);
}

TEST_F(ScreenBaseTest, TheTimeSinceEnabledStandsStillWhilePaused) {
    const Ref<ScreenA> a = open<ScreenA>();
    RunSeconds(0.5);
    const double enabledFor = a->GetTimeSinceLastEnabled();
    Time::SetScale(0);
    // A real second passes but the game clock does not move, so the value may differ by one frame
    // at most.
    RunSeconds(1);
    EXPECT_NEAR(a->GetTimeSinceLastEnabled(), enabledFor, TestFrameSeconds);
}

TEST_F(ScreenBaseTest, OnlyTheCurrentScreenMayGoBack) {
    const auto [a, b] = coveredPair();
    const ExpectedError refused("a_scene (ScreenA): Only current panel b_scene (ScreenB) can navigate back");
    // A is covered by B, so the call is refused with the expected error and both screens stay on
    // the stack.
    a->NavigateBack();
    EXPECT_EQ(stack().size(), 2u);
}

TEST_F(ScreenBaseTest, WithoutANavigatorAScreenRunsItsHooksAlone) {
    // Destroyed immediately, so that the navigator is already gone when the new screen awakes
    // below.
    DestroyImmediate(&navigator->GetGameObject());
    std::vector<std::string> warnings;
    // The sink holds a reference to the local `warnings`, so the outer sink must be restored
    // before the test returns.
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
    });
    const Ref<ScreenA> a = GameObject::Create("alone")->AddComponent<ScreenA>();
    RunSeconds(1);
    Log::SetSink(outer);
    EXPECT_EQ(warnings, std::vector<std::string>{"Missing UIControllerMain instance"});
    // `refresh` comes twice, once after enabling and once after `start`. No "current" hook
    // appears, since it takes a navigator to make a screen current.
    EXPECT_EQ(takeHooks(), (std::vector<std::string>{"alone: awake", "alone: enable", "alone: refresh", "alone: start",
                                                     "alone: refresh"}));
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::FadeIn) << "no fade runs without a navigator";
}

TEST_F(ScreenBaseTest, AReactivatedScreenRefreshesBeforeItIsMadeCurrent) {
    open<ScreenA>();
    auto request = ScreenNavigationRequest::For<ScreenB>();
    request->LoadOnly = true;
    navigator->LoadAndNavigateToScreen(request, true);
    RunFrames(1);
    const Ref<ScreenB> b = request->ResultConcrete<ScreenB>();
    b->GetGameObject().SetActive(false);
    // Drops the hooks of loading both screens, leaving just those of the reactivation.
    takeHooks();
    // B is found loaded but inactive, so it is enabled and refreshed first; only then is A told
    // that it is no longer current, and B that it is. All of it happens within this call.
    navigator->NavigateToScreen(ScreenNavigationRequest::For<ScreenB>(), true);
    EXPECT_EQ(takeHooks(), (std::vector<std::string>{"b_scene: enable", "b_scene: refresh", "a_scene: not current",
                                                     "b_scene: current"}));
}

// The comms dialog as the game knows it: requests for the game's interface find it.
TEST_F(ScreenBaseTest, AnEngineScreenIsFoundByTheGamesInterfaceOfIt) {
    const Ref<DialogControllerUI> dialog = GameObject::Create("dialog")->AddComponent<DialogControllerUI>();
    // The type a screen reports is the one that requests are matched with, here the interface and
    // not the UI class.
    EXPECT_EQ(dialog->GetScreenType(), std::type_index(typeid(DialogController)));
    const Ref<DialogController> found = navigator->GetLoadedScreen<DialogController>();
    ASSERT_TRUE(found);
    EXPECT_EQ(&found->GetScreenObject(), &dialog->GetGameObject());
    EXPECT_FALSE(dialog->GetEng()) << "no game is running";
    EXPECT_FALSE(dialog->GetDockUI());

    // With no interface given, the screen reports its own class.
    const Ref<EngineScreenUI<>> plain = GameObject::Create("plain")->AddComponent<EngineScreenUI<>>();
    EXPECT_EQ(plain->GetScreenType(), std::type_index(typeid(EngineScreenUI<>)));
}

} // namespace
} // namespace gatewake
