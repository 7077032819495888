/*
 * Registers itself as the current DockUI on waking, withdraws on destruction, and on request opens
 * the unit main screen and sets the camera orbiting the player's unit.
 */
#include "ui/station/dock/DockUIScreens.h"

#include "game/engine/core/EngineWQD.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockUIScreens);

void DockUIScreens::Awake() {
    DockUI::SetInstance(this);
}

void DockUIScreens::OnDestroy() {
    // Clears the registration only while it is still its own, so a successor that registered
    // earlier stays.
    if (DockUI::GetInstance().Get() == this)
        DockUI::SetInstance(nullptr);
}

void DockUIScreens::NavigateToInitialScreen() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowUnitMainScreen(*navigator);
    if (const Ref<EngineWQD> engine = GetEngine())
        engine->CameraOrbitPlayerUnit();
}

} // namespace gatewake
