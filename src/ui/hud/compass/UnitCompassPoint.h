#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class PlayerWaypointPath;
class UnitClass;

/// One arrow of the compass ring, worked out afresh every frame.
struct UnitCompassPoint {
    /// Where the arrow points to.
    Vec3 WorldPosition;
    gatewake::Color Color;
    /// Before the ring's own point scale.
    Vec3 Scale{1, 1, 1};
    /// The path of a waypoint point, else none.
    Ref<PlayerWaypointPath> RelatedPath;
    /// The first point of a mission path.
    bool IsMissionWaypoint = false;
    /// The first point of the player's own path.
    bool IsCustomWaypoint = false;
    /// Set only for jump gates: the picture on the arrow.
    Ref<gatewake::UnitClass> UnitClass;
    /// The unit's pilot is the one speaking now.
    bool IsSpeaking = false;

    bool IsWaypoint() const { return IsMissionWaypoint || IsCustomWaypoint; }
};

} // namespace gatewake
