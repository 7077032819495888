#pragma once

#include "platform/core/Quat.h"

namespace gatewake {

/// Coin flips, signs and skewed integer draws from the shared random source.
class VarnRandomHelper {
public:
    static bool RandBoolean();
    /// +1 or -1.
    static float RandomSign();
    /// From min to max at t = r^power, rounded half to even; a power above 1 favours min.
    static int RandomRangeWithPower(int min, int max, float power);
    static Quat RandomYRotation();
};

} // namespace gatewake
