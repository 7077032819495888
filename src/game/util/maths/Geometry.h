#pragma once

#include "platform/core/Vec3.h"

#include <optional>

namespace gatewake {

/// Bearings, turning, lead angles and interception points. Bearings in radians lie in [-Pi, Pi), in degrees in
/// [-180, 180).
class Geometry {
public:
    static constexpr float Pi = 3.1415927f;

    /// The turn to apply in one step, never overshooting the bearing.
    static float GetTurn(float relativeBearing, float turnRate);
    static float WrapRadiansForBearing(float radians);
    static float WrapDegreesForBearing(float degrees);
    /// Radians. The heading at which a projectile meets a target moving at constant speed; none when it cannot catch
    /// it. Throws `std::out_of_range` for a negative speed.
    static std::optional<float> CalculateProjectileHeading(float bearingToTarget, float angleAtBow, float targetSpeed,
                                                           float projectileSpeed);
    /// Whether a shot can meet the moving target. `interception` is the meeting point, and the source position
    /// whenever there is none.
    static bool GetInteceptPosition(const Vec3& sourcePosition, float sourceSpd, const Vec3& target,
                                    const Vec3& targetVelocity, Vec3& interception);
    /// A random pitch and yaw, each drawn in degrees.
    static void RotateVectorRandomlyXY(Vec3& directionVector, float minAngle, float maxAngle);
    /// A random yaw, drawn in degrees.
    static void RotateVectorRandomlyY(Vec3& directionVector, float minAngle, float maxAngle);
    static Vec3 RandomXZUnitVector();
};

} // namespace gatewake
