#include "game/universe/components/cargo/PassengerModuleClass.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengerModuleClass);

void PassengerModuleClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("PassengerCapacity", PassengerCapacity);
}

Ref<ComponentBase> PassengerModuleClass::createComponent(GameObject& target) {
    // TODO(universe): add a PassengerModuleComponent to the target, bound to this class, and return it.
    return ComponentClass::createComponent(target);
}

} // namespace gatewake
