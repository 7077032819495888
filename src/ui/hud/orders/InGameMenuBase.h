#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class HudScreenUI;
class InGameMenuControllerUI;
class Unit;

/// One panel of the HUD's menus: it registers with the controller whenever it is shown.
class InGameMenuBase : public Component {
public:
    /// The panel that was open when this one opened; the menu button goes back to it.
    Ref<InGameMenuBase> backMenu;
    Ref<InGameMenuControllerUI> MenuController;
    /// The timeout may close this panel.
    bool AllowAutoClose = true;

    void Describe(Fields& fields) override;

    Ref<InGameMenuBase> GetBackMenu() const { return backMenu; }
    void SetBackMenu(InGameMenuBase* menu) { backMenu = menu; }
    /// The controller's HUD; none without a controller.
    Ref<HudScreenUI> GetHud() const;
    /// The player's ship; none without one.
    Ref<Unit> GetPlayerUnit() const;

private:
    void OnEnable() override;
};

} // namespace gatewake
