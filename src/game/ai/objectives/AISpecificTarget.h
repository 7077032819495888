#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Unit;

/// A unit that a running objective asks its pilots to prefer.
struct AISpecificTarget {
    Ref<Unit> unit;
    /// Added to the pilot's score for the unit.
    float AdditionalPriority = 0;
    bool IgnoreDistanceForIntercept = false;
};

} // namespace gatewake
