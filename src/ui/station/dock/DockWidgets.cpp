/*
 * Fetches the world permissions and the screen navigator through singletons on every call and
 * keeps neither, so dock panels follow a change of world without being told.
 */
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

bool DockWidgets::IsPermitted(bool WorldPlayerPermissions::* permission) {
    // The argument names a bool member, such as &WorldPlayerPermissions::AllowCargoPricesButton,
    // and is applied to the object fetched here.
    const Ref<WorldPlayerPermissions> permissions = Permissions();
    return permissions && (*permissions).*permission;
}

Ref<UIScreenNavigator> DockWidgets::Navigator() {
    return UIScreenNavigator::GetInstance();
}

} // namespace gatewake
