/*
 * Reads the two fade times after the turret fields and builds the cloak component from this
 * definition.
 */
#include "game/universe/components/drives/CloakComponentClass.h"

#include "game/universe/components/drives/CloakComponent.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CloakComponentClass);

void CloakComponentClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    fields("CloakTime", CloakTime);
    fields("DecloakTime", DecloakTime);
}

Ref<ComponentBase> CloakComponentClass::createComponent(GameObject& target) {
    const Ref<CloakComponent> component = target.AddComponent<CloakComponent>();
    // Both links are needed: CanCloak reads the energy cost through the turret link, and the ticks
    // read the fade times through the cloak link.
    component->turretClass = this;
    component->cloakComponentClass = this;
    return component;
}

} // namespace gatewake
