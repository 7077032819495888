#pragma once

#include "platform/core/Scalar.h"

#include <optional>

namespace gatewake {

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    static const Vec3 Zero, One, Right, Up, Forward;

    constexpr Vec3() = default;
    constexpr Vec3(double x, double y, double z) : x(x), y(y), z(z) {}

    constexpr double SqrLength() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const { return SqrLength() > 1e-10 ? *this / Length() : Vec3(); }
    constexpr Vec3 WithY(double height) const { return {x, height, z}; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(const Vec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(const Vec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(const Vec3& other) { return *this = *this + other; }
    constexpr Vec3& operator-=(const Vec3& other) { return *this = *this - other; }
    constexpr Vec3& operator*=(double factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(double divisor) { return *this = *this / divisor; }
    /// Vectors within 1e-5 of each other are equal.
    constexpr bool operator==(const Vec3& other) const { return (*this - other).SqrLength() < 1e-10; }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};

constexpr Vec3 operator*(double factor, const Vec3& vector) {
    return vector * factor;
}

constexpr Vec3 Scale(const Vec3& a, const Vec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Distance(const Vec3& a, const Vec3& b) {
    return (a - b).Length();
}

constexpr double SqrDistance(const Vec3& a, const Vec3& b) {
    return (a - b).SqrLength();
}

constexpr Vec3 Lerp(const Vec3& from, const Vec3& to, double t) {
    return from + (to - from) * Clamp01(t);
}

/// The unsigned angle between two directions, in degrees; 0 when either is zero.
double Angle(const Vec3& a, const Vec3& b);
Vec3 ClampLength(const Vec3& vector, double maxLength);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, double maxStep);
/// Turns `current` towards `target` by at most `maxDegrees`, keeping its length.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, double maxDegrees);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, double smoothTime, double deltaTime);

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;

    constexpr Vec3 PointAt(double distance) const { return origin + direction * distance; }
    /// How far along the ray the plane is met; nothing when it lies parallel or behind.
    std::optional<double> DistanceToPlane(const Vec3& pointOnPlane, const Vec3& normal) const;
};

} // namespace gatewake
