#pragma once

#include "game/universe/components/turrets/TurretClass.h"

namespace gatewake {

/// The definition of a cloak: a turret whose shot hides the unit. Its content must switch `RequiresTarget` off.
class CloakComponentClass : public TurretClass {
public:
    /// Seconds.
    float CloakTime = 3;
    /// Seconds.
    float DecloakTime = 2;

    void Describe(Fields& fields) override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;
};

} // namespace gatewake
