#include "game/universe/player/PlayerWaypoint.h"

#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

PlayerWaypoint PlayerWaypoint::FromUnit(Unit& unit) {
    PlayerWaypoint waypoint;
    waypoint.TargetUnit = unit;
    waypoint.HadSceneObject = true;
    return waypoint;
}

PlayerWaypoint PlayerWaypoint::FromScenePosition(Sector& sector, const Vec3& position) {
    PlayerWaypoint waypoint;
    waypoint.sector = sector;
    waypoint.Position = position;
    return waypoint;
}

PlayerWaypoint PlayerWaypoint::FromWorldNavpoint(const WorldNavpoint& navpoint) {
    if (navpoint.TargetSceneObject)
        return FromUnit(*navpoint.TargetSceneObject.As<Unit>());
    PlayerWaypoint waypoint;
    waypoint.sector = navpoint.sector;
    waypoint.Position = navpoint.Position;
    return waypoint;
}

Ref<Sector> PlayerWaypoint::GetTargetSector() const {
    return TargetUnit ? TargetUnit->GetSector() : sector;
}

Vec3 PlayerWaypoint::GetTargetPosition() const {
    return TargetUnit ? TargetUnit->GetTransform().GetPosition() : Position;
}

bool PlayerWaypoint::IsMovingTarget() const {
    return TargetUnit && !TargetUnit->IsStatic();
}

bool PlayerWaypoint::IsValid() const {
    if (!GetTargetSector())
        return false;
    if (HadSceneObject)
        return static_cast<bool>(TargetUnit);
    return true;
}

std::shared_ptr<SceneTarget> PlayerWaypoint::CreateSceneTarget() const {
    auto target = std::make_shared<SceneTarget>();
    target->TargetUnit = TargetUnit;
    target->sector = sector;
    target->Position = Position;
    return target;
}

} // namespace gatewake
