#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Layer.h"

namespace gatewake {

/// Moves a wanted position to a nearby spot where a sphere overlaps no collider of the given layers, trying rings
/// of directions in the horizontal plane at doubling distances.
class PhysicsNonOverlappingPositionFinder {
public:
    /// Directions tried on each ring, evenly spaced.
    static constexpr int NumDirectionChecks = 6;
    /// The spheres tested on the rings are this much larger than the radius asked for.
    static constexpr float RingRadiusMargin = 1.01f;

    /// The wanted position when it is free or when no ring has a free spot. Trigger colliders count.
    static Vec3 Find(const Vec3& checkPosition, float radius, LayerMask layerMask, int iterations);
    /// Trigger colliders count.
    static bool IsOverlapping(const Vec3& position, float radius, LayerMask layerMask);
};

} // namespace gatewake
