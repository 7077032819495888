#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class GameObject;

/// Moves its object toward a point, or toward another object, at a steady speed and snaps onto it at the end.
class MoveGameObject : public Component {
public:
    /// Followed when set; its position overrides `TargetPosition`.
    Ref<GameObject> TargetObject;
    Vec3 TargetPosition;
    /// World units a second.
    float MoveSpeed = 10;
    bool DisableOnReachTarget = false;
    bool SnapOnDisable = true;
    /// Moves on real time rather than game time, so that it runs while time stands still.
    bool UseRealTime = false;

    void Describe(Fields& fields) override;

    void UpdateTargetPosition();
    void SnapToTarget();

private:
    void Update() override;
    void OnDisable() override;
};

} // namespace gatewake
