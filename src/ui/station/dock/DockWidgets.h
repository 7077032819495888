#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"

#include <functional>
#include <utility>

namespace gatewake {

class UIScreenNavigator;
class WorldPlayerPermissions;

/// The small steps that the dock panels repeat for each of their many buttons. A button the scene leaves out is
/// skipped.
class DockWidgets {
public:
    /// Calls the handler on a left click, for as long as the owner lives.
    static void BindClick(Component& owner, const Ref<Button>& button, std::function<void()> handler) {
        BindLeftClick(owner, button, std::move(handler));
    }

    /// The running world's player permissions; none outside a world.
    static Ref<WorldPlayerPermissions> Permissions();
    /// The running world's permissions grant it; nothing is granted outside a world.
    static bool IsPermitted(bool WorldPlayerPermissions::* permission);
    /// None outside a running interface.
    static Ref<UIScreenNavigator> Navigator();
};

} // namespace gatewake
