/*
 * Drives a unit's regular step and answers for its energy, speed and way of moving. While the unit
 * is being built, Tick only advances construction; otherwise it serves the components, recomputes
 * the speed limit and then sees to the factory and the immobilisation timeout. The order of
 * unitComponents is also the order of recharging, so the two priority methods work by swapping
 * neighbours in that list. Capacitor, engine and hyperdrive may each be absent, in which case the
 * getters fall back to zero or normal movement and the setters do nothing.
 */
#include "game/combat/active/ActiveUnit.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/universe/components/drives/HyperdriveComponent.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace gatewake {

void UnitComponentHolder::SetHyperdrive(HyperdriveComponent* value) {
    hyperdrive = value;
    // Must follow the assignment, because the notification reads the new hyperdrive through
    // GetMoveType. Passing null therefore makes the body non-kinematic again.
    NotifyHyperdriveStateChange();
}

void UnitComponentHolder::Tick(float elapsedTime) {
    if (!hasInit)
        return;
    if (!IsUnderConstruction) {
        RechargeComponents(elapsedTime);
        // Computed after the components have ticked, so a change they make to the engine or the
        // body counts in this same step.
        currentMaxSpeed = CalculateMaxSpeed();
    }
    // Checked again: a component may have started construction during the pass.
    if (IsUnderConstruction) {
        TickConstruction(elapsedTime);
        return;
    }
    if (FactoryComponent && FactoryComponent->IsEnabled())
        FactoryComponent->Tick(elapsedTime);
    // ImmobilizeTimeout is a point in time, not a remaining span. A negative value never expires
    // here, so such a unit stays immobile until something else sets IsMobile.
    if (!IsMobile && ImmobilizeTimeout >= 0 && Time::Now() > ImmobilizeTimeout)
        IsMobile = true;
}

bool UnitComponentHolder::ShouldRechargeComponents() const {
    return !IsUnderConstruction;
}

void UnitComponentHolder::RechargeComponents(float elapsedTime) {
    // By index: a component's step may change the list, and each is read once.
    for (std::size_t i = 0; i < unitComponents.size(); ++i) {
        // Held by value: a reference into the vector would dangle if the component's step made the
        // list reallocate.
        const Ref<ComponentBase> component = unitComponents[i];
        // A component the user has switched off gets neither its tick nor any recharge.
        if (!component || !component->GetUserPowered())
            continue;
        component->Tick(elapsedTime);
        // Asked after Tick, so charge spent in this step can already be refilled in it.
        if (component->AutoChargeEnabled && component->RequiresRecharge())
            component->RechargeTick(elapsedTime);
    }
}

float UnitComponentHolder::CalculateMaxSpeed() const {
    if (!EngineComponent || !EngineComponent->EngineClass)
        return 0;
    const UnitEngineClass& engineClass = *EngineComponent->EngineClass;
    // The actual body decides the speed when there is one; the class default stands in for a unit
    // without a body.
    if (unit && unit->GetRBody())
        return engineClass.CalculateMaxSpeed(unit->GetRBody().Get());
    const Ref<UnitClass> unitClass = GetUnitClass();
    if (!unitClass)
        return 0;
    return engineClass.GetDefaultMaxSpeed(*unitClass);
}

void UnitComponentHolder::UpdateMaxSpeed() {
    currentMaxSpeed = CalculateMaxSpeed();
}

void UnitComponentHolder::IncreaseComponentRechargePriority(ComponentBase& component) {
    if (unitComponents.size() < 2)
        return;
    const auto found = std::find(unitComponents.begin(), unitComponents.end(), Ref<ComponentBase>(component));
    if (found == unitComponents.end())
        return;
    // The first place is reached only by moving the first component down.
    if (found - unitComponents.begin() >= 2)
        std::iter_swap(found, found - 1);
}

void UnitComponentHolder::DecreaseComponentRechargePriority(ComponentBase& component) {
    if (unitComponents.size() < 2)
        return;
    const auto found = std::find(unitComponents.begin(), unitComponents.end(), Ref<ComponentBase>(component));
    if (found == unitComponents.end() || found + 1 == unitComponents.end())
        return;
    // With the order A, B, C, raising C gives A, C, B, and raising C again changes nothing.
    // Lowering A then gives C, A, B, which is how C gets to the front.
    std::iter_swap(found, found + 1);
}

float UnitComponentHolder::GetCapacitorCharge() const {
    return Capacitor ? Capacitor->GetCharge() : 0;
}

void UnitComponentHolder::SetCapacitorCharge(float value) {
    if (Capacitor)
        Capacitor->SetCharge(value);
}

float UnitComponentHolder::GetCapacitorNormalized() const {
    if (!Capacitor || !Capacitor->capacitorClass)
        return 0;
    return Capacitor->GetCharge() / Capacitor->capacitorClass->Capacity;
}

float UnitComponentHolder::GetEngineThrottle() const {
    return EngineComponent ? EngineComponent->GetEngineThrottle() : 0;
}

void UnitComponentHolder::SetEngineThrottle(float value) {
    if (EngineComponent)
        EngineComponent->SetEngineThrottle(Clamp01(value));
}

void UnitComponentHolder::SetComponentsPowered(bool powered) {
    // Loops over a copy, so a component that alters unitComponents in response cannot invalidate
    // the iteration.
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components)
        if (component)
            component->SetUserPowered(powered);
}

void UnitComponentHolder::RemoveAllComponentsCharge() {
    const std::vector<Ref<ComponentBase>> components = unitComponents;
    for (const Ref<ComponentBase>& component : components)
        if (component)
            component->RemoveCharge();
}

void UnitComponentHolder::Immobilize(float duration) {
    IsMobile = false;
    // A later call replaces the timeout instead of adding to it: 10 seconds from time 100 ends at
    // 110, but a call for 2 seconds at 101 moves the end to 103.
    ImmobilizeTimeout = Time::Now() + duration;
}

UnitComponentHolder::MoveTypes UnitComponentHolder::GetMoveType() const {
    if (hyperdrive && hyperdrive->GetState() == HyperDriveState::Activated)
        return MoveTypes::Hyperdrive;
    return MoveTypes::Normal;
}

void UnitComponentHolder::NotifyHyperdriveStateChange() {
    if (!unit || !unit->GetActiveUnit() || !unit->GetRBody())
        return;
    // Written in both directions, so any hyperdrive state other than Activated clears the flag.
    unit->GetRBody()->IsKinematic = GetMoveType() == MoveTypes::Hyperdrive;
}

} // namespace gatewake
