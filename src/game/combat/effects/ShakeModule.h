#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// Shakes the main camera by an offset that wanders toward random targets; it runs only while enabled.
class ShakeModule : public Component {
public:
    /// Seconds between two new shake targets.
    float MinShakeTime = 0.1f;
    float MaxShakeTime = 0.2f;
    /// Approach rates toward a shake target, a second.
    float MinMoveRate = 0.5f;
    float MaxMoveRate = 1;
    /// World units.
    float MaxMagnitude = 2;
    /// Added to the camera position.
    Vec3 CurrentOffset;

    void Describe(Fields& fields) override;

    /// Replaces a shake in progress.
    void StartShake(float duration, float magnitude);

private:
    void Update() override;
    /// A random direction, as long as the magnitude at most, shrinking to nothing over the shake.
    void drawShakeTarget(double now);

    float currentMagnitude = 0;
    Vec3 desiredOffset;
    float moveRate = 1;
    double nextShakeTime = 0;
    double shakeStartTime = 0;
    double shakeEndTime = 0;
};

} // namespace gatewake
