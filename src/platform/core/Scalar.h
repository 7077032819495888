#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

namespace gatewake {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double DegreesToRadians = Pi / 180;
inline constexpr double RadiansToDegrees = 180 / Pi;
inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();

/// Unlike std::clamp this bears low > high: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// For numbers that content or a caller may give as anything: NaN and the infinities read as `low`.
template <std::floating_point T>
T ClampFinite(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::isfinite(value) ? Clamp(value, low, high) : low;
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

template <std::floating_point T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, std::type_identity_t<T> t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, here and in every other Lerp.
template <std::floating_point T>
constexpr T Lerp(T from, std::type_identity_t<T> to, std::type_identity_t<T> t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, as 0..1; 0 when they are equal.
template <std::floating_point T>
constexpr T InverseLerp(T from, std::type_identity_t<T> to, std::type_identity_t<T> value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The sign of zero is +1.
template <class T>
constexpr T Sign(T value) {
    return value >= 0 ? 1 : -1;
}

template <std::floating_point T>
T MoveTowards(T current, std::type_identity_t<T> target, std::type_identity_t<T> maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Wraps into 0 up to, but never reaching, `length`.
template <std::floating_point T>
T Repeat(T value, std::type_identity_t<T> length) {
    const T wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// The shortest signed turn from one angle to another, in degrees.
template <std::floating_point T>
T DeltaAngle(T from, std::type_identity_t<T> to) {
    const T turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// Truncates towards zero and saturates; NaN gives 0. The one way from a float to an int.
constexpr int ToInt(double value) {
    return value != value ? 0 : static_cast<int>(Clamp(value, MinInt, MaxInt));
}

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(Clamp(value, MinInt, MaxInt));
}

/// Halves go to the even neighbour.
template <std::floating_point T>
T Round(T value) {
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return ToInt(Round(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

/// A critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
double SmoothDamp(double current, double target, double& velocity, double smoothTime, double deltaTime);

} // namespace gatewake
