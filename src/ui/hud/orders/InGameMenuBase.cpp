/*
 * Base for a menu that announces itself to its controller when enabled, and reaches the HUD and
 * the player's unit through that controller. The controller is optional, so each step is
 * null-checked.
 */
#include "ui/hud/orders/InGameMenuBase.h"

#include "platform/scene/Fields.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/orders/InGameMenuControllerUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(InGameMenuBase);

void InGameMenuBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MenuController", MenuController, Optional);
    fields("AllowAutoClose", AllowAutoClose);
}

void InGameMenuBase::OnEnable() {
    // Runs on every enabling, not just the first.
    if (MenuController)
        MenuController->OpenNewMenu(*this);
}

Ref<HudScreenUI> InGameMenuBase::GetHud() const {
    return MenuController ? MenuController->GetHud() : nullptr;
}

Ref<Unit> InGameMenuBase::GetPlayerUnit() const {
    const Ref<HudScreenUI> hud = GetHud();
    return hud ? hud->GetPlayerUnit() : nullptr;
}

} // namespace gatewake
