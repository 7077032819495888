#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ActiveUnit;
class LensFlare;

/// Fades an engine's lens flare with the camera's distance and makes it flicker with the throttle.
class FlareScaler : public Component {
public:
    /// Seconds of game time between range checks.
    static constexpr float DistanceCheckFrequency = 2.0f;
    /// Camera distance of the flare's range and of its fade.
    static constexpr float FadeOutDistance = 60.0f;

    /// Found on this object or above it; may be none.
    Ref<ActiveUnit> activeUnit;
    /// At the camera.
    float MaxBrightness = 1;
    /// At `FadeOutDistance` and beyond.
    float MinBrightness = 0;
    float BrightnessLerpRate = 10;
    /// Radians a second of game time.
    float FlickerRate = 1;
    float MaxFlickerBrightnessChange = 0.5f;
    /// How much the throttle speeds up the flicker.
    float UnitThrottleFlickerEffect = 1;
    float FlickerBrightnessChange = 0;

    void Describe(Fields& fields) override;

    void CheckInRange();
    void ApplyFlicker();
    /// The lens flare is enabled exactly while in range.
    void UpdateEnabled();
    bool ShouldBeEnabled() const { return inRange; }
    float GetDesiredBrightness() const { return desiredBrightness; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// 0 when none.
    float throttle() const;

    float desiredBrightness = 0;
    bool inRange = true;
    /// Game time.
    double nextDistanceChk = 0;
    Ref<LensFlare> lensFlare;
};

} // namespace gatewake
