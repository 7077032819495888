#pragma once

#include "platform/scene/Component.h"

#include <limits>

namespace gatewake {

class Rigidbody;

/// Ties its object's body to another body, or to a point in the world, with an elastic line that pulls once the
/// anchors are farther apart than `MaxDistance` and pushes once they are nearer than `MinDistance`.
class SpringJoint : public Component {
public:
    /// None ties the body to `ConnectedAnchor` in world space.
    Ref<Rigidbody> ConnectedBody;
    /// In this object's own space.
    Vec3 Anchor;
    /// In the connected body's own space, or in world space.
    Vec3 ConnectedAnchor;
    /// Force per unit of stretch.
    float Spring = 10;
    /// Force per unit a second of stretching speed.
    float Damper = 0.2f;
    float MinDistance = 0;
    float MaxDistance = 0;
    /// The joint breaks, and tells its object's listeners, when its force passes this.
    float BreakForce = std::numeric_limits<float>::infinity();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gatewake
