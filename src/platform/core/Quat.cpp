/*
 * Builds, converts and blends rotations, treating a quaternion and its negative as the same turn.
 * Construction from directions has a chain of fallbacks: LookRotation hands a useless up vector to
 * FromTo, which hands opposite directions to AngleAxis. Lerp and Slerp share nearSide and blend,
 * and RotateTowards measures the turn with Angle and then steps along Slerp. Angle and Slerp read
 * a dot product as a cosine, so their inputs must have length 1.
 */
#include "platform/core/Quat.h"

#include <algorithm>

namespace gatewake {

namespace {

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr double MinSqrLength = 1e-10;
/// Beyond this the forward axis is so near straight up or down that yaw and roll turn about the same axis.
constexpr double GimbalLockSine = 0.9999999;
/// Nearer than this a blend between rotations is taken as a straight line.
constexpr double NearlyParallelDot = 0.9995;
/// Directions this near opposite have no one shortest turn between them, so any half turn will do.
constexpr double NearlyOppositeDot = -0.999999;

/// The rotation whose matrix has these columns, which must be at right angles and of length 1.
Quat fromAxes(const Vec3& right, const Vec3& up, const Vec3& forward) {
    // The trace is 4w² - 1, so a positive one means w is above a half and can be divided by.
    // Otherwise the largest diagonal entry picks the component to divide by, which keeps the root
    // well away from zero. A half turn about up has diagonal -1, 1, -1: the up branch gets s = 4
    // and y = 1, and the rest are 0.
    const double trace = right.x + up.y + forward.z;
    if (trace > 0) {
        const double s = 0.5 / std::sqrt(trace + 1);
        return {(up.z - forward.y) * s, (forward.x - right.z) * s, (right.y - up.x) * s, 0.25 / s};
    }
    if (right.x > up.y && right.x > forward.z) {
        const double s = 2 * std::sqrt(1 + right.x - up.y - forward.z);
        return {0.25 * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const double s = 2 * std::sqrt(1 + up.y - right.x - forward.z);
        return {(up.x + right.y) / s, 0.25 * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const double s = 2 * std::sqrt(1 + forward.z - right.x - up.y);
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25 * s, (right.y - up.x) / s};
}

// Inverse sines and tangents come out negative for half the circle: -90 degrees becomes 270.
double wrapDegrees(double radians) {
    return Repeat(radians * RadiansToDegrees, 360.0);
}

// The result seldom has length 1, so callers normalise it.
Quat blend(const Quat& from, const Quat& to, double fromWeight, double toWeight) {
    return {from.x * fromWeight + to.x * toWeight, from.y * fromWeight + to.y * toWeight,
            from.z * fromWeight + to.z * toWeight, from.w * fromWeight + to.w * toWeight};
}

/// `to`, or its negative, whichever lies on the short way from `from`; both are the same rotation.
Quat nearSide(const Quat& from, const Quat& to) {
    return Dot(from, to) < 0 ? Quat{-to.x, -to.y, -to.z, -to.w} : to;
}

} // namespace

// ToEuler undoes exactly this order of factors, so the two must change together.
Quat Quat::Euler(double pitch, double yaw, double roll) {
    return AngleAxis(yaw, Vec3::Up) * AngleAxis(pitch, Vec3::Right) * AngleAxis(roll, Vec3::Forward);
}

Quat Quat::AngleAxis(double degrees, const Vec3& axis) {
    const Vec3 unit = axis.Normalized();
    if (unit.SqrLength() == 0)
        return Identity;
    // A quaternion holds half the angle: 180 degrees about up gives (0, 1, 0, 0).
    const double half = degrees * DegreesToRadians / 2;
    const double s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 ahead = forward.Normalized();
    if (ahead.SqrLength() == 0)
        return Identity;
    const Vec3 right = Cross(up, ahead).Normalized();
    // Here `up` is parallel to the view or zero and cannot settle the roll, so the shortest turn
    // from forward is used.
    if (right.SqrLength() == 0)
        return FromTo(Vec3::Forward, ahead);
    // The given `up` may lean, so a new one is made at right angles to the other two axes, as
    // fromAxes requires.
    return fromAxes(right, Cross(ahead, right), ahead).Normalized();
}

Quat Quat::FromTo(const Vec3& from, const Vec3& to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (a.SqrLength() == 0 || b.SqrLength() == 0)
        return Identity;
    const double dot = Dot(a, b);
    if (dot < NearlyOppositeDot) {
        // Both the cross product and 1 + dot vanish for opposite directions. Right serves to find
        // a perpendicular axis unless `a` lies along it, and then Up does.
        const Vec3 axis = Cross(Vec3::Right, a).SqrLength() > MinSqrLength ? Cross(Vec3::Right, a) : Cross(Vec3::Up, a);
        return AngleAxis(180, axis);
    }
    const Vec3 axis = Cross(a, b);
    // Cross product and 1 + cosine are the half-angle quaternion times a common factor, so
    // normalising replaces the trigonometry. At 90 degrees w is 1 / √2, the cosine of 45.
    return Quat{axis.x, axis.y, axis.z, 1 + dot}.Normalized();
}

Vec3 Quat::ToEuler() const {
    const Vec3 forward = *this * Vec3::Forward;
    const Vec3 right = *this * Vec3::Right;
    const Vec3 up = *this * Vec3::Up;
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double pitch = std::asin(Clamp(-forward.y, -1.0, 1.0));
    // All the shared turn is given to yaw and roll is reported as 0; the right axis is then (cos
    // yaw, 0, -sin yaw).
    if (std::abs(forward.y) > GimbalLockSine)
        return {wrapDegrees(pitch), wrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(forward.x, forward.z)), wrapDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
    const double length = std::sqrt(Dot(*this, *this));
    if (length * length <= MinSqrLength)
        return Identity;
    return {x / length, y / length, z / length, w / length};
}

double Angle(const Quat& a, const Quat& b) {
    // The absolute value makes q and -q agree, so the angle runs from 0 to 180 degrees; the
    // minimum keeps acos from NaN.
    const double dot = std::min(std::abs(Dot(a, b)), 1.0);
    return 2 * std::acos(dot) * RadiansToDegrees;
}

Quat Lerp(const Quat& from, const Quat& to, double t) {
    t = Clamp01(t);
    return blend(from, nearSide(from, to), 1 - t, t).Normalized();
}

Quat Slerp(const Quat& from, const Quat& to, double t) {
    t = Clamp01(t);
    const Quat target = nearSide(from, to);
    const double dot = Dot(from, target);
    // The sine below would approach zero and spoil the division. The limit is a turn of about 3.6
    // degrees.
    if (dot > NearlyParallelDot)
        return Lerp(from, target, t);
    const double angle = std::acos(Clamp(dot, -1.0, 1.0));
    const double sine = std::sin(angle);
    return blend(from, target, std::sin((1 - t) * angle) / sine, std::sin(t * angle) / sine).Normalized();
}

Quat RotateTowards(const Quat& current, const Quat& target, double maxDegrees) {
    const double angle = Angle(current, target);
    // Also catches equal rotations, whose zero angle must not reach the division below. With 90
    // degrees to go and a step of 30, t is 1/3.
    if (angle <= maxDegrees)
        return target;
    return Slerp(current, target, maxDegrees / angle);
}

} // namespace gatewake
