/*
 * Reads a passenger module's capacity from content on top of the common component fields, and
 * builds the matching component on a target object, linking it back to this definition so that it
 * can name its class.
 */
#include "game/universe/components/cargo/PassengerModuleClass.h"

#include "game/universe/components/cargo/PassengerModuleComponent.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengerModuleClass);

void PassengerModuleClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("PassengerCapacity", PassengerCapacity);
}

Ref<ComponentBase> PassengerModuleClass::createComponent(GameObject& target) {
    const Ref<PassengerModuleComponent> component = target.AddComponent<PassengerModuleComponent>();
    component->passengerModuleClass = this;
    return component;
}

} // namespace gatewake
