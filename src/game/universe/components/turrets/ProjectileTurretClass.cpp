#include "game/universe/components/turrets/ProjectileTurretClass.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ProjectileTurretClass);

void ProjectileTurretClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    // TODO(combat): fields("CompatibleProjectiles", CompatibleProjectiles);
    fields("ProjectileTurretType", ProjectileTurretType);
}

Ref<ComponentBase> ProjectileTurretClass::createComponent(GameObject& target) {
    // TODO(universe): add a ProjectileTurretComponent to the target, bound to this class as its turret class, and
    // return it with its AutoChargeEnabled set (init then takes it from the component type).
    return ComponentClass::createComponent(target);
}

} // namespace gatewake
