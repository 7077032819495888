/*
 * Takes a hyperdrive from deactivated through charging to activated. A shot starts the charge,
 * recharge ticks fill it and then move the unit, and cancelling returns everything to the start.
 * While attached, the drive is registered with its holder, which is told of each attachment and
 * removal.
 */
#include "game/universe/components/drives/HyperdriveComponent.h"

#include "game/universe/components/drives/HyperdriveClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(HyperdriveComponent);

void HyperdriveComponent::Describe(Fields& fields) {
    TurretComponent::Describe(fields);
    fields("HyperdriveClass", hyperdriveClass, Optional);
}

void HyperdriveComponent::SetState(HyperDriveState value) {
    if (state == value)
        return;
    state = value;
    // Charging has no branch, so entering it this way keeps the progress as it stands, whereas a
    // shot restarts it from 0.
    if (value == HyperDriveState::Activated)
        ChargeProgress = 1;
    else if (value == HyperDriveState::Deactivated)
        ChargeProgress = 0;
}

bool HyperdriveComponent::IsActivated() const {
    return state == HyperDriveState::Activated;
}

bool HyperdriveComponent::IsFiring() const {
    return state != HyperDriveState::Deactivated;
}

bool HyperdriveComponent::CanCancelFire() const {
    // A charge can't be cancelled under way; it has to complete first.
    return state == HyperDriveState::Activated;
}

void HyperdriveComponent::onFired(Unit*) {
    state = HyperDriveState::Charging;
    ChargeProgress = 0;
}

void HyperdriveComponent::OnFiringCancelled() {
    TurretComponent::OnFiringCancelled();
    state = HyperDriveState::Deactivated;
    ChargeProgress = 0;
}

void HyperdriveComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    TurretComponent::onAttachedToUnit(holder);
    holder.SetHyperdrive(this);
    // Notified only after the drive is registered, so that whoever reacts finds it in the holder.
    holder.NotifyHyperdriveStateChange();
}

void HyperdriveComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    TurretComponent::onDetachedFromUnit(holder);
    holder.SetHyperdrive(nullptr);
    holder.NotifyHyperdriveStateChange();
}

void HyperdriveComponent::rechargeTick(float elapsedTime) {
    TurretComponent::rechargeTick(elapsedTime);
    if (state == HyperDriveState::Charging) {
        // With a ChargeTime of 8, a tick of 2 seconds adds 0.25, so four of them activate the
        // drive.
        ChargeProgress += elapsedTime / hyperdriveClass->ChargeTime;
        if (ChargeProgress >= 1) {
            state = HyperDriveState::Activated;
            ChargeProgress = 1;
        }
        // The tick that completes the charge doesn't move the unit; any time left over is dropped
        // and movement starts with the next tick.
        return;
    }
    if (state != HyperDriveState::Activated)
        return;
    const Ref<Unit> unit = GetUnit();
    if (unit)
        unit->GetTransform().Translate(velocity * elapsedTime);
}

} // namespace gatewake
