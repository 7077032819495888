#pragma once

#include "game/universe/components/turrets/LaserTurretComponent.h"

namespace gatewake {

class Cargo;

/// A tractor beam: a laser that pulls loose objects in, and collects a cargo pod into the unit's hold.
class TractorTurretComponent : public LaserTurretComponent {
public:
    /// Always.
    bool CanCancelFire() const override;
    /// Moves what fits of the pod into this unit's hold, and tells the engine for its theft bookkeeping.
    void TractorInCargo(Cargo& cargo);

protected:
    Ref<ActiveTurret> AddActiveTurretComponent(GameObject& object) override;
    /// Outside the active sector a tractor beam collects a pod in one shot.
    void InactiveFire(Unit* target) override;
};

} // namespace gatewake
