/*
 * Keeps the holder's PassengerModule slot pointing at this component while it is attached to a
 * unit, and takes its definition from the linked class.
 */
#include "game/universe/components/cargo/PassengerModuleComponent.h"

#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengerModuleComponent);

void PassengerModuleComponent::Describe(Fields& fields) {
    fields("PassengerModuleClass", passengerModuleClass, Optional);
}

Ref<ComponentClass> PassengerModuleComponent::GetComponentClass() const {
    return passengerModuleClass;
}

bool PassengerModuleComponent::RequiresRecharge() const {
    // Answers without the base's lookup in the component type, so that type's RequiresRecharge
    // flag has no effect on a passenger module.
    return false;
}

void PassengerModuleComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    holder.PassengerModule = this;
}

void PassengerModuleComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    holder.PassengerModule = nullptr;
}

} // namespace gatewake
