#pragma once

#include "game/engine/interface/ScreenNavigator.h"
#include "ui/framework/UIScreenNavigator.h"

#include <functional>
#include <memory>

namespace gatewake {

/// The menus' way to the screen navigator, which none of them holds: each call does nothing while there is none.
class MenuNavigation {
public:
    /// Opens a screen that takes inputs through the navigator, which sets them once the screen exists.
    template <class Screen>
    static void Open(std::function<void(Screen&)> setInputs) {
        if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
            navigator->Open<Screen>(std::move(setInputs));
    }

    /// Plain navigation, for a screen without inputs.
    template <class Screen>
    static void Navigate() {
        if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
            navigator->NavigateToScreen<Screen>(true);
    }
};

} // namespace gatewake
