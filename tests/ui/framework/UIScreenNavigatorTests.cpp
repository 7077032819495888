/*
 * Drives a screen navigator through requests, its stack, the back key and the end of its screens,
 * and checks what each step does to the stack, the events and the hooks that the screens record. A
 * request is usually answered some frames after it is made, so the tests run frames between asking
 * and checking. Events gather in the fixture's list and hooks are drained by takeHooks, so a test
 * that cares about one step empties both just before it. Covered and left screens fade before they
 * go, which is why many tests let a second pass before they look again.
 */
#include "ui/framework/ScreenFixture.h"

#include "platform/scene/Lifetime.h"

#include <stdexcept>
#include <typeinfo>

namespace gatewake {
namespace {

class UIScreenNavigatorTest : public ScreenFixture {
protected:
    /// Notes every raise of the three events, as "event: scene".
    void SetUp() override {
        // The base set-up has to come first, as the subscriptions below already dereference the
        // inherited navigator.
        ScreenFixture::SetUp();
        // Builds one handler for each event. The label is captured as a bare pointer, which holds
        // for the string literals passed below but would dangle for the buffer of a temporary
        // string.
        const auto note = [this](const char* event) {
            return [this, event](UIScreenNavigator&, ScreenBase& screen) {
                events.push_back(std::string(event) + ": " + screen.GetObjectName());
            };
        };
        navigator->ScreenRegistered.Subscribe(*navigator, note("registered"));
        navigator->ScreenNavigated.Subscribe(*navigator, note("navigated"));
        navigator->NavigatedBack.Subscribe(*navigator, note("back"));
    }

    /// A, B and C pushed in turn, with the fades over.
    void stackThree() {
        open<ScreenA>();
        open<ScreenB>();
        open<ScreenC>();
        // A second outlasts the fades, so a test starts with nothing half faded. Both records are
        // emptied afterwards, so that they hold only what the test itself causes.
        RunSeconds(1);
        takeHooks();
        events.clear();
    }

    // Shared by all three handlers, so its order is also the order in which different events were
    // raised.
    std::vector<std::string> events;
};

TEST_F(UIScreenNavigatorTest, ALoadedScreenAnswersItsRequestAndBecomesTheRoot) {
    const Ref<ScreenA> a = open<ScreenA>();
    ASSERT_TRUE(a);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_EQ(navigator->GetLoadedScreen<ScreenA>(), a);
    // The navigated event comes ahead of the registered one, so a handler of the first cannot
    // count on the second having been raised.
    EXPECT_EQ(events, (std::vector<std::string>{"navigated: a_scene", "registered: a_scene"}));
    // The screen is made current between its awake and its enable, and is refreshed twice: once
    // after enable and once after start.
    EXPECT_EQ(takeHooks(), (std::vector<std::string>{"a_scene: awake", "a_scene: current", "a_scene: enable",
                                                     "a_scene: refresh", "a_scene: start", "a_scene: refresh"}));
    EXPECT_FALSE(isBackButtonShown());
}

TEST_F(UIScreenNavigatorTest, ARegisteredScreenIsReusedWithoutALoad) {
    open<ScreenA>();
    auto preload = ScreenNavigationRequest::For<ScreenB>();
    // LoadOnly has the screen loaded and registered but not pushed, so the stack still holds just
    // the first screen afterwards.
    preload->LoadOnly = true;
    navigator->LoadAndNavigateToScreen(preload, true);
    RunFrames(1);
    const Ref<ScreenB> b = preload->ResultConcrete<ScreenB>();
    ASSERT_TRUE(b);
    EXPECT_EQ(stack().size(), 1u) << "loaded only";
    // Switched off by hand, so that the check below can show that navigating to a registered
    // screen switches its object on again.
    b->GetGameObject().SetActive(false);

    const auto request = ScreenNavigationRequest::For<ScreenB>();
    // Counted before the navigation: a scene loaded for it would add a root by the end of the next
    // frame.
    const std::size_t roots = Scenes::GetRoots().size();
    navigator->NavigateToScreen(request, true);
    // Read before any frame runs, so the answer has to come from within NavigateToScreen itself.
    EXPECT_EQ(request->ResultConcrete<ScreenB>(), b) << "answered at once";
    EXPECT_TRUE(b->GetGameObject().IsActiveSelf());
    EXPECT_EQ(navigator->GetCurrentScreen(), b);
    RunFrames(1);
    EXPECT_EQ(Scenes::GetRoots().size(), roots) << "no scene was loaded";
}

TEST_F(UIScreenNavigatorTest, TwoEarlyRequestsLoadTwoScreensAnsweredOldestFirst) {
    const auto older = ScreenNavigationRequest::For<ScreenA>();
    const auto newer = ScreenNavigationRequest::For<ScreenA>();
    navigator->NavigateToScreen(older, true);
    // Neither request has a screen to reuse yet, so each starts a load of its own. The older one
    // gets the first screen, which therefore lies at the bottom of the stack.
    navigator->NavigateToScreen(newer, true);
    RunFrames(1);
    ASSERT_TRUE(older->ScreenResult);
    ASSERT_TRUE(newer->ScreenResult);
    EXPECT_NE(older->ScreenResult, newer->ScreenResult);
    EXPECT_EQ(stack(),
              (std::vector<Ref<ScreenBase>>{older->ResultConcrete<ScreenBase>(), newer->ResultConcrete<ScreenBase>()}));
}

TEST_F(UIScreenNavigatorTest, TheSameRequestTwiceIsRefused) {
    const auto request = ScreenNavigationRequest::For<ScreenA>();
    navigator->LoadAndNavigateToScreen(request, true);
    {
        // The block confines the expected error to the second call; the first has to pass without
        // one.
        const ExpectedError refused("Already loading screen request");
        navigator->LoadAndNavigateToScreen(request, true);
    }
    RunFrames(1);
    EXPECT_EQ(navigator->GetLoadedScreens().size(), 1u);
    // The refusal must not mark the request as failed, because the same object is still waiting
    // for its first load.
    EXPECT_FALSE(request->HasFailed);
}

TEST_F(UIScreenNavigatorTest, AClassWithoutASceneFailsButStaysPending) {
    const auto request = ScreenNavigationRequest::For<DerivedScreenA>();
    {
        const ExpectedError missing("Couldn't get scene name for screen of type: DerivedScreenA");
        navigator->NavigateToScreen(request, true);
    }
    // The failure shows at once, with no frame run, since it is the look-up of the scene's name
    // that fails and no load begins.
    EXPECT_TRUE(request->HasFailed);

    // A screen of that class that turns up later still answers it.
    const Ref<GameObject> object = GameObject::Create("late");
    // Adding the component is enough: the request is answered before AddComponent returns, even
    // though HasFailed is already set.
    const Ref<DerivedScreenA> late = object->AddComponent<DerivedScreenA>();
    EXPECT_EQ(request->ResultConcrete<DerivedScreenA>(), late);
}

TEST_F(UIScreenNavigatorTest, ASceneThatDoesNotLoadFailsItsRequest) {
    // With a name in the mapping the look-up succeeds, so this request fails later, when the scene
    // itself cannot be loaded.
    navigator->GetScreenNameMapping().Add(typeid(DerivedScreenA), "missing_scene");
    const auto request = ScreenNavigationRequest::For<DerivedScreenA>();
    navigator->NavigateToScreen(request, true);
    // Set up only after the call, because the error is raised while the frames run and not by
    // NavigateToScreen.
    const ExpectedError missing("There is no scene named missing_scene");
    RunFrames(2);
    EXPECT_TRUE(request->HasFailed);
    EXPECT_FALSE(request->ScreenResult);
}

// As the cinematic's scene did while it held a plain component: the engine waited on it for ever.
TEST_F(UIScreenNavigatorTest, ASceneWithoutAScreenOfTheClassFailsItsRequest) {
    // Points the class at a scene that holds a ScreenB. The load works, but nothing in it can
    // answer the request.
    navigator->GetScreenNameMapping().Add(typeid(DerivedScreenA), "b_scene");
    const auto request = ScreenNavigationRequest::For<DerivedScreenA>();
    request->LoadOnly = true;
    const ExpectedError missing("Scene b_scene has no screen of type DerivedScreenA");
    navigator->LoadAndNavigateToScreen(request, true);
    RunFrames(2);
    EXPECT_TRUE(request->HasFailed);
    EXPECT_FALSE(request->ScreenResult);
    EXPECT_TRUE(navigator->GetLoadedScreen<ScreenB>()) << "the scene itself loaded";
}

TEST_F(UIScreenNavigatorTest, ARequestThatMayBeIgnoredIsWhileOneOfItsClassIsPending) {
    const auto first = ScreenNavigationRequest::For<ScreenA>();
    const auto second = ScreenNavigationRequest::For<ScreenA>();
    // Only the second request carries the flag; it is dropped because the first, of the same
    // class, is still pending.
    second->IgnoreIfExistingRequest = true;
    navigator->LoadAndNavigateToScreen(first, true);
    navigator->LoadAndNavigateToScreen(second, true);
    RunFrames(1);
    // An ignored request reports itself as failed, so its owner does not wait for a screen. That
    // differs from passing the same request twice, where the flag stays clear.
    EXPECT_TRUE(second->HasFailed);
    EXPECT_EQ(navigator->GetLoadedScreens().size(), 1u);
}

TEST_F(UIScreenNavigatorTest, ClassesCompareExactly) {
    const Ref<DerivedScreenA> derived = GameObject::Create("derived")->AddComponent<DerivedScreenA>();
    // Looking up ScreenA passes over the loaded DerivedScreenA, so the open below has to load a
    // screen of its own.
    EXPECT_FALSE(navigator->GetLoadedScreen<ScreenA>());
    const Ref<ScreenA> a = open<ScreenA>();
    EXPECT_NE(Ref<ScreenBase>(a), Ref<ScreenBase>(derived));
    EXPECT_EQ(navigator->GetLoadedScreen<DerivedScreenA>(), derived);

    const auto request = ScreenNavigationRequest::For<ScreenB>();
    EXPECT_FALSE(request->ResultConcrete<ScreenB>()) << "none stays none";
    // Puts a screen of the wrong class in by hand. An empty result comes back as an empty
    // reference, but a mismatch throws, so the two cases can be told apart.
    request->ScreenResult = Ref<Object>(a);
    EXPECT_THROW(request->ResultConcrete<ScreenB>(), std::bad_cast);
}

TEST_F(UIScreenNavigatorTest, ACoveredScreenIsLockedFadedAndThenDeactivated) {
    const Ref<ScreenA> a = open<ScreenA>();
    RunSeconds(1);
    takeHooks();
    const Ref<ScreenB> b = open<ScreenB>();
    // The covered screen hears that it is no longer current before the new one hears that it is,
    // and both come after the new screen's awake.
    EXPECT_EQ(takeHooks(),
              (std::vector<std::string>{"b_scene: awake", "a_scene: not current", "b_scene: current", "b_scene: enable",
                                        "b_scene: refresh", "b_scene: start", "b_scene: refresh"}));
    // Locking is immediate while deactivation waits for the fade: the object stays active until
    // the second below has passed.
    EXPECT_FALSE(a->GetComponent<CanvasGroup>()->Interactable);
    EXPECT_EQ(a->GetFadingState(), ScreenFadeState::FadeOut);
    EXPECT_TRUE(isBackButtonShown());
    RunSeconds(1);
    EXPECT_FALSE(a->GetGameObject().IsActiveSelf());
    EXPECT_EQ(stack(), (std::vector<Ref<ScreenBase>>{a, b}));
}

TEST_F(UIScreenNavigatorTest, AScreenNotKeptInTheStackLeavesItWhenCovered) {
    const Ref<ScreenA> a = open<ScreenA>();
    const Ref<ScreenB> b = open<ScreenB>();
    // Changed after the screen was pushed, so the flag counts at the moment of covering and not at
    // the moment of opening.
    b->KeepInNavigationStack = false;
    takeHooks();
    const Ref<ScreenC> c = open<ScreenC>();
    EXPECT_EQ(stack(), (std::vector<Ref<ScreenBase>>{a, c}));
    // The stack goes from A, B to A, C. Taking B out tells C that it is current again, and this
    // comes before C's ordinary notice.
    const std::vector<std::string> hooksOfC = {"c_scene: current again", "c_scene: current"};
    std::vector<std::string> seen;
    for (const std::string& hook : takeHooks())
        if (hook.starts_with("c_scene: current"))
            seen.push_back(hook);
    EXPECT_EQ(seen, hooksOfC);
    // B left the stack at once, but its object lives on to fade out. Only after that does the
    // reference test as empty.
    RunSeconds(1);
    EXPECT_FALSE(b);
}

// A screen that has stopped being current fades out over the next, and takes no presses meanwhile: a second tap of
// its buttons would act on a screen that the player has left.
TEST_F(UIScreenNavigatorTest, AScreenLeftTakesNoPressesWhileItFadesOut) {
    const Ref<ScreenA> a = open<ScreenA>();
    const Ref<ScreenB> b = open<ScreenB>();
    RunSeconds(1);
    // The first way to leave a screen: going back past it. B is locked in the same call that
    // starts its fade, and A can be pressed again straight away.
    navigator->NavigateBackTo(*a);
    EXPECT_EQ(b->GetFadingState(), ScreenFadeState::FadeOut);
    EXPECT_FALSE(b->GetComponent<CanvasGroup>()->Interactable);
    EXPECT_TRUE(a->GetComponent<CanvasGroup>()->Interactable);

    RunSeconds(1);
    // The second way to leave: being covered while not kept in the stack. The same lock is
    // expected as after going back.
    const Ref<ScreenC> notKept = open<ScreenC>();
    notKept->KeepInNavigationStack = false;
    RunSeconds(1);
    open<ScreenB>();
    EXPECT_EQ(notKept->GetFadingState(), ScreenFadeState::FadeOut);
    EXPECT_FALSE(notKept->GetComponent<CanvasGroup>()->Interactable);
}

TEST_F(UIScreenNavigatorTest, NavigatingToAScreenInTheStackGoesBackToIt) {
    stackThree();
    const Ref<ScreenBase> a = stack()[0];
    // A already lies at the bottom, so the stack is unwound to it instead of getting a second
    // entry. B and C both go, yet a single back event is raised.
    navigator->NavigateToScreen(a.Get(), true);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_EQ(events, std::vector<std::string>{"back: a_scene"});

    events.clear();
    navigator->NavigateToScreen(a.Get(), true);
    EXPECT_TRUE(events.empty()) << "the current screen is only reactivated";
    navigator->NavigateBackTo(*a);
    EXPECT_EQ(events, std::vector<std::string>{"back: a_scene"}) << "going back to the current screen still tells";

    // Exists as a screen but was never pushed. Going back to it reports an error and leaves the
    // stack as it was.
    const Ref<ScreenB> loose = GameObject::Create("loose")->AddComponent<ScreenB>();
    const ExpectedError notThere("Cannot navigate to screen loose (ScreenB). Has not been navigated to");
    navigator->NavigateBackTo(*loose);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
}

TEST_F(UIScreenNavigatorTest, RemovingFromTheMiddleTellsTheCurrentScreenAgain) {
    stackThree();
    // Index 0 is the root, so 1 takes out B and leaves A, C. C was on top all along and is told
    // again all the same.
    navigator->RemoveFromNavigationStack(1);
    EXPECT_EQ(stack().size(), 2u);
    const std::vector<std::string> seen = takeHooks();
    EXPECT_NE(std::ranges::find(seen, "c_scene: current again"), seen.end());
    // With two screens left, 2 is the first index past the top and -1 lies below the root. Both
    // throw and are not clamped.
    EXPECT_THROW(navigator->RemoveFromNavigationStack(2), std::out_of_range);
    EXPECT_THROW(navigator->RemoveFromNavigationStack(-1), std::out_of_range);
}

TEST_F(UIScreenNavigatorTest, ClearingTheStackMakesEachScreenCurrentOnTheWayDown) {
    stackThree();
    navigator->ClearNavigationStack();
    EXPECT_TRUE(stack().empty());
    std::vector<std::string> again;
    for (const std::string& hook : takeHooks())
        if (hook.ends_with("current again"))
            again.push_back(hook);
    // Three removals give two notices: C's departure makes B current, B's makes A current, and
    // after A nobody is left to tell.
    EXPECT_EQ(again, (std::vector<std::string>{"b_scene: current again", "a_scene: current again"}));
    EXPECT_THROW(navigator->RemoveTopFromNavigationStack(), std::out_of_range);
}

// Ending a screen waits for the frame's end, so the screens that RemoveAllInStack has just ended are still whole when
// it tells them that they left the stack, and asking for their end again changes nothing.
TEST_F(UIScreenNavigatorTest, RemovingAllEndsTheScreensAtTheFramesEndWithoutFades) {
    stackThree();
    const Ref<ScreenBase> a = stack()[0];
    const Ref<ScreenBase> b = stack()[1];
    const Ref<ScreenBase> c = stack()[2];
    // Gives each screen its own way out: A goes by the defaults, B is only deactivated because it
    // is kept in memory, and C has its fade turned off.
    b->KeepInMemory = true;
    c->FadeOut = false;

    // A null screen means that none is to be kept.
    navigator->RemoveAllInStack(static_cast<ScreenBase*>(nullptr));
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(isBackButtonShown());
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(a && c) << "still whole until the frame ends";
    EXPECT_TRUE(a->IsDoomed());
    EXPECT_FALSE(navigator->GetLoadedScreen<ScreenA>()) << "a screen about to end is not handed out";
    EXPECT_FALSE(b->GetGameObject().IsActiveSelf());

    RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    ASSERT_TRUE(b);
    EXPECT_EQ(navigator->GetLoadedScreens(), std::vector<Ref<ScreenBase>>{b});
    const std::vector<std::string> seen = takeHooks();
    // Exactly one each: the end of a screen may be asked for twice, but its destroy hook must run
    // once.
    EXPECT_EQ(std::ranges::count(seen, "a_scene: destroy"), 1);
    EXPECT_EQ(std::ranges::count(seen, "c_scene: destroy"), 1);

    // The next screen to start finds the stack empty and becomes its root.
    const Ref<ScreenA> fresh = open<ScreenA>();
    EXPECT_EQ(navigator->GetRootScreen(), fresh);
}

TEST_F(UIScreenNavigatorTest, RemovingAllButOneLeavesItCurrent) {
    stackThree();
    const Ref<ScreenBase> b = stack()[1];
    // B lies in the middle, so screens both above and below it have to go: A, B, C becomes B
    // alone.
    navigator->NavigateToRootScreen(b.Get());
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{b});
    EXPECT_TRUE(b->IsCurrentScreen());
    EXPECT_TRUE(events.empty()) << "already current, so nothing was pushed";
}

TEST_F(UIScreenNavigatorTest, ARootSceneReplacesTheStack) {
    stackThree();
    const auto request = ScreenNavigationRequest::For<DerivedScreenA>();
    // Added after the request was made but before it is used, which works because the scene's name
    // is looked up on navigating.
    addScene<DerivedScreenA>("derived_scene");
    navigator->NavigateToRootScene(request, true);
    // The old stack is emptied within the call, before the new screen exists, so code that runs in
    // between finds no current screen.
    EXPECT_TRUE(stack().empty());
    RunFrames(1);
    ASSERT_TRUE(request->ScreenResult);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{request->ResultConcrete<ScreenBase>()});
}

// As a message box, loaded early, closes over a screen that stays shown beneath it: the screen, stepped after the box
// in the same frame and current by then, must not take the same press.
TEST_F(UIScreenNavigatorTest, OnePressOfTheBackKeyGoesBackOnce) {
    const Ref<ScreenA> a = open<ScreenA>();
    addScene<ScreenB>("b_scene")->SetKeepOtherScreensActive(true);
    auto preload = ScreenNavigationRequest::For<ScreenB>();
    // The box is loaded before the screen that will lie beneath it, because that order is what
    // gets it stepped first in a frame.
    preload->LoadOnly = true;
    navigator->LoadAndNavigateToScreen(preload, true);
    RunFrames(1);
    const Ref<ScreenB> box = preload->ResultConcrete<ScreenB>();
    const Ref<ScreenC> beneath = open<ScreenC>();
    // The back key is ignored during a fade. Without a fade-in, nothing but the rule of one press
    // can stop this screen from going back as well.
    beneath->FadeIn = false;
    navigator->NavigateToScreen(box.Get(), true);
    RunSeconds(1);

    pressBack();
    // A press taken twice would leave A alone.
    EXPECT_EQ(stack(), (std::vector<Ref<ScreenBase>>{a, beneath}));
}

TEST_F(UIScreenNavigatorTest, TheBackKeyAsksTheRootScreenToo) {
    const Ref<ScreenA> a = open<ScreenA>();
    RunSeconds(1);
    takeHooks();
    events.clear();
    pressBack();
    // The hook runs even with a single screen in the stack, though nothing is removed and no event
    // is raised.
    EXPECT_EQ(takeHooks(), std::vector<std::string>{"a_scene: navigating back"});
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_TRUE(events.empty());
}

TEST_F(UIScreenNavigatorTest, TheBackKeyIsIgnoredWhileFadingRefusedOrCancelled) {
    stackThree();
    const Ref<RecordingScreen> c = stack()[2].As<RecordingScreen>();

    c->AllowBack = false;
    pressBack();
    c->AllowBack = true;

    bool cancel = true;
    // The flag is captured by reference, so clearing it later lifts the cancellation while the
    // subscription stays in place.
    c->NavigatingBack.Subscribe(*c, [&cancel](ScreenBase&, bool& cancelled) { cancelled = cancel; });
    pressBack();
    EXPECT_EQ(stack().size(), 3u);
    EXPECT_TRUE(isBackButtonShown());

    cancel = false;
    // Called by hand to start C's fade-in afresh. Nothing else refuses by now, so the fade alone
    // has to block the press; a second later the same press goes through.
    c->OnMadeCurrentScreen(false);
    pressBack();
    EXPECT_EQ(stack().size(), 3u) << "still fading in";
    RunSeconds(1);
    pressBack();
    EXPECT_EQ(stack().size(), 2u);
}

TEST_F(UIScreenNavigatorTest, TheBackButtonShowsOnlyWithSomewhereToGoBack) {
    const Ref<ScreenA> a = open<ScreenA>();
    EXPECT_FALSE(isBackButtonShown());
    const Ref<ScreenB> b = open<ScreenB>();
    EXPECT_TRUE(isBackButtonShown());
    b->ShowDefaultBackButton = false;
    // Changing the flag does not touch the button by itself; a frame has to run before it is
    // hidden.
    RunFrames(1);
    EXPECT_FALSE(isBackButtonShown());
    // Allowed again before going back, so that the button can be hidden afterwards only because A
    // is the last screen left.
    b->ShowDefaultBackButton = true;
    navigator->TryNavigateBackWithSounds();
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_FALSE(isBackButtonShown());
}

TEST_F(UIScreenNavigatorTest, ADestroyedScreenLeavesTheListsQuietly) {
    stackThree();
    const Ref<ScreenBase> c = stack()[2];
    // Ends the object behind the navigator's back. Both lists shrink within the call, and no back
    // event is raised, as nobody navigated.
    DestroyImmediate(&c->GetGameObject());
    EXPECT_EQ(stack().size(), 2u);
    EXPECT_EQ(navigator->GetLoadedScreens().size(), 2u);
    EXPECT_TRUE(events.empty());
    RunFrames(1);
    EXPECT_TRUE(isBackButtonShown()) << "the next frame's refresh looks at the new top";
}

TEST_F(UIScreenNavigatorTest, TheTimeSinceAScreenChangeRunsOnTheRealClock) {
    open<ScreenA>();
    // Scale 0 halts the game clock, so a count taken from it would stay near 0 and not reach 1.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(navigator->GetRealTimeSinceLastScreenChange(), 1, 2 * TestFrameSeconds);
}

TEST_F(UIScreenNavigatorTest, TheInstanceIsTheLiveNavigator) {
    EXPECT_EQ(UIScreenNavigator::GetInstance(), navigator);
    // Once the navigator is gone, GetInstance has to give an empty reference and not the ended
    // object.
    DestroyImmediate(&navigator->GetGameObject());
    EXPECT_FALSE(UIScreenNavigator::GetInstance());
}

TEST_F(UIScreenNavigatorTest, ASceneUnloadsByNameAFrameLater) {
    open<ScreenA>();
    // Starting the routine must not unload at once: the screen is still registered on the next
    // line, and leaves both the list and the stack within two frames.
    navigator->StartRoutine(navigator->UnloadSceneRoutine("a_scene"));
    EXPECT_TRUE(navigator->GetLoadedScreen<ScreenA>());
    RunFrames(2);
    EXPECT_FALSE(navigator->GetLoadedScreen<ScreenA>());
    EXPECT_TRUE(stack().empty());
}

} // namespace
} // namespace gatewake
