#include "game/universe/components/drives/UnitEngineClass.h"

#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gatewake {

GATEWAKE_COMPONENT(UnitEngineClass);

void UnitEngineClass::Describe(Fields& fields) {
    ComponentClass::Describe(fields);
    fields("EnginePower", EnginePower);
}

float UnitEngineClass::CalculateMaxSpeed(float enginePower, float drag, float mass) {
    // Without drag or mass a body has no top speed to reach (the quotient is infinite, or NaN with no power either),
    // and every throttle and arrival worked out from it would be poisoned: such a body counts as having none.
    if (!(drag > 0) || !(mass > 0))
        return 0;
    const float speed = enginePower / drag / mass;
    return std::isfinite(speed) ? speed : 0;
}

float UnitEngineClass::CalculateMaxSpeed(float drag, float mass) const {
    return CalculateMaxSpeed(EnginePower, drag, mass);
}

float UnitEngineClass::CalculateMaxSpeed(const Rigidbody* body) const {
    return body ? CalculateMaxSpeed(body->Drag, body->Mass) : 0;
}

float UnitEngineClass::GetDefaultMaxSpeed(const UnitClass& unitClass) const {
    return CalculateMaxSpeed(unitClass.Drag, unitClass.Mass);
}

float UnitEngineClass::GetMaxEnergyUsage(const GameSettings& settings) const {
    return EnginePower * settings.EnginePowerToEnergyUsage;
}

std::string UnitEngineClass::GetFriendlyName() const {
    return Format("{0} Engine {1:0.0}", EnumName(MinHullType), EnginePower);
}

int UnitEngineClass::CalculateCost() const {
    const float excessPower = std::max(EnginePower * costPowerShare - costPowerMinRef, 0.0f);
    const int powerCost =
        roundUpCost(excessPower * costPricePerUnitOfPower + costMin + std::pow(excessPower, costPower));
    const std::int64_t hullCost = std::int64_t{static_cast<int>(MinHullType)} * costPerHullValue;
    return SaturateToInt(hullCost + powerCost);
}

Ref<ComponentBase> UnitEngineClass::createComponent(GameObject& target) {
    const Ref<UnitEngineComponent> component = target.AddComponent<UnitEngineComponent>();
    component->EngineClass = this;
    return component;
}

} // namespace gatewake
