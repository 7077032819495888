/*
 * Clears the local player's custom waypoint on request and, each frame, enables the clear button
 * only while there is one to clear. The player is looked up anew each time, so no reference to it
 * is kept.
 */
#include "ui/hud/orders/NavigationInGameMenu.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/hud/orders/InGameMenuBase.h"

namespace gatewake {

GATEWAKE_COMPONENT(NavigationInGameMenu);

void NavigationInGameMenu::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ClearWaypointButton", ClearWaypointButton, Optional);
    fields.Operation("ClearWaypointButtonClick", [this] { ClearWaypointButtonClick(); });
}

void NavigationInGameMenu::ClearWaypointButtonClick() {
    if (const Ref<GamePlayer> player = EngineWQD::FindLocalPlayer())
        player->ClearCustomWaypoint();
}

void NavigationInGameMenu::Update() {
    if (!ClearWaypointButton)
        return;
    const Ref<InGameMenuBase> menu = GetComponent<InGameMenuBase>();
    const Ref<GamePlayer> player = EngineWQD::FindLocalPlayer();
    // The panel component must sit on this same object and reach a HUD; otherwise the button stays
    // disabled even with a waypoint set.
    ClearWaypointButton->Interactable = menu && menu->GetHud() && player && player->HasCustomWaypoint();
}

} // namespace gatewake
