#pragma once

#include "platform/core/Ref.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace gatewake {

class EngineScreen;

/// One request to load a screen, named by the class that game code knows it by (an interface of this folder). The
/// navigator fills in the result when the screen has registered, or marks the request failed.
struct ScreenNavigationRequest {
    explicit ScreenNavigationRequest(std::type_index screenType) : ScreenType(screenType) {}

    template <class Screen>
    static std::shared_ptr<ScreenNavigationRequest> For() {
        return std::make_shared<ScreenNavigationRequest>(typeid(Screen));
    }

    std::type_index ScreenType;
    /// Load the screen without showing it.
    bool LoadOnly = false;
    /// Ignored while a request for the same screen type is pending.
    bool IgnoreIfExistingRequest = false;
    /// The loaded screen; none until it has registered.
    Ref<Object> ScreenResult;
    /// Refused, without a scene for its type, or its scene failed to load: no result will come.
    bool HasFailed = false;

    /// The loaded screen as the class asked for; none while there is none. A screen of another class is an error.
    template <class Screen>
    Ref<Screen> ResultConcrete() const {
        const Ref<Screen> screen = ScreenResult.As<Screen>();
        if (ScreenResult && !screen)
            throw std::bad_cast();
        return screen;
    }
};

/// The stack of screens of the interface, as game code drives it.
class ScreenNavigator {
public:
    virtual ~ScreenNavigator() = default;

    /// Refuses, with an error, a request that is already pending. Loads the scene mapped to the request's screen type,
    /// additively when asked.
    virtual void LoadAndNavigateToScreen(std::shared_ptr<ScreenNavigationRequest> request, bool loadAdditive) = 0;
    /// The loaded screen of that type, or none.
    virtual Ref<Object> GetLoadedScreen(std::type_index screenType) const = 0;

    template <class Screen>
    Ref<Screen> GetLoadedScreen() const {
        return GetLoadedScreen(typeid(Screen)).template As<Screen>();
    }

    /// Activates the screen and makes it current: back to it when asked and it is in the stack, else pushed.
    virtual void NavigateToScreen(EngineScreen& screen, bool navigateBackToIfInStack) = 0;
    /// Removes every other screen from the stack, then makes this one the root; with none, closes every screen.
    virtual void NavigateToRootScreen(EngineScreen* screen) = 0;
    /// Removes every screen from the stack but the exclusion, if given.
    virtual void RemoveAllInStack(EngineScreen* exclusion) = 0;
    /// Real seconds.
    virtual double GetRealTimeSinceLastScreenChange() const = 0;
    virtual void ShowEndGameScreen() = 0;
};

} // namespace gatewake
