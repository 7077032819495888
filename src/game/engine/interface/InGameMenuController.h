#pragma once

#include "platform/core/Event.h"

namespace gatewake {

/// The HUD's in-flight menus as the game sees them: whether a panel is open, and word of every change.
class InGameMenuController {
public:
    virtual ~InGameMenuController() = default;

    /// The controller, after every change of the open panel.
    Event<InGameMenuController&> MenuChanged;

    virtual bool IsMenuOpen() const = 0;
    /// Closes the open panel, if any.
    virtual void Close() = 0;
};

} // namespace gatewake
