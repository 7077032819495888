/*
 * Decides when a ship can be sent to a unit or to the player's waypoint, and passes the order to
 * OrdersHelper as a scene target. The unit version asks GetTargetUnit, which a subclass overrides;
 * the waypoint version looks up the local player on each call. StartOrder fetches everything again
 * instead of relying on what the check found.
 */
#include "ui/hud/orders/MoveToUnitOrderButton.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

GATEWAKE_COMPONENT(MoveToUnitOrderButton);
GATEWAKE_COMPONENT(MoveToMyTargetOrderButton);
GATEWAKE_COMPONENT(MoveToMyWaypointOrderButton);

bool MoveToUnitOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    return GetOrderedUnitIsMobile() && IsOtherGroupTarget(GetTargetUnit().Get());
}

void MoveToUnitOrderButton::StartOrder() {
    const Ref<Unit> target = GetTargetUnit();
    const Ref<Unit> ordered = GetOrderedUnit();
    // StartOrder is public and can be called without the check in ButtonClick, so it tests both
    // units itself.
    if (!target || !ordered)
        return;
    SceneTarget sceneTarget;
    sceneTarget.TargetUnit = target;
    sceneTarget.HadSceneObject = true;
    OrdersHelper::OrderMoveToSceneTarget(*ordered, sceneTarget);
}

bool MoveToMyWaypointOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable() || !GetOrderedUnitIsMobile())
        return false;
    const Ref<GamePlayer> player = EngineWQD::FindLocalPlayer();
    if (!player || !player->HasCustomWaypoint())
        return false;
    const Ref<Unit> waypointUnit = player->GetCustomUnitWaypoint();
    // A waypoint without a unit marks a place, which has no group to compare. One on a unit
    // follows the same rule as a targeted unit.
    return !waypointUnit || IsOtherGroupTarget(waypointUnit.Get());
}

void MoveToMyWaypointOrderButton::StartOrder() {
    const Ref<GamePlayer> player = EngineWQD::FindLocalPlayer();
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!player || !ordered || !player->HasCustomWaypoint())
        return;
    const std::optional<PlayerWaypoint>& waypoint = player->GetWaypointController()->CustomPath->GetWaypoint();
    if (!waypoint)
        return;
    // A null scene target gives no order.
    if (const std::shared_ptr<SceneTarget> sceneTarget = waypoint->CreateSceneTarget())
        OrdersHelper::OrderMoveToSceneTarget(*ordered, *sceneTarget);
}

} // namespace gatewake
