/*
 * Requests wait in `navigationRequests` until `RegisterScreen` meets a screen of the requested
 * class, fills in `ScreenResult` and, unless the request only loads, makes that screen current.
 * The last entry of `navigationStack` is the current screen, and the methods that push or remove
 * entries call the screens' hooks, stamp the change time and refresh the back button. Hooks and
 * events run in the middle of these methods and may call the navigator again. That is why the code
 * changes its lists before it calls out, holds a `Ref` to each screen it still needs, and checks
 * the stack again afterwards.
 */
#include "ui/framework/UIScreenNavigator.h"

#include "game/engine/interface/EngineScreen.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/ScreenNavigatorExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(UIScreenNavigator);

const StaticReset UIScreenNavigator::staticReset{[] { instance = nullptr; }};

namespace {

/// Every message of the navigator names it, so that a fault in a screen's scene can be told from one in the root's.
template <class... Args>
void logError(const Component& context, std::string_view pattern, const Args&... arguments) {
    // The finished text goes in as an argument, not as the pattern, so braces in a scene or type
    // name are not read as placeholders.
    Log::Error("{0} ({1})", Format(pattern, arguments...), context.GetGameObject().GetPath());
}

template <class... Args>
void logDevelopment(const Component& context, std::string_view pattern, const Args&... arguments) {
    // Formatting is skipped while message logging is off, but callers still evaluate the
    // arguments.
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format(pattern, arguments...), &context.GetGameObject(), -1);
}

// Position of this very object in the list, or -1, which the callers test for or pass on as an
// invalid index.
int indexIn(const std::vector<Ref<ScreenBase>>& screens, const ScreenBase& screen) {
    const auto found = std::ranges::find_if(screens, [&](const Ref<ScreenBase>& entry) { return entry == &screen; });
    return found == screens.end() ? -1 : static_cast<int>(found - screens.begin());
}

bool contains(const std::vector<Ref<ScreenBase>>& screens, const ScreenBase& screen) {
    return indexIn(screens, screen) >= 0;
}

// Null for a null argument and for an engine screen that is no `ScreenBase`. `NavigateToScreen`
// reports such a null, while `RemoveAllInStack` takes it as no exclusion and empties the stack.
ScreenBase* asScreen(EngineScreen* screen) {
    return dynamic_cast<ScreenBase*>(screen);
}

/// Settles a request whose scene could not be loaded, or whose scene holds no screen of its class, so that whoever
/// waits on it stops waiting. It stays pending: a screen of its class may still register.
Routine failWhenNotLoaded(UIScreenNavigator& navigator, UIScreenNavigator::Request request,
                          std::shared_ptr<const SceneLoad> load, std::string sceneName) {
    // The routine holds its own copies of the request and the load, so both last through the wait
    // even if the caller drops them.
    co_await WaitUntil([load] { return load->isDone; });
    // A missing root means that the scene did not load. With a root, an empty `ScreenResult` means
    // that no screen of the class has answered this request through `RegisterScreen`.
    if (!load->root) {
        request->HasFailed = true;
    } else if (!request->ScreenResult) {
        logError(navigator, "Scene {0} has no screen of type {1}", sceneName, TypeName(request->ScreenType));
        request->HasFailed = true;
    }
}

} // namespace

void UIScreenNavigator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("BackButton", BackButton, Optional);
    fields("ScreenAlphaChangeRate", ScreenAlphaChangeRate);
    fields("ScreenFadeDelay", ScreenFadeDelay);
    fields.Operation("TryNavigateBack", [this] { TryNavigateBack(); });
    fields.Operation("TryNavigateBackWithSounds", [this] { TryNavigateBackWithSounds(); });
}

void UIScreenNavigator::Awake() {
    instance = this;
    RefreshBackButtonVisibility();
}

void UIScreenNavigator::Update() {
    // Visibility also depends on the current screen's own state, which can change without a change
    // of the stack, so it is checked every frame.
    RefreshBackButtonVisibility();
}

void UIScreenNavigator::OnDestroy() {
    // A newer navigator may have taken the place in its `Awake` already, and the end of the older
    // one must not clear it.
    if (instance == this)
        instance = nullptr;
}

Ref<ScreenBase> UIScreenNavigator::GetCurrentScreen() const {
    return navigationStack.empty() ? nullptr : navigationStack.back();
}

Ref<ScreenBase> UIScreenNavigator::GetRootScreen() const {
    return navigationStack.empty() ? nullptr : navigationStack.front();
}

double UIScreenNavigator::GetRealTimeSinceLastScreenChange() const {
    // Before the first change the stored time is 0, so this returns the whole reading of the real
    // clock.
    return Time::RealNow() - lastScreenChangeRealTime;
}

// ---- Lookup ----

std::optional<std::string> UIScreenNavigator::GetSceneName(std::type_index screenType) const {
    if (const std::string* name = screenNameMapping.Find(screenType))
        return *name;
    return std::nullopt;
}

Ref<Object> UIScreenNavigator::GetLoadedScreen(std::type_index screenType) const {
    // A screen whose end has been asked for lasts to the end of the frame; handing it out would show a screen that is
    // about to vanish.
    for (const Ref<ScreenBase>& screen : loadedScreens)
        if (screen && !screen->IsDoomed() && screen->GetScreenType() == screenType)
            return Ref<Object>(screen);
    return nullptr;
}

Ref<ScreenBase> UIScreenNavigator::GetBackTargetScreen(const ScreenBase& screen) const {
    const int index = indexIn(navigationStack, screen);
    // The test covers both -1 (not in the stack) and 0 (the root). In a stack A, B, C, screen C
    // has index 2 and gets B, while A gets none.
    return index > 0 ? navigationStack[index - 1] : nullptr;
}

// ---- Requests and loading ----

void UIScreenNavigator::NavigateToScreen(Request request, bool loadAdditive) {
    if (!request)
        return;
    // A screen that is already registered answers the request at once, and the request never
    // enters the pending list.
    if (const Ref<ScreenBase> screen = GetLoadedScreen(request->ScreenType).As<ScreenBase>()) {
        request->ScreenResult = Ref<Object>(screen);
        NavigateToScreen(screen.Get(), true);
        return;
    }
    LoadAndNavigateToScreen(std::move(request), loadAdditive);
}

void UIScreenNavigator::LoadAndNavigateToScreen(Request request, bool loadAdditive) {
    if (!request)
        return;
    // The same request object may be pending only once. A different request for the same class
    // passes this test.
    if (std::ranges::find(navigationRequests, request) != navigationRequests.end()) {
        logError(*this, "Already loading screen request");
        return;
    }
    // With the flag set, a second request for a class fails here instead of loading the scene
    // again, and the pending one is left alone. Without it both wait, and each registering screen
    // answers one of them.
    if (request->IgnoreIfExistingRequest && std::ranges::any_of(navigationRequests, [&](const Request& pending) {
            return pending->ScreenType == request->ScreenType;
        })) {
        request->HasFailed = true;
        return;
    }
    // Recorded before the load starts, so that a screen that registers as early as during
    // `Scenes::Load` finds its request.
    navigationRequests.push_back(request);
    const std::optional<std::string> sceneName = GetSceneName(request->ScreenType);
    if (!sceneName) {
        logError(*this, "Couldn't get scene name for screen of type: {0}", TypeName(request->ScreenType));
        // It stays pending, as a screen of its class may still register; but no scene of its own will come.
        request->HasFailed = true;
        return;
    }
    const auto load = Scenes::Load(*sceneName, loadAdditive ? SceneMode::Additive : SceneMode::Alone);
    StartRoutine(failWhenNotLoaded(*this, request, load, *sceneName));
}

void UIScreenNavigator::NavigateToRootScene(Request request, bool additive) {
    if (!request)
        return;
    if (const Ref<ScreenBase> screen = GetLoadedScreen(request->ScreenType).As<ScreenBase>()) {
        request->ScreenResult = Ref<Object>(screen);
        NavigateToRootScreen(screen.Get());
        return;
    }
    // The cast picks the overload, as a bare `nullptr` fits both pointer types. The old screens go
    // before the load begins, so the stack stays empty until the new screen registers.
    RemoveAllInStack(static_cast<ScreenBase*>(nullptr));
    LoadAndNavigateToScreen(std::move(request), additive);
}

void UIScreenNavigator::RegisterScreen(ScreenBase& screen) {
    // Registration is repeated by design: `AddToNavigationStack` calls it for each screen it
    // pushes. Only the first call answers a request and raises the event.
    if (contains(loadedScreens, screen))
        return;
    logDevelopment(*this, "Registering screen {0} \"{1}\"", screen, screen.GetObjectName());
    // Listed before it is shown, because showing it leads back here through
    // `AddToNavigationStack`, and the test above must then end the recursion.
    loadedScreens.push_back(screen);

    const auto answered = std::ranges::find_if(
        navigationRequests, [&](const Request& request) { return request->ScreenType == screen.GetScreenType(); });
    if (answered != navigationRequests.end()) {
        const Request request = std::move(*answered);
        // Off the list before the screen is shown, so that its hooks may make the same request again.
        navigationRequests.erase(answered);
        // A request that only loads ends here: its result is set, and the stack stays as it is.
        request->ScreenResult = Ref<Object>(screen);
        if (!request->LoadOnly)
            NavigateToScreen(&screen, true);
    }
    // Raised last, so when a request was answered, the listeners of `ScreenNavigated` have run
    // before those of `ScreenRegistered`.
    ScreenRegistered.Raise(*this, screen);
}

// Takes the screen out of both lists without calling hooks or stamping the change time. The back
// button catches up in the next `Update`.
void UIScreenNavigator::DeregisterScreen(ScreenBase& screen) {
    if (!contains(loadedScreens, screen))
        return;
    logDevelopment(*this, "UIControllerMain: Deregistering screen: {0}", screen);
    std::erase(loadedScreens, Ref<ScreenBase>(screen));
    std::erase(navigationStack, Ref<ScreenBase>(screen));
}

Routine UIScreenNavigator::UnloadSceneRoutine(std::string sceneName) {
    co_await NextFrame();
    // A scene is recognised by the template name of its root objects, and every root with that
    // name is destroyed.
    for (const Ref<GameObject>& root : Scenes::GetRoots())
        if (root->GetTemplateName() == sceneName)
            Destroy(root);
}

Routine UIScreenNavigator::openRoutine(Request request, Opening opening, std::function<void(Object&)> setInputs) {
    if (opening == Opening::Root)
        NavigateToRootScene(request, true);
    else
        NavigateToScreen(request, true);
    // Gives a newly loaded screen one frame to register. If nothing has answered by then, the
    // routine ends and the inputs are not applied.
    co_await NextFrame();
    const Ref<Object> screen = request->ScreenResult;
    if (!screen)
        co_return;
    if (setInputs)
        setInputs(*screen);
    // The refresh follows the inputs so that the screen can draw from them.
    if (const Ref<ScreenBase> base = screen.As<ScreenBase>())
        base->Refresh();
}

// ---- Stack ----

void UIScreenNavigator::NavigateToScreen(ScreenBase* newScreen, bool navigateBackToIfInStack) {
    if (!newScreen) {
        logError(*this, "Navigate called with null argument");
        return;
    }
    const Ref<ScreenBase> screen(newScreen);
    screen->GetGameObject().SetActive(true);
    // Activation can run the screen's own code, which may end it or make it current, so both are
    // tested only afterwards.
    if (!screen || GetCurrentScreen() == screen)
        return;
    // In a stack A, B, C, going to A with the flag pops C and B and raises `NavigatedBack`, not
    // `ScreenNavigated`. Without the flag A is pushed again on top.
    if (navigateBackToIfInStack && contains(navigationStack, *screen)) {
        NavigateBackTo(*screen);
        return;
    }
    AddToNavigationStack(*screen);
    ScreenNavigated.Raise(*this, *screen);
}

void UIScreenNavigator::NavigateToScreen(EngineScreen& screen, bool navigateBackToIfInStack) {
    NavigateToScreen(asScreen(&screen), navigateBackToIfInStack);
}

void UIScreenNavigator::AddToNavigationStack(ScreenBase& screen) {
    RegisterScreen(screen);
    // Registering may have answered a request for it, which has pushed it already.
    if (GetCurrentScreen() == &screen)
        return;
    // Read before the push, since afterwards the current screen is the new one. The old screen's
    // hook therefore already sees its successor as current.
    const Ref<ScreenBase> previous = GetCurrentScreen();
    navigationStack.push_back(screen);
    if (previous)
        previous->OnNotCurrentScreen();
    // True marks a screen that was pushed; the removing methods pass false for one that is on top
    // after a removal.
    screen.OnMadeCurrentScreen(true);
    UpdateLastScreenChangeTime();
    RefreshBackButtonVisibility();
}

void UIScreenNavigator::NavigateBackTo(ScreenBase& screen) {
    const int index = indexIn(navigationStack, screen);
    if (index < 0) {
        logError(*this, "Cannot navigate to screen {0}. Has not been navigated to", screen);
        return;
    }
    // With four screens and the target at index 1, 4 - 1 - 1 = 2 are popped. Each pop makes the
    // next screen current for a moment, so the one at index 2 is told so before it goes too. A
    // target already on top pops nothing, yet the event is still raised.
    const int removals = static_cast<int>(navigationStack.size()) - index - 1;
    // A hook of a removed screen may shrink the stack further, and a pop from an empty stack
    // throws.
    for (int i = 0; i < removals && !navigationStack.empty(); ++i)
        RemoveTopFromNavigationStack();
    NavigatedBack.Raise(*this, screen);
}

void UIScreenNavigator::TryNavigateBack() {
    const Ref<ScreenBase> current = GetCurrentScreen();
    if (!current)
        return;
    // A root screen has nowhere to go back to, yet it is still asked: the HUD and the main menu answer the back key
    // there.
    TryNavigateBackTo(current->GetBackTarget().Get());
}

void UIScreenNavigator::TryNavigateBackWithSounds() {
    TryNavigateBack();
}

void UIScreenNavigator::TryNavigateBackTo(ScreenBase* backTarget) {
    const Ref<ScreenBase> target(backTarget);
    const Ref<ScreenBase> current = GetCurrentScreen();
    // The current screen is asked even when there is no target, and its refusal stops the move.
    // The target is held in a `Ref` because this hook may end it.
    if (!current || !current->OnNavigatingBack())
        return;
    if (target)
        NavigateBackTo(*target);
}

void UIScreenNavigator::NavigateToRootScreen(ScreenBase* screen) {
    const Ref<ScreenBase> root(screen);
    // If the screen was in the stack it stays there and the call below finds it current, so
    // nothing is pushed and no event is raised. A null screen leaves the stack empty.
    RemoveAllInStack(screen);
    if (root)
        NavigateToScreen(root.Get(), true);
}

void UIScreenNavigator::NavigateToRootScreen(EngineScreen* screen) {
    NavigateToRootScreen(asScreen(screen));
}

void UIScreenNavigator::RemoveAllInStack(ScreenBase* exclusion) {
    const Ref<ScreenBase> kept(exclusion);
    // The copy is needed because the stack is cut down before the removed screens are told.
    const std::vector<Ref<ScreenBase>> removed = navigationStack;
    const Ref<ScreenBase> oldCurrent = GetCurrentScreen();

    std::erase_if(navigationStack, [&](const Ref<ScreenBase>& screen) { return !kept || screen != kept; });
    // Destruction waits for the frame's end, so the screens can still be told below that they have left the stack,
    // and a second request to end one changes nothing.
    for (const Ref<ScreenBase>& screen : removed)
        if (screen && screen != kept)
            screen->DestroyOrDeactivate();

    const Ref<ScreenBase> newCurrent = GetCurrentScreen();
    // With A, B, C and B kept, C is told that it is no longer current and B that it now is. With C
    // kept, the current screen is the same before and after, so neither hook runs and the time
    // stands.
    if (newCurrent != oldCurrent) {
        if (oldCurrent)
            oldCurrent->OnNotCurrentScreen();
        if (newCurrent)
            newCurrent->OnMadeCurrentScreen(false);
        UpdateLastScreenChangeTime();
    }
    for (const Ref<ScreenBase>& screen : removed)
        if (screen && screen != kept)
            screen->OnRemovedFromNavigationStack();
    RefreshBackButtonVisibility();
}

void UIScreenNavigator::RemoveAllInStack(EngineScreen* exclusion) {
    RemoveAllInStack(asScreen(exclusion));
}

void UIScreenNavigator::RemoveFromNavigationStack(ScreenBase& screen) {
    // A screen that is not in the stack gives -1, on which the overload below throws.
    RemoveFromNavigationStack(indexIn(navigationStack, screen));
}

void UIScreenNavigator::RemoveFromNavigationStack(int index) {
    if (index < 0 || index >= static_cast<int>(navigationStack.size()))
        throw std::out_of_range("index");
    // Holds the screen through its hooks after the stack's own entry is erased.
    const Ref<ScreenBase> screen = navigationStack[index];
    const bool wasCurrent = index == static_cast<int>(navigationStack.size()) - 1;
    logDevelopment(*this, "UIControllerMain - Removing screen {0}. Is current? {1}: ", screen, wasCurrent);
    navigationStack.erase(navigationStack.begin() + index);

    if (screen) {
        if (wasCurrent) {
            screen->OnNotCurrentScreen();
            UpdateLastScreenChangeTime();
        }
        screen->OnRemovedFromNavigationStack();
    }
    // This runs for any index, so removing a screen from lower down tells the top screen again
    // although it was current all along. `OnMadeCurrentScreen` must allow for that.
    if (const Ref<ScreenBase> top = GetCurrentScreen())
        top->OnMadeCurrentScreen(false);
    RefreshBackButtonVisibility();
}

void UIScreenNavigator::RemoveTopFromNavigationStack() {
    RemoveFromNavigationStack(static_cast<int>(navigationStack.size()) - 1);
}

void UIScreenNavigator::ClearNavigationStack() {
    // The second test guards against hooks that shorten the stack meanwhile. Unlike
    // `RemoveAllInStack`, this makes each uncovered screen current in turn and does not ask the
    // screens to destroy or deactivate themselves.
    for (int i = static_cast<int>(navigationStack.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(navigationStack.size()))
            RemoveFromNavigationStack(i);
}

void UIScreenNavigator::RefreshBackButtonVisibility() {
    if (!BackButton)
        return;
    const Ref<ScreenBase> current = GetCurrentScreen();
    // A root screen never shows the button. Above it, the current screen must allow the default
    // button and either have a back target or force the button.
    const bool visible = current && navigationStack.size() > 1 && current->ShowDefaultBackButton &&
                         (current->GetBackTarget() || current->ForceShowBackButton());
    GameObject& button = BackButton->GetGameObject();
    // As this runs every frame, the object is touched only when its state has to change.
    if (button.IsActiveSelf() != visible)
        button.SetActive(visible);
}

void UIScreenNavigator::UpdateLastScreenChangeTime() {
    lastScreenChangeRealTime = Time::RealNow();
}

void UIScreenNavigator::ShowEndGameScreen() {
    ScreenNavigatorExtensions::ShowEndGameScreen(*this);
}

} // namespace gatewake
