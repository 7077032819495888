#pragma once

#include "platform/core/Vec3.h"

namespace gatewake {

/// A rotation. Angles are degrees; Euler angles apply roll (z), then pitch (x), then yaw (y).
/// Positive yaw turns forward to the right, and positive pitch looks down.
struct Quat {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;

    static const Quat Identity;

    static Quat Euler(double pitch, double yaw, double roll);
    static Quat Euler(const Vec3& angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat AngleAxis(double degrees, const Vec3& axis);
    /// Looks along `forward`; the identity for a zero vector.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up);
    /// The shortest turn between two directions; the identity when either is zero.
    static Quat FromTo(const Vec3& from, const Vec3& to);

    /// Pitch, yaw and roll, each from 0 up to 360.
    Vec3 ToEuler() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    /// Applies `other` first.
    constexpr Quat operator*(const Quat& other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }

    constexpr Vec3 operator*(const Vec3& vector) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = 2 * Cross(axis, vector);
        return vector + w * twice + Cross(axis, twice);
    }
};

inline constexpr Quat Quat::Identity{};

constexpr double Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The angle of the turn from one rotation to the other, in degrees.
double Angle(const Quat& a, const Quat& b);
/// Normalised linear blend, by the short way.
Quat Lerp(const Quat& from, const Quat& to, double t);
Quat Slerp(const Quat& from, const Quat& to, double t);
Quat RotateTowards(const Quat& current, const Quat& target, double maxDegrees);

} // namespace gatewake
