/*
 * Produces a decaying random offset that MainCamera adds to its position. StartShake sets the
 * strength and time span and enables the component; Update then eases the offset toward a target
 * that is redrawn at random intervals. Once the span is over, Update disables the component again.
 */
#include "game/combat/effects/ShakeModule.h"

#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ShakeModule);

void ShakeModule::Describe(Fields& fields) {
    fields("MinShakeTime", MinShakeTime);
    fields("MaxShakeTime", MaxShakeTime);
    fields.Ordered("MinShakeTime", "MaxShakeTime");
    fields("MinMoveRate", MinMoveRate);
    fields("MaxMoveRate", MaxMoveRate);
    fields.Ordered("MinMoveRate", "MaxMoveRate");
    fields("MaxMagnitude", MaxMagnitude);
}

void ShakeModule::StartShake(float duration, float magnitude) {
    currentMagnitude = std::clamp(magnitude, 0.0f, MaxMagnitude);
    SetEnabled(true);
    shakeStartTime = Time::Now();
    shakeEndTime = shakeStartTime + duration;
}

void ShakeModule::Update() {
    const double now = Time::Now();
    if (now > shakeEndTime) {
        // Must be cleared before disabling: Update stops running, and the camera would go on
        // adding the last offset.
        CurrentOffset = Vec3::Zero;
        SetEnabled(false);
        return;
    }
    if (now > nextShakeTime)
        drawShakeTarget(now);
    // The fraction is capped at 1 so that a long frame cannot overshoot the target.
    CurrentOffset = Lerp(CurrentOffset, desiredOffset, std::clamp(moveRate * Time::Delta(), 0.0f, 1.0f));
}

void ShakeModule::drawShakeTarget(double now) {
    // A camera's shake is a look, so it never draws from the game's own generator.
    Random& random = Random::Cosmetic();
    nextShakeTime = now + random.Range(MinShakeTime, MaxShakeTime);
    const Quat direction = random.Rotation();
    const float share = random.Value();
    // A shake without length has nothing left to run, rather than a share of 0 / 0.
    const double length = shakeEndTime - shakeStartTime;
    // Half a second into a 2 s shake, 0.75 remains; with magnitude 1 and a share of 0.4 the target
    // lies 0.3 units out.
    const double remaining = length > 0 ? (shakeEndTime - now) / length : 0;
    desiredOffset = direction * -Vec3::Forward * (currentMagnitude * remaining * share);
    moveRate = random.Range(MinMoveRate, MaxMoveRate);
}

} // namespace gatewake
