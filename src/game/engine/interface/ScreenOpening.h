#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <functional>
#include <typeindex>
#include <utility>

namespace gatewake {

/// Opens a screen of the interface from game code: the loaded screen of that type is navigated to, or else its
/// scene is loaded over the current screen; once the screen exists, `setInputs` runs on it. The navigator runs the
/// opening, so that it outlives whatever asked for it. Nothing happens before the interface has started.
void OpenScreenFromGame(std::type_index screenType, std::function<void(Object&)> setInputs);

template <class Screen>
void OpenScreenFromGame(std::function<void(Screen&)> setInputs) {
    OpenScreenFromGame(typeid(Screen), [setInputs = std::move(setInputs)](Object& screen) {
        if (const Ref<Screen> concrete = Ref<Object>(screen).As<Screen>())
            setInputs(*concrete);
    });
}

} // namespace gatewake
