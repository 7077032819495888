#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gatewake {

/// Numeric helpers of flight, AI, economy and interface: wrapping, stepping, rounding to multiples, and random
/// positions and directions from the shared random source.
class Maths {
public:
    /// Into [min, max): the result never reaches max, also where rounding would carry it there. Throws
    /// `std::invalid_argument` when min is not below max.
    static float WrapValue(float value, float min, float max);
    static int WrapValue(int value, int min, int max);

    /// Signed like the speed, so a unit moving backwards gets a negative distance.
    static float CalculateStoppingDistance(float spd, float deceleration);
    /// `current` moved by at most `delta` toward `desired`.
    static float ChangeValue(float current, float desired, float delta);
    static Quat RandomYRotation();
    /// A point in a box of that size centred on the origin.
    static Vec3 RandomBoxPosition(float width, float height, float length);
    static double MaxComponent(const Vec3& vector);
    /// The distance between the points seen from above, in the horizontal plane.
    static float HorizontalDistance(const Vec3& a, const Vec3& b);
    static float Sqr(float a);
    static Vec3 RandomXZDirection();
    /// A fresh uniform draw in [0, 1), for values the game raises to a power.
    static float RandomFraction();
    /// A sine mapped onto [0, 1].
    static float Sine01(float val);
    /// The smallest multiple of `rounding` at or above `val`.
    static int RoundUpToInt(float val, int rounding);
    /// The nearest multiple of `rounding`, a half going to the even neighbour.
    static int RoundToInt(float val, int rounding);
};

} // namespace gatewake
