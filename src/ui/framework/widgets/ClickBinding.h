#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/Button.h"

namespace gatewake {

/// Runs the owner's action on a left click of the button, for as long as the owner lives. A control that the scene
/// leaves out binds nothing.
template <class Owner>
void BindLeftClick(Owner& owner, const Ref<Button>& button, void (Owner::*action)()) {
    if (!button)
        return;
    button->Clicked.Subscribe(owner, [&owner, action](MouseButton pressed) {
        if (pressed == MouseButton::Left)
            (owner.*action)();
    });
}

} // namespace gatewake
