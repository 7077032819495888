#pragma once

#include "game/universe/components/turrets/TurretClass.h"

namespace gatewake {

/// The definition of a hyperdrive: a turret whose shot charges it, after which it is activated.
class HyperdriveClass : public TurretClass {
public:
    /// Seconds.
    float ChargeTime = 8;

    void Describe(Fields& fields) override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;
};

} // namespace gatewake
