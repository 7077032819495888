#pragma once

#include "game/universe/components/drives/HyperDriveState.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class HyperdriveClass;

/// A hyperdrive: a turret whose shot starts charging it; once charged it is activated and carries the unit. It
/// advances only in the holder's recharge passes.
class HyperdriveComponent : public TurretComponent {
public:
    using HyperDriveState = ::gatewake::HyperDriveState;

    /// "HyperdriveClass" in content.
    Ref<HyperdriveClass> hyperdriveClass;
    /// 0..1.
    float ChargeProgress = 0;

    void Describe(Fields& fields) override;

    HyperDriveState GetState() const { return state; }
    /// A new state: activated sets the progress to 1 and deactivated to 0.
    void SetState(HyperDriveState value);
    bool IsActivated() const;

    /// Any state but deactivated.
    bool IsFiring() const override;
    /// While activated.
    bool CanCancelFire() const override;

protected:
    void onFired(Unit* target) override;
    void OnFiringCancelled() override;
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
    void rechargeTick(float elapsedTime) override;

private:
    HyperDriveState state = HyperDriveState::Deactivated;
    /// World units a second while activated; nothing sets it yet.
    Vec3 velocity;
};

} // namespace gatewake
