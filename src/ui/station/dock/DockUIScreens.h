#pragma once

#include "game/engine/interface/DockUI.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// The interface's side of the docked state: it registers itself as the one `DockUI`, which the engine takes when it
/// is created, and opens the dock main screen when the engine shows the dock.
class DockUIScreens : public Component, public DockUI {
public:
    void NavigateToInitialScreen() override;

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace gatewake
