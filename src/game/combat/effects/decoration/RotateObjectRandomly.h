#pragma once

#include "game/combat/effects/decoration/RotateObject.h"

namespace gatewake {

/// Turns its object like `RotateObject`, at a rate drawn at random for each axis when it starts.
class RotateObjectRandomly : public RotateObject {
public:
    /// Degrees a second; both ends can be drawn.
    float MinRotationRate = 0;
    float MaxRotationRate = 10;
    Vec3 AxisMultipliers{1, 1, 1};

    void Describe(Fields& fields) override;

private:
    void Start() override;
};

} // namespace gatewake
