#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class AIGroup;
class Fields;
class SceneObject;
class Sector;
class Unit;

/// What an order, an objective or a condition aims at: a unit, an AI group or a bare position in a sector. While
/// the unit or group exists the target follows it. Shared by whoever holds the order, in a `std::shared_ptr`. A save
/// holds its position, sector, unit, group and flag.
class SceneTarget {
public:
    /// Made for a unit or a group rather than a bare position; invalid once that object is gone.
    bool HadSceneObject = false;
    /// World space; the target point when there is no target object.
    Vec3 Position;
    /// The target point in the target object's own frame. Not saved.
    Vec3 RelativeTargetPosition;
    /// The target sector when there is no target object.
    Ref<Sector> sector;
    Ref<AIGroup> TargetGroup;
    /// Takes the place of the group when both are set.
    Ref<Unit> TargetUnit;

    /// For a target that a scene sets, such as a script's.
    void Describe(Fields& fields);

    Ref<SceneObject> GetTargetObject() const;
    Ref<Sector> GetTargetSector() const;
    /// World space; turns and moves with the target object.
    Vec3 GetTargetPosition() const;
    /// The unit class's display radius; 0 for a group or a position.
    float GetTargetRadius() const;
    /// False for a static object and for a ship without a pilot, which does not move by itself.
    bool IsMovingTarget() const;
    bool IsValid() const;
};

} // namespace gatewake
