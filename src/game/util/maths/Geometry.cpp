/*
 * Limits turns, folds angles into the bearing range and finds where to aim at a moving target.
 * Both bearing wraps rely on `Maths::WrapValue`, and the heading solver sends its computed angle
 * through the radian one. The interception solver works separately, from positions and velocities.
 * The random rotations draw from `Random::Shared()`, so each call advances state shared with its
 * other users.
 */
#include "game/util/maths/Geometry.h"

#include "game/util/maths/Maths.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"

#include <cmath>
#include <stdexcept>

namespace gatewake {

namespace {

constexpr float HalfTurnDegrees = 180;
constexpr float FullTurnDegrees = 360;

Vec3 rotated(const Vec3& vector, float pitch, float yaw) {
    return Quat::Euler(pitch, yaw, 0) * vector;
}

} // namespace

// A bearing of -30 with a rate of 10 gives -10, and a bearing of 4 gives 4. The rate must not be
// negative, or `min` would pick it and turn away from the target.
float Geometry::GetTurn(float relativeBearing, float turnRate) {
    return Sign(relativeBearing) * std::min(std::abs(relativeBearing), turnRate);
}

float Geometry::WrapRadiansForBearing(float radians) {
    return Maths::WrapValue(radians, -Pi, Pi);
}

// 190 becomes -170, and 180 itself becomes -180.
float Geometry::WrapDegreesForBearing(float degrees) {
    return Maths::WrapValue(degrees, -HalfTurnDegrees, HalfTurnDegrees);
}

std::optional<float> Geometry::CalculateProjectileHeading(float bearingToTarget, float angleAtBow, float targetSpeed,
                                                          float projectileSpeed) {
    if (targetSpeed < 0 || projectileSpeed < 0)
        throw std::out_of_range("Invalid Speed");
    // Leaves before the division, which would be 0 / 0 with both speeds 0. The bearing comes back
    // as given, not wrapped.
    if (targetSpeed == 0)
        return bearingToTarget;
    // The law of sines in the triangle of shooter, target and meeting point.
    const float ratio = targetSpeed / (projectileSpeed / std::sin(angleAtBow));
    // Beyond ±1 the arcsine has no real value. A target at 10, a projectile at 20 and an angle of
    // Pi / 2 give 0.5, a lead of about 0.52 radians.
    if (ratio > 1 || ratio < -1)
        return std::nullopt;
    return WrapRadiansForBearing(std::asin(ratio) + bearingToTarget);
}

// Solves |d + v t| = s t for the flight time t. A target 100 away, receding at 5 from a shot at
// 15, gives a = -200, b = 1000, c = 10000 and roots -5 and 10, so they meet at 150.
bool Geometry::GetInteceptPosition(const Vec3& sourcePosition, float sourceSpd, const Vec3& target,
                                   const Vec3& targetVelocity, Vec3& interception) {
    // Written before the target is read, so `interception` must not refer to the same object as
    // `target` or `targetVelocity`.
    interception = sourcePosition;
    // In floats throughout, as the flight model computes its aim.
    const float dx = static_cast<float>(target.x - sourcePosition.x);
    const float dy = static_cast<float>(target.y - sourcePosition.y);
    const float dz = static_cast<float>(target.z - sourcePosition.z);
    const float vx = static_cast<float>(targetVelocity.x);
    const float vy = static_cast<float>(targetVelocity.y);
    const float vz = static_cast<float>(targetVelocity.z);
    const float b = 2 * (vx * dx + vy * dy + vz * dz);
    const float a = vx * vx + vy * vy + vz * vz - sourceSpd * sourceSpd;
    const float c = dx * dx + dy * dy + dz * dz;
    const float discriminant = b * b + -4 * a * c;
    if (discriminant < 0)
        return false;
    float t = 0;
    if (a == 0) {
        // As fast as the target: the quadratic is the line b t + c = 0, met once when the target closes in.
        t = b != 0 ? -c / b : 0;
    } else if (discriminant == 0) {
        // A single grazing meeting.
        t = -b / (2 * a);
    } else {
        const float root = std::sqrt(discriminant);
        const float t1 = (root - b) / (2 * a);
        const float t2 = (-b - root) / (2 * a);
        // The larger root. With a faster shot the roots differ in sign and this is the positive
        // one; with a faster target both can be positive, and the later meeting is taken.
        t = t1 < t2 ? t2 : t1;
    }
    // Phrased this way round so that NaN is refused too.
    if (!(t > 0))
        return false;
    interception = target + targetVelocity * t;
    return true;
}

void Geometry::RotateVectorRandomlyXY(Vec3& directionVector, float minAngle, float maxAngle) {
    Random& random = Random::Shared();
    // Named locals fix the order of the two draws; as call arguments their order would be
    // unspecified.
    const float pitch = random.Range(minAngle, maxAngle);
    const float yaw = random.Range(minAngle, maxAngle);
    directionVector = rotated(directionVector, pitch, yaw);
}

void Geometry::RotateVectorRandomlyY(Vec3& directionVector, float minAngle, float maxAngle) {
    directionVector = rotated(directionVector, 0, Random::Shared().Range(minAngle, maxAngle));
}

Vec3 Geometry::RandomXZUnitVector() {
    return Quat::Euler(0, Random::Shared().Value() * FullTurnDegrees, 0) * Vec3::Forward;
}

} // namespace gatewake
