#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Unit;

/// A hostile unit that a member of a group has seen.
struct AIGroupHostileTarget {
    Ref<Unit> Target;
    /// The smallest distance at which any member has seen it.
    float NearestDistanceWhenScanned = 0;
    /// Game time after which the entry is dropped unless seen again.
    double StaleTime = 0;
};

} // namespace gatewake
