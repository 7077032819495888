/*
 * Folds values into ranges, steps and rounds them, and draws random placements. The two
 * `WrapValue` overloads share one range check and the same remainder method, and `Geometry` builds
 * its bearing wraps on the float one. The random helpers advance the shared source, so their
 * results depend on what else has drawn from it.
 */
#include "game/util/maths/Maths.h"

#include "game/util/maths/Geometry.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gatewake {

namespace {

constexpr float FullTurnDegrees = 360;

void checkRange(bool isEmpty) {
    if (isEmpty)
        throw std::invalid_argument("Minimum value should be smaller than the maximum");
}

} // namespace

float Maths::WrapValue(float value, float min, float max) {
    // Negated rather than written as `min >= max`, so that a NaN bound throws as well.
    checkRange(!(min < max));
    if (min <= value && value < max)
        return value;
    // `fmod` keeps the sign of its first operand, so a value below min leaves a negative
    // remainder, which counts back from max: -190 in [-180, 180) leaves -10 and gives 170. A NaN
    // or infinite value leaves NaN, which fails the last comparison and comes out as min.
    const float m = std::fmod(value - min, max - min);
    const float wrapped = m < 0 ? m + max : m + min;
    // A remainder a hair below zero rounds up to max when max is added; the wrap of such a value is the bottom end
    // of the range, and the range is half-open.
    return wrapped < max ? wrapped : min;
}

int Maths::WrapValue(int value, int min, int max) {
    checkRange(min >= max);
    if (min <= value && value < max)
        return value;
    // In 64 bits, so that a range wider than half the ints does not overflow.
    const std::int64_t m = (static_cast<std::int64_t>(value) - min) % (static_cast<std::int64_t>(max) - min);
    // `%` also keeps the sign: -1 in [0, 5) leaves -1 and gives 4, while 7 leaves 2.
    return static_cast<int>(m < 0 ? m + max : m + min);
}

// v² / 2a with the sign put back: -10 at a deceleration of 5 gives -10. A deceleration of 0 gives
// infinity when moving and NaN at rest.
float Maths::CalculateStoppingDistance(float spd, float deceleration) {
    return Sign(spd) * spd * spd / (deceleration + deceleration);
}

// The first test lands exactly on `desired`; without it the value would step back and forth across
// it. `delta` must not be negative.
float Maths::ChangeValue(float current, float desired, float delta) {
    if (std::abs(current - desired) <= delta)
        return desired;
    return current > desired ? current - delta : current + delta;
}

Quat Maths::RandomYRotation() {
    return Quat::Euler(0, Random::Shared().Value() * FullTurnDegrees, 0);
}

Vec3 Maths::RandomBoxPosition(float width, float height, float length) {
    Random& random = Random::Shared();
    const float x = random.Value() * width - width / 2;
    const float y = random.Value() * height - height / 2;
    const float z = random.Value() * length - length / 2;
    return {x, y, z};
}

// Compares signed values, not magnitudes: (-9, 2, 1) gives 2.
double Maths::MaxComponent(const Vec3& vector) {
    return std::max({vector.x, vector.y, vector.z});
}

float Maths::HorizontalDistance(const Vec3& a, const Vec3& b) {
    return static_cast<float>((a - b).WithY(0).Length());
}

float Maths::Sqr(float a) {
    return a * a;
}

Vec3 Maths::RandomXZDirection() {
    const float angle = Random::Shared().Value() * Geometry::Pi * 2;
    return {std::sin(angle), 0, std::cos(angle)};
}

float Maths::RandomFraction() {
    return static_cast<float>(Random::Shared().Double());
}

float Maths::Sine01(float val) {
    return (std::sin(val) + 1) * 0.5f;
}

// 7 to a multiple of 5 gives 10, and -7 gives -5. `rounding` must not be 0.
int Maths::RoundUpToInt(float val, int rounding) {
    return rounding * CeilToInt(val / static_cast<float>(rounding));
}

int Maths::RoundToInt(float val, int rounding) {
    // Qualified because the member of the same name hides the free function here.
    return rounding * gatewake::RoundToInt(val / static_cast<float>(rounding));
}

} // namespace gatewake
