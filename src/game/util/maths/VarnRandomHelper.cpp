/*
 * Turns single draws from `Random::Shared()` into flips, signs, skewed integers and yaw rotations,
 * so each call advances state shared with its other users.
 */
#include "game/util/maths/VarnRandomHelper.h"

#include "platform/core/Random.h"

#include <cmath>

namespace gatewake {

namespace {

constexpr float FullTurnDegrees = 360;

bool drawsZero() {
    return Random::Shared().Range(0, 2) == 0;
}

} // namespace

bool VarnRandomHelper::RandBoolean() {
    return drawsZero();
}

float VarnRandomHelper::RandomSign() {
    return drawsZero() ? 1.f : -1.f;
}

int VarnRandomHelper::RandomRangeWithPower(int min, int max, float power) {
    const float t = std::pow(Random::Shared().Value(), power);
    // From 0 to 10 with power 2, a draw of 0.5 gives t = 0.25 and 2.5, rounded to 2.
    return RoundToInt(Lerp(static_cast<float>(min), static_cast<float>(max), t));
}

Quat VarnRandomHelper::RandomYRotation() {
    return Quat::Euler(0, Random::Shared().Range(0.f, FullTurnDegrees), 0);
}

} // namespace gatewake
