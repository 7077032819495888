#include "game/universe/player/PlayerWaypointPath.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PlayerWaypointPath);

void PlayerWaypointPath::Describe(Fields& fields) {
    fields("AutoRemoveWaypoint", AutoRemoveWaypoint);
    fields("WaypointColor", WaypointColor);
    fields("WaypointController", WaypointController);
    fields("WaypointPathCalculationFrequency", WaypointPathCalculationFrequency);
}

void PlayerWaypointPath::SetWaypoint(std::optional<PlayerWaypoint> value) {
    waypoint = std::move(value);
    if (!waypoint)
        waypointPath.clear();
    waypointHasChanged = true;
}

bool PlayerWaypointPath::HasPath() const {
    return waypoint && !waypointPath.empty();
}

bool PlayerWaypointPath::IsFirstNavpoint(const Unit& unit) const {
    return HasPath() && waypointPath.front().TargetSceneObject == &unit;
}

std::optional<WorldNavpoint> PlayerWaypointPath::GetFirstWaypoint() const {
    if (!HasPath())
        return std::nullopt;
    return waypointPath.front();
}

bool PlayerWaypointPath::IsPlayerAtWaypoint() const {
    const Ref<Unit> target = waypoint->TargetUnit;
    if (!target)
        return false;
    const Ref<GamePlayer> player = WaypointController->GetPlayer();
    const Ref<Unit> playerUnit = player && player->GetPerson() ? player->GetPerson()->GetCurrentUnit() : Ref<Unit>();
    return playerUnit && playerUnit->GetRootUnit() == target->GetRootUnit();
}

void PlayerWaypointPath::Update() {
    UpdatePath(false);
}

void PlayerWaypointPath::UpdatePath(bool forcePathRefresh) {
    const Ref<GamePlayer> player = WaypointController ? WaypointController->GetPlayer() : Ref<GamePlayer>();
    if (!player || !player->GetPerson() || !player->GetSector() || !waypoint)
        return;
    if (!waypoint->IsValid()) {
        SetWaypoint(std::nullopt);
        return;
    }
    if (AutoRemoveWaypoint && IsPlayerAtWaypoint()) {
        UIController::GetInstance()->GetQuickMsg()->AddMessage("Waypoint Reached");
        SetWaypoint(std::nullopt);
        return;
    }
    const double now = Time::Now();
    if (!forcePathRefresh) {
        if (player->GetSector() == lastKnownPlayerScene && !waypointHasChanged && HasPath() &&
            !waypoint->IsMovingTarget())
            return;
        // A change of sector or waypoint waits for the interval too; a moving goal is followed once an interval.
        if (now <= nextWaypointPathCalc)
            return;
    }
    waypointHasChanged = false;
    lastKnownPlayerScene = player->GetSector();
    pathFind();
    nextWaypointPathCalc = now + WaypointPathCalculationFrequency;
}

void PlayerWaypointPath::pathFind() {
    waypointPath.clear();
    const Ref<GamePlayer> player = WaypointController->GetPlayer();
    PathFinder& pathFinder = *WaypointController->Engine->pathFinder;
    if (!pathFinder.GetWaypoints(*player->GetSector(), player->GetPerson()->GetTransform().GetPosition(),
                                 *waypoint->GetTargetSector(), waypoint->GetTargetPosition(), waypointPath)) {
        Log::Warning("Could not calculate player waypoint path ({0})", player->GetGameObject().GetPath());
        return;
    }
    // The end point follows a unit goal.
    waypointPath.back().TargetSceneObject = waypoint->TargetUnit;
}

} // namespace gatewake
