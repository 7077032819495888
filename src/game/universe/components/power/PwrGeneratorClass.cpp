/*
 * Turns the definition of a power generator into a display name, a price and a component. Name and
 * price both follow from PowerGenRate, and the new component keeps a reference back to this
 * definition, from which it reads the rate on its recharge ticks.
 */
#include "game/universe/components/power/PwrGeneratorClass.h"

#include "game/universe/components/power/PwrGeneratorComponent.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PwrGeneratorClass);

void PwrGeneratorClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("PowerGenRate", PowerGenRate);
}

std::string PwrGeneratorClass::GetFriendlyName() const {
    return Format("Generator {0:N2}", PowerGenRate);
}

int PwrGeneratorClass::CalculateCost() const {
    // costMinCharge is negative, so subtracting it raises the base: a rate of 100 gives 100 * 0.5
    // + 10 = 60, then 60 ^ 2.82 + 500 before rounding.
    return roundUpCost(costPowerOfExcess(PowerGenRate * costRateShare, costMinCharge, costPower) + costMin);
}

Ref<ComponentBase> PwrGeneratorClass::createComponent(GameObject& target) {
    const Ref<PwrGeneratorComponent> component = target.AddComponent<PwrGeneratorComponent>();
    component->pwrGeneratorClass = this;
    return component;
}

} // namespace gatewake
