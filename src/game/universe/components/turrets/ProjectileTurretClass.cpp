/*
 * Loads which projectile classes a launcher accepts and what type of launcher it is, and creates
 * its component. The shared turret fields are described first.
 */
#include "game/universe/components/turrets/ProjectileTurretClass.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ProjectileTurretClass);

void ProjectileTurretClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    fields("CompatibleProjectiles", CompatibleProjectiles);
    fields("ProjectileTurretType", ProjectileTurretType);
}

Ref<ComponentBase> ProjectileTurretClass::createComponent(GameObject& target) {
    const Ref<ProjectileTurretComponent> component = target.AddComponent<ProjectileTurretComponent>();
    // Both references point to this one definition: turretClass serves the general turret code,
    // and projectileTurretClass gives the component the compatible projectiles and launcher type
    // without a cast.
    component->turretClass = this;
    component->projectileTurretClass = this;
    // Replaced from the component type when the component initialises.
    component->AutoChargeEnabled = !componentType || componentType->InitialAutoChargeValue;
    return component;
}

} // namespace gatewake
