#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// When a bump between two ships makes the pilot that was hit complain.
class DialogEventSettings : public Component {
public:
    /// The collision's impulse must be larger than this.
    float CollisionEventMinImpulseMagnitude = 1;
    /// The direction to the other ship, in the hit ship's frame, must lie below this dot product with its forward
    /// direction: a pilot does not blame a ship that it ran into ahead of it.
    float CollisionEventMaxDotVector = 0.1f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
