#include "ui/station/dock/DockWidgets.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/world/WorldBase.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

Ref<WorldPlayerPermissions> DockWidgets::Permissions() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine && engine->world ? engine->world->GetPermissions() : nullptr;
}

Ref<UIScreenNavigator> DockWidgets::Navigator() {
    return UIScreenNavigator::GetInstance();
}

void DockWidgets::AddQuickMessage(std::string message) {
    const Ref<UIController> ui = UIController::GetInstance();
    if (ui && ui->GetQuickMsg())
        ui->GetQuickMsg()->AddMessage(std::move(message));
}

} // namespace gatewake
