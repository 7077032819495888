#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class GameObject;

/// Swings a target object to and fro between two rotations along a sine.
class SineRotator : public Component {
public:
    Ref<GameObject> Target;
    /// Euler degrees.
    Vec3 MinRotation{0, -10, 0};
    Vec3 MaxRotation{0, 10, 0};
    /// Radians a second of the sine.
    float Speed = 0.5f;
    bool UseRealTime = true;

    void Describe(Fields& fields) override;

    /// Puts the target back to its rest rotation.
    void Reset();

private:
    void Update() override;
};

} // namespace gatewake
