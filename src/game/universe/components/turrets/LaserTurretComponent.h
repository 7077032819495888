#pragma once

#include "game/universe/components/turrets/TurretComponent.h"

namespace gatewake {

/// A laser turret. Outside the active sector its shot is one damage roll against the target.
class LaserTurretComponent : public TurretComponent {
protected:
    /// An in-sector laser bound to this component.
    Ref<ActiveTurret> AddActiveTurretComponent(GameObject& object) override;
    void InactiveFire(Unit* target) override;

    /// Does nothing while damage is switched off in the debug settings or the target cannot be damaged.
    void applyDamageInactive(Unit& target, float damage);
};

} // namespace gatewake
