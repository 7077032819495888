/*
 * Derives a shield's name, price and total capacity from its facing capacities, and creates the
 * component that reads this definition while it runs. Name and price look at the front facing
 * alone, so changing the other five moves only the total.
 */
#include "game/universe/components/power/ShieldClass.h"

#include "game/universe/components/power/ShieldComponent.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

#include <numeric>

namespace gatewake {

GATEWAKE_COMPONENT(ShieldClass);

void ShieldClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("Capacities", Capacities);
    fields("RegenEnergyCost", RegenEnergyCost);
    fields("RegenRateMultiplier", RegenRateMultiplier);
    fields("ShieldRestoreMultiplier", ShieldRestoreMultiplier);
}

float ShieldClass::GetTotalCapacity() const {
    return std::accumulate(Capacities.begin(), Capacities.end(), 0.0f);
}

std::string ShieldClass::GetFriendlyName() const {
    return Format("Shield {0:N0}", Capacities[0]);
}

int ShieldClass::CalculateCost() const {
    // A front facing of 100 gives (100 - 25) ^ 1.8 + 1750, about 4122 before rounding.
    return roundUpCost(costPowerOfExcess(Capacities[0], baseCharge, costPower) + baseCost);
}

Ref<ComponentBase> ShieldClass::createComponent(GameObject& target) {
    const Ref<ShieldComponent> component = target.AddComponent<ShieldComponent>();
    component->shieldClass = this;
    return component;
}

} // namespace gatewake
