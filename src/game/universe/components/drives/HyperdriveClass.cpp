/*
 * Reads the charge time after the turret fields and builds the hyperdrive component from this
 * definition.
 */
#include "game/universe/components/drives/HyperdriveClass.h"

#include "game/universe/components/drives/HyperdriveComponent.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(HyperdriveClass);

void HyperdriveClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    fields("ChargeTime", ChargeTime);
}

Ref<ComponentBase> HyperdriveClass::createComponent(GameObject& target) {
    const Ref<HyperdriveComponent> component = target.AddComponent<HyperdriveComponent>();
    // The same definition is linked twice, once for the turret code and once so that charging can
    // read ChargeTime.
    component->turretClass = this;
    component->hyperdriveClass = this;
    return component;
}

} // namespace gatewake
