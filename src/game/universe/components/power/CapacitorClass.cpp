/*
 * Describes a kind of capacitor by its capacity, derives name and cost from it, and creates the
 * matching component.
 */
#include "game/universe/components/power/CapacitorClass.h"

#include "game/universe/components/power/CapacitorComponent.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CapacitorClass);

void CapacitorClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("Capacity", Capacity);
}

std::string CapacitorClass::GetFriendlyName() const {
    return Format("Capacitor {0}", TextFormattingHelper::FormatNumberThousands(Capacity));
}

int CapacitorClass::CalculateCost() const {
    // A capacity of 1300 gives 1000 ^ 1.32 + 100, about 9220 before rounding; 300 or less gives
    // just 100.
    return roundUpCost(costPowerOfExcess(Capacity, costMinCharge, costPower) + costMin);
}

Ref<ComponentBase> CapacitorClass::createComponent(GameObject& target) {
    const Ref<CapacitorComponent> component = target.AddComponent<CapacitorComponent>();
    // The component's charge methods read this without a null check, so it is set before the
    // component is handed out.
    component->capacitorClass = this;
    return component;
}

} // namespace gatewake
