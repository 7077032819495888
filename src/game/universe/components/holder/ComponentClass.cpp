/*
 * Loads a component definition's tuning data, prices the definition and passes installation on to
 * its subclass. `CreateComponent` is the public way in and hands over to the virtual
 * `createComponent`. A price starts at `GetActualCost`, which turns to the virtual `CalculateCost`
 * only for a negative `BaseCost`; the two protected helpers at the end serve such formulas.
 */
#include "game/universe/components/holder/ComponentClass.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentType.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

/// Credits of a definition that has no formula of its own.
constexpr int DefaultCalculatedCost = 1000;

} // namespace

void ComponentClass::Describe(Fields& fields) {
    fields("IconSpriteNameOverride", IconSpriteNameOverride);
    fields("AllowBuy", AllowBuy);
    fields("BaseCost", BaseCost);
    // Required: the holder and the bays read the bay type and the component type of every installed component.
    fields("ComponentBayType", componentBayType);
    fields("ComponentPrefab", ComponentPrefab, Optional);
    fields("ComponentType", componentType);
    fields("Description", Description);
    fields("EnergyChargeRate", EnergyChargeRate);
    fields("IgnoreFiringArc", IgnoreFiringArc);
    fields("Manufacturer", Manufacturer, Optional);
    fields("MaxHealthPoints", MaxHealthPoints);
    fields("MaxHullType", MaxHullType);
    fields("MinHullType", MinHullType);
    fields("Name", Name);
    fields("RepairCostFactor", RepairCostFactor);
    fields("UniqueId", UniqueId);
}

Ref<ComponentBase> ComponentClass::CreateComponent(GameObject& target) {
    return createComponent(target);
}

int ComponentClass::GetActualCost() const {
    // Zero is a real price, so a definition with `BaseCost` 0 costs nothing and never reaches the
    // formula.
    return BaseCost >= 0 ? BaseCost : CalculateCost();
}

std::string ComponentClass::GetFriendlyName() const {
    return Name;
}

int ComponentClass::CalculateCost() const {
    return DefaultCalculatedCost;
}

std::string ComponentClass::GetIconSpriteName() const {
    return IconSpriteNameOverride.empty() ? GetObjectName() : IconSpriteNameOverride;
}

Ref<ComponentBase> ComponentClass::createComponent(GameObject&) {
    return nullptr;
}

// With value 30, reference 20 and power 2 the result is 100; with value 10 it is 0. A power of 0
// gives 1 even without excess.
float ComponentClass::costPowerOfExcess(float value, float reference, float power) {
    return std::pow(std::max(value - reference, 0.0f), power);
}

int ComponentClass::roundUpCost(float credits) {
    // 101 credits make 4.04 units, rounded up to 5 and so 125 credits. Limiting the units before
    // multiplying keeps the product within an int.
    const int units =
        Clamp(CeilToInt(credits / static_cast<float>(CostRounding)), MinInt / CostRounding, MaxInt / CostRounding);
    return units * CostRounding;
}

} // namespace gatewake
