#pragma once

#include "game/engine/interface/ScreenNavigator.h"
#include "platform/scene/Routine.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"

#include <functional>
#include <memory>

namespace gatewake {

/// Opening a menu screen that takes inputs: the request now, and one frame later, once the screen exists, its inputs
/// and its refresh. The routine runs on the navigator, so that it outlives the screen that asked.
class MenuNavigation {
public:
    template <class Screen>
    static void Open(std::function<void(Screen&)> setInputs) {
        const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
        if (!navigator)
            return;
        navigator->StartRoutine(openRoutine<Screen>(*navigator, std::move(setInputs)));
    }

    /// Plain navigation, for a screen without inputs.
    template <class Screen>
    static void Navigate() {
        if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
            navigator->NavigateToScreen<Screen>(true);
    }

private:
    template <class Screen>
    static Routine openRoutine(UIScreenNavigator& navigator, std::function<void(Screen&)> setInputs) {
        const auto request = ScreenNavigationRequest::For<Screen>();
        navigator.NavigateToScreen(request, true);
        co_await NextFrame();
        const Ref<Screen> screen = request->ScreenResult.template As<Screen>();
        if (!screen)
            co_return;
        if (setInputs)
            setInputs(*screen);
        screen->Refresh();
    }
};

} // namespace gatewake
