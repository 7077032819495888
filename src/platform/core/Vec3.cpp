#include "platform/core/Vec3.h"

#include "platform/core/Quat.h"

namespace gatewake {

namespace {

/// Below this a smoothing time would divide by almost nothing.
constexpr double MinSmoothTime = 1e-4;
/// Shorter vectors have no direction.
constexpr double MinSqrLength = 1e-10;
/// A plane this close to parallel with a ray is never met.
constexpr double MinPlaneFacing = 1e-12;

/// The spring's decay over one step, a close fit to e^-x that cannot overshoot.
double springDecay(double omegaTimesStep) {
    const double x = omegaTimesStep;
    return 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
}

double dot(double a, double b) {
    return a * b;
}

double dot(const Vec3& a, const Vec3& b) {
    return Dot(a, b);
}

/// One step of the spring, for a number or a vector alike.
template <class Value>
Value smoothDamp(const Value& current, const Value& target, Value& velocity, double smoothTime, double deltaTime) {
    if (deltaTime <= 0)
        return current;
    const double omega = 2 / std::max(smoothTime, MinSmoothTime);
    const double decay = springDecay(omega * deltaTime);
    const Value change = current - target;
    const Value pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const Value next = target + (change + pull) * decay;
    // Past the target: it stops there rather than swing back.
    if (dot(target - current, next - target) > 0) {
        velocity = Value{};
        return target;
    }
    return next;
}

/// Any direction at right angles to `direction`.
Vec3 perpendicular(const Vec3& direction) {
    const Vec3 axis = Cross(Vec3::Right, direction);
    return axis.SqrLength() > MinSqrLength ? axis : Cross(Vec3::Up, direction);
}

} // namespace

double SmoothDamp(double current, double target, double& velocity, double smoothTime, double deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, double smoothTime, double deltaTime) {
    return smoothDamp(current, target, velocity, smoothTime, deltaTime);
}

double Angle(const Vec3& a, const Vec3& b) {
    if (a.SqrLength() <= MinSqrLength || b.SqrLength() <= MinSqrLength)
        return 0;
    // The arctangent keeps its precision for small angles, where the arccosine of a dot product loses it.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * RadiansToDegrees;
}

Vec3 ClampLength(const Vec3& vector, double maxLength) {
    if (maxLength <= 0)
        return Vec3::Zero;
    return vector.SqrLength() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, double maxStep) {
    const Vec3 offset = target - current;
    const double distance = offset.Length();
    if (distance <= maxStep || distance == 0)
        return target;
    return current + offset / distance * maxStep;
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, double maxDegrees) {
    if (current.SqrLength() <= MinSqrLength || target.SqrLength() <= MinSqrLength)
        return current;
    const double angle = Angle(current, target);
    if (angle <= maxDegrees)
        return target.Normalized() * current.Length();
    const Vec3 axis = Cross(current, target);
    return Quat::AngleAxis(maxDegrees, axis.SqrLength() > MinSqrLength ? axis : perpendicular(current)) * current;
}

std::optional<double> Ray::DistanceToPlane(const Vec3& pointOnPlane, const Vec3& normal) const {
    const double facing = Dot(normal, direction);
    if (std::abs(facing) < MinPlaneFacing)
        return std::nullopt;
    const double distance = Dot(pointOnPlane - origin, normal) / facing;
    if (distance < 0)
        return std::nullopt;
    return distance;
}

} // namespace gatewake
