/*
 * Sets or clears the player's custom waypoint for the unit in CurrentTarget. A click decides
 * between the two by asking whether that unit is the waypoint now, so no toggle state is stored
 * here. Update polls the same question for the marker, which therefore follows waypoint changes
 * made elsewhere too.
 */
#include "ui/station/ToggleWaypointButtonController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/framework/widgets/ClickBinding.h"

namespace gatewake {

GATEWAKE_COMPONENT(ToggleWaypointButtonController);

void ToggleWaypointButtonController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Button", Button, Optional);
    fields("ToggleOnObject", ToggleOnObject, Optional);
    fields.Operation("ButtonClick", [this] { ButtonClick(); });
}

void ToggleWaypointButtonController::Awake() {
    BindLeftClick(*this, Button, [this] { ButtonClick(); });
}

bool ToggleWaypointButtonController::HasValidTarget() const {
    return CurrentTarget && CurrentTarget->IsValidAndNotDestroyed();
}

void ToggleWaypointButtonController::ButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // The target is tested again at the click, since it may have been destroyed after the last
    // Update. Both branches below dereference it.
    if (!HasValidTarget() || !player)
        return;
    if (UnitExtensions::IsPlayerCustomPathTarget(*CurrentTarget))
        player->ClearCustomWaypoint();
    else
        player->SetCustomWaypoint(*CurrentTarget, true, true);
}

void ToggleWaypointButtonController::Update() {
    // Tested first because the calls below dereference CurrentTarget; without a valid target the
    // button is disabled and the marker hidden.
    const bool valid = HasValidTarget();
    // A unit in the player's own dock chain, such as the station the player sits in, is no place to travel to.
    if (Button)
        Button->Interactable = valid && !UnitExtensions::HasSameRootUnitAsPlayer(*CurrentTarget);
    if (ToggleOnObject)
        ToggleOnObject->SetActive(valid && UnitExtensions::IsPlayerCustomPathTarget(*CurrentTarget));
}

} // namespace gatewake
