#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

/// The dock screens of the interface, as the engine shows them when the player is docked. The interface registers
/// the one instance.
class DockUI {
public:
    virtual ~DockUI() = default;

    /// None while the interface has registered none.
    static Ref<DockUI> GetInstance() { return instance; }
    static void SetInstance(Ref<DockUI> dockUI) { instance = dockUI; }

    /// Shows the unit main screen and has the spectator camera orbit the player's unit.
    virtual void NavigateToInitialScreen() = 0;

private:
    /// Reset between games.
    static inline Ref<DockUI> instance;
};

} // namespace gatewake
