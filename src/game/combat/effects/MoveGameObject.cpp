/*
 * Moves an object toward its target by at most one step a frame and lands exactly on it. Update
 * refreshes the target from the followed object first, so a moving target is chased. Disabling the
 * component can also finish the move at once.
 */
#include "game/combat/effects/MoveGameObject.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(MoveGameObject);

void MoveGameObject::Describe(Fields& fields) {
    fields("TargetObject", TargetObject, Optional);
    fields("TargetPosition", TargetPosition);
    fields("MoveSpeed", MoveSpeed);
    fields("DisableOnReachTarget", DisableOnReachTarget);
    fields("SnapOnDisable", SnapOnDisable);
    fields("UseRealTime", UseRealTime);
}

void MoveGameObject::UpdateTargetPosition() {
    if (const GameObject* followed = TargetObject.Get())
        TargetPosition = followed->GetTransform().GetPosition();
}

void MoveGameObject::SnapToTarget() {
    GetTransform().SetPosition(TargetPosition);
}

void MoveGameObject::Update() {
    UpdateTargetPosition();
    const Vec3 delta = TargetPosition - GetTransform().GetPosition();
    // Covers the object already in place, where dividing by the length below would be 0 / 0.
    const double length = delta.Length();
    if (length == 0)
        return;
    const double step = MoveSpeed * (UseRealTime ? Time::RealDelta() : Time::Delta());
    // At speed 10 and a frame of 0.02 s the step is 0.2: from 0.5 away it moves 0.2, from 0.15 it
    // snaps instead of overshooting.
    if (length > step) {
        GetTransform().Translate(delta / length * step);
        return;
    }
    SnapToTarget();
    if (DisableOnReachTarget)
        SetEnabled(false);
}

void MoveGameObject::OnDisable() {
    if (!SnapOnDisable)
        return;
    UpdateTargetPosition();
    SnapToTarget();
}

} // namespace gatewake
