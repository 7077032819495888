#include "game/universe/components/drives/CloakComponentClass.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CloakComponentClass);

void CloakComponentClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    fields("CloakTime", CloakTime);
    fields("DecloakTime", DecloakTime);
}

Ref<ComponentBase> CloakComponentClass::createComponent(GameObject& target) {
    // TODO(universe): add a CloakComponent to the target, bound to this class both as its turret class and as its
    // cloak class, and return it.
    return ComponentClass::createComponent(target);
}

} // namespace gatewake
