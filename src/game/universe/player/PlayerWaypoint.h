#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <memory>

namespace gatewake {

class SceneTarget;
class Sector;
class Unit;
struct WorldNavpoint;

/// A place the player is guided to: a unit, or a position in a sector.
struct PlayerWaypoint {
    /// Made for a unit; invalid once the unit is gone.
    bool HadSceneObject = false;
    /// The sector of a position waypoint.
    Ref<Sector> sector;
    /// World space; the position of a position waypoint.
    Vec3 Position;
    Ref<Unit> TargetUnit;

    static PlayerWaypoint FromUnit(Unit& unit);
    static PlayerWaypoint FromScenePosition(Sector& sector, const Vec3& position);
    /// The navpoint's target object must be a unit when it has one.
    static PlayerWaypoint FromWorldNavpoint(const WorldNavpoint& navpoint);

    Ref<Sector> GetTargetSector() const;
    /// The unit's current world position for a unit waypoint.
    Vec3 GetTargetPosition() const;
    bool IsMovingTarget() const;
    bool IsValid() const;
    /// A new target with the unit, sector and position copied; its `HadSceneObject` stays false.
    std::shared_ptr<SceneTarget> CreateSceneTarget() const;
};

} // namespace gatewake
