#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/Button.h"

#include <functional>
#include <utility>

namespace gatewake {

/// Runs the handler on a left click of the button, for as long as the owner lives. A control that the scene leaves
/// out binds nothing.
inline void BindLeftClick(Object& owner, const Ref<Button>& button, std::function<void()> handler) {
    if (!button)
        return;
    button->Clicked.Subscribe(owner, [handler = std::move(handler)](MouseButton pressed) {
        if (pressed == MouseButton::Left)
            handler();
    });
}

/// The same for one of the owner's own actions.
template <class Owner>
void BindLeftClick(Owner& owner, const Ref<Button>& button, void (Owner::*action)()) {
    BindLeftClick(owner, button, [&owner, action] { (owner.*action)(); });
}

} // namespace gatewake
