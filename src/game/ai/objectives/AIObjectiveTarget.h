#pragma once

#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/navigation/WorldNavpointTargetType.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <optional>
#include <vector>

namespace gatewake {

class AIActiveObjective;
class SceneObject;
class Sector;

/// The single navigation target of a group, with the path the group computed to it. `Reset` keeps the arrival
/// threshold, the dock-with-target flag, the position and the source objective.
class AIObjectiveTarget {
public:
    /// World units within which the group has arrived at its last waypoint.
    float ArrivalThreshold = 0;
    /// Dock at the target unit's carrier when the target turns out to be docked.
    bool DockIfTargetUnitDocks = false;
    bool HasCalculatedPath = false;
    bool IsActive = false;
    /// Take the target object's orientation at a waypoint when it moves slower than 5 units a second.
    bool MatchTargetOrienation = false;
    /// Used when no target object is set.
    Vec3 Position;
    /// In the target object's own frame.
    Vec3 RelativeTargetPosition;
    /// Used when no target object is set.
    Ref<Sector> sector;
    /// The running objective that set the target; arrival and path failure are reported to it.
    Ref<AIActiveObjective> SourceObjective;
    Ref<SceneObject> TargetSceneObject;
    WorldNavpointTargetType TargetType = WorldNavpointTargetType::None;
    bool waitingForLeaderToReachNavPoint = false;
    std::vector<WorldNavpoint> waypoints;
    /// Taken at a waypoint when the orientation is not matched to the target object.
    std::optional<Quat> Rotation;
    std::optional<float> PreferredMoveSpeedMultiplier;

    void Reset();
    Vec3 GetTargetPosition() const;
    Ref<Sector> GetTargetScene() const;
    bool GetIsValid() const;
    bool IsMovingTarget() const;
    Ref<SceneObject> GetTargetRootSceneObject() const;
    std::optional<float> GetMaxPilotDistFromNavpoint() const { return maxPilotDistFromNavpoint; }
    void SetMaxPilotDistFromNavpoint(std::optional<float> value) { maxPilotDistFromNavpoint = value; }

private:
    /// The greatest distance of a pilot from the first waypoint; absent after `Reset`.
    std::optional<float> maxPilotDistFromNavpoint = 0.0f;
};

} // namespace gatewake
