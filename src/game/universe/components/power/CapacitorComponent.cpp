/*
 * Keeps the energy of one capacitor and enters itself as the holder's Capacitor while attached,
 * which is how the holder reaches the charge. The limits come from capacitorClass, so that must be
 * set before the charge is changed or normalised.
 */
#include "game/universe/components/power/CapacitorComponent.h"

#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(CapacitorComponent);

void CapacitorComponent::Describe(Fields& fields) {
    fields("CapacitorClass", capacitorClass, Optional);
}

Ref<ComponentClass> CapacitorComponent::GetComponentClass() const {
    return capacitorClass;
}

void CapacitorComponent::SetCharge(float value) {
    // The inner maximum keeps the upper bound from falling below 0, for which std::clamp is
    // undefined.
    energyUnitsStored = std::clamp(value, 0.0f, std::max(0.0f, capacitorClass->Capacity));
}

float CapacitorComponent::GetChargeNormalized() const {
    return energyUnitsStored / capacitorClass->Capacity;
}

void CapacitorComponent::SetChargeNormalized(float value) {
    // With a capacity of 400, 0.5 stores 200 and 1.5 stores 600.
    energyUnitsStored = capacitorClass->Capacity * value;
}

bool CapacitorComponent::IsFullyCharged() const {
    // Not an equality test, since a restored charge may exceed the capacity.
    return energyUnitsStored >= capacitorClass->Capacity;
}

void CapacitorComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    holder.Capacitor = this;
}

void CapacitorComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    holder.Capacitor = nullptr;
}

void CapacitorComponent::rechargeFull() {
    SetCharge(capacitorClass->Capacity);
}

void CapacitorComponent::removeCharge() {
    SetCharge(0);
}

} // namespace gatewake
