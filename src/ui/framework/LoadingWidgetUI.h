#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The loading spinner: turns in steps on the real-time clock, whatever the time scale.
class LoadingWidgetUI : public Component {
public:
    /// The object whose transform turns.
    Ref<GameObject> TransformToRotate;
    /// Real seconds.
    float TimeBetweenRotation = 0.1f;

    static constexpr float RotationStepDegrees = -60;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Real clock.
    double lastRotateTime = 0;
};

} // namespace gatewake
