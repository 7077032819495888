#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// The axes a rotation turns about.
enum class RotationSpace : int {
    /// The object's own axes.
    Self = 0,
    World = 1,
};

/// Turns its object at a steady rate on game time.
class RotateObject : public Component {
public:
    /// Euler degrees a second.
    Vec3 RotationRate{0, 90, 0};
    RotationSpace RelativeSpace = RotationSpace::Self;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

} // namespace gatewake
