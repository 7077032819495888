/*
 * Draws energy from the holder's capacitor according to the throttle and turns it into a forward
 * impulse on the unit's body. The body reference is looked up again whenever the unit changes or
 * its in-sector form comes or goes, and without a body no thrust is made and no energy spent.
 */
#include "game/universe/components/drives/UnitEngineComponent.h"

#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitEngineComponent);

void UnitEngineComponent::Describe(Fields& fields) {
    fields("EngineClass", EngineClass, Optional);
}

Ref<ComponentClass> UnitEngineComponent::GetComponentClass() const {
    return EngineClass;
}

float UnitEngineComponent::CalculateRelativeForce(bool reduceChargeEnergy) {
    const GameSettings& settings = GetGameSettings();
    const float fullUsage = EngineClass->EnginePower * settings.EnginePowerToEnergyUsage;
    // Guards the division below; written as a negation, it also catches NaN.
    if (!(fullUsage > 0))
        return 0;
    UnitComponentHolder& holder = *GetUnitComponents();
    // With power 30, a usage factor of 0.1 and throttle 1, full usage is 3, and a step of 0.02
    // seconds asks for 0.06 energy. That yields a force of 0.6, so the result already includes the
    // time step. If the capacitor holds only 0.03, the force halves to 0.3.
    const float energy = std::min(fullUsage * GetEnergySupply() * Time::Delta(), holder.GetCapacitorCharge());
    float force = EngineClass->EnginePower * energy / fullUsage;
    const float condition = GetCondition();
    // At condition 0.5 and a damage effect of 0.4, the force is multiplied by 0.8.
    if (condition < 1)
        force *= 1 - (1 - condition) * settings.DamageEngineEffect;
    if (reduceChargeEnergy)
        holder.SetCapacitorCharge(holder.GetCapacitorCharge() - energy);
    return force;
}

void UnitEngineComponent::ApplyForce() {
    if (!unitRigidBody)
        return;
    unitRigidBody->AddLocalImpulse(Vec3::Forward * CalculateRelativeForce(true));
}

void UnitEngineComponent::onUnitActive() {
    ComponentBase::onUnitActive();
    findUnitRigidBody();
}

void UnitEngineComponent::onUnitInactive() {
    ComponentBase::onUnitInactive();
    findUnitRigidBody();
}

void UnitEngineComponent::onAttachedToUnit(UnitComponentHolder& holder) {
    holder.EngineComponent = this;
    // The base has already switched to the new holder, so this finds the new unit's body.
    findUnitRigidBody();
    SetEnergySupply(0);
}

void UnitEngineComponent::onDetachedFromUnit(UnitComponentHolder& holder) {
    holder.EngineComponent = nullptr;
    // Drops the old unit's body, which would otherwise still be pushed.
    findUnitRigidBody();
}

void UnitEngineComponent::findUnitRigidBody() {
    const Ref<Unit> unit = GetUnit();
    unitRigidBody = unit ? unit->GetRBody() : Ref<Rigidbody>();
}

} // namespace gatewake
