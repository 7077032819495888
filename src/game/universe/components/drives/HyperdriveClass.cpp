#include "game/universe/components/drives/HyperdriveClass.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(HyperdriveClass);

void HyperdriveClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    fields("ChargeTime", ChargeTime);
}

Ref<ComponentBase> HyperdriveClass::createComponent(GameObject& target) {
    // TODO(universe): add a HyperdriveComponent to the target, bound to this class both as its turret class and as
    // its hyperdrive class, and return it.
    return ComponentClass::createComponent(target);
}

} // namespace gatewake
