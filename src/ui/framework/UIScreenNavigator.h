#pragma once

#include "game/engine/interface/ScreenNavigator.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace gatewake {

class Button;
class ScreenBase;
class StaticReset;

/// Turns a request for a screen class into a loaded, registered and current screen: it loads the scene mapped to
/// the class, keeps the screens that registered and the navigation stack (root first, current screen last), tells
/// each screen when it becomes or stops being current, and shows the shared back button. It stands on the UI root
/// and is the game's screen navigator.
///
/// Requests are the game's `ScreenNavigationRequest`, made with `ScreenNavigationRequest::For<T>()` or from a type
/// given as a value, and compared by identity. Screen classes compare exactly, by `ScreenBase::GetScreenType()`.
class UIScreenNavigator : public Component, public ScreenNavigator {
public:
    using Request = std::shared_ptr<ScreenNavigationRequest>;

    /// The shared back button; only its object is shown and hidden here.
    Ref<Button> BackButton;
    /// Alpha per real second of a fading screen at a rate multiplier of 1.
    float ScreenAlphaChangeRate = 6;
    /// Real seconds between the first frame of a fade and its first step.
    float ScreenFadeDelay = 0.15f;

    /// The navigator and the screen that registered.
    Event<UIScreenNavigator&, ScreenBase&> ScreenRegistered;
    /// The navigator and the screen that was pushed.
    Event<UIScreenNavigator&, ScreenBase&> ScreenNavigated;
    /// The navigator and the screen that the stack was popped back to.
    Event<UIScreenNavigator&, ScreenBase&> NavigatedBack;

    void Describe(Fields& fields) override;

    /// None while no navigator exists.
    static Ref<UIScreenNavigator> GetInstance() { return instance; }

    /// The scene name of each screen class, in the order it was filled.
    OrderedMap<std::type_index, std::string>& GetScreenNameMapping() { return screenNameMapping; }
    const OrderedMap<std::type_index, std::string>& GetScreenNameMapping() const { return screenNameMapping; }
    /// In order of registration.
    const std::vector<Ref<ScreenBase>>& GetLoadedScreens() const { return loadedScreens; }
    /// Root first, current screen last.
    const std::vector<Ref<ScreenBase>>& GetNavigationStack() const { return navigationStack; }
    Ref<ScreenBase> GetCurrentScreen() const;
    Ref<ScreenBase> GetRootScreen() const;
    double GetRealTimeSinceLastScreenChange() const override;

    // Lookup
    std::optional<std::string> GetSceneName(std::type_index screenType) const;
    /// The first registered screen of exactly that class that has not ended, or none.
    Ref<Object> GetLoadedScreen(std::type_index screenType) const override;
    using ScreenNavigator::GetLoadedScreen;
    /// The screen just below it in the stack; none for the root or a screen not in the stack.
    Ref<ScreenBase> GetBackTargetScreen(const ScreenBase& screen) const;

    // Requests and loading
    /// Shows the registered screen of the request's class, or loads its scene.
    void NavigateToScreen(Request request, bool loadAdditive);
    template <class Screen>
    void NavigateToScreen(bool loadAdditive) {
        NavigateToScreen(ScreenNavigationRequest::For<Screen>(), loadAdditive);
    }
    /// Records the request and loads its class's scene, whether or not a screen of the class is loaded.
    void LoadAndNavigateToScreen(Request request, bool loadAdditive) override;
    /// Makes the requested screen the only screen of the stack, loading it when needed.
    void NavigateToRootScene(Request request, bool additive);
    template <class Screen>
    void NavigateToRootScene(bool loadAdditive) {
        NavigateToRootScene(ScreenNavigationRequest::For<Screen>(), loadAdditive);
    }
    /// At a screen's creation and start; completes the oldest pending request of its class.
    void RegisterScreen(ScreenBase& screen);
    void DeregisterScreen(ScreenBase& screen);
    /// Waits one frame, then unloads the named scene.
    Routine UnloadSceneRoutine(std::string sceneName);

    /// Whether an opened screen is pushed onto the stack or becomes its only screen.
    enum class Opening { Push, Root };
    /// Opens a screen that takes inputs: the request now, and one frame later, once the screen exists, its inputs and
    /// its refresh. The inputs are copied into a routine that runs on the navigator, so that it outlives the caller.
    template <class Screen>
    void Open(std::function<void(Screen&)> setInputs = {}, Opening opening = Opening::Push) {
        std::function<void(Object&)> typed;
        if (setInputs)
            typed = [setInputs = std::move(setInputs)](Object& screen) {
                if (const Ref<Screen> concrete = Ref<Object>(screen).As<Screen>())
                    setInputs(*concrete);
            };
        StartRoutine(openRoutine(ScreenNavigationRequest::For<Screen>(), opening, std::move(typed)));
    }

    // Stack
    /// Activates a loaded screen and makes it current: back to it when asked and it is lower in the stack.
    void NavigateToScreen(ScreenBase* newScreen, bool navigateBackToIfInStack);
    void NavigateToScreen(EngineScreen& screen, bool navigateBackToIfInStack) override;
    void AddToNavigationStack(ScreenBase& screen);
    /// Pops every screen above it.
    void NavigateBackTo(ScreenBase& screen);
    /// Goes back to the current screen's back target if the current screen agrees.
    void TryNavigateBack();
    /// For buttons of the scenes: the sounds come from the UI root's handlers of the events.
    void TryNavigateBackWithSounds();
    void TryNavigateBackTo(ScreenBase* backTarget);
    /// Empties the stack but for the screen, then makes it current.
    void NavigateToRootScreen(ScreenBase* screen);
    void NavigateToRootScreen(EngineScreen* screen) override;
    /// Removes every screen but the exclusion at once, without fades, and raises no event.
    void RemoveAllInStack(ScreenBase* exclusion);
    void RemoveAllInStack(EngineScreen* exclusion) override;
    void RemoveFromNavigationStack(ScreenBase& screen);
    /// An index outside the stack is an error.
    void RemoveFromNavigationStack(int index);
    void RemoveTopFromNavigationStack();
    /// Removes the screens one by one from the top.
    void ClearNavigationStack();
    void RefreshBackButtonVisibility();
    void UpdateLastScreenChangeTime();
    void ShowEndGameScreen() override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Routine openRoutine(Request request, Opening opening, std::function<void(Object&)> setInputs);

    /// Reset between games.
    static inline Ref<UIScreenNavigator> instance;
    static const StaticReset staticReset;

    OrderedMap<std::type_index, std::string> screenNameMapping;
    /// Oldest first.
    std::vector<Request> navigationRequests;
    /// Real clock.
    double lastScreenChangeRealTime = 0;
    std::vector<Ref<ScreenBase>> loadedScreens;
    std::vector<Ref<ScreenBase>> navigationStack;
};

} // namespace gatewake
