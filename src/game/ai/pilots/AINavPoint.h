#pragma once

#include "platform/core/Vec3.h"

namespace gatewake {

/// The point an AI pilot flies to this frame.
struct AINavPoint {
    Vec3 Position;
    /// Slow down to stop at the point rather than fly through it.
    bool Arrive = false;
    /// When arriving, no thrust unless the cosine between forward and the way to the point exceeds this.
    float ThrottleDotThreshold = 0;
    /// World units at which the point counts as reached.
    float ArrivalThreshold = 0;
};

} // namespace gatewake
