/*
 * Carries what the component kinds share: links to bay and holder, health, power, worth and the
 * life of an in-sector object. The bay decides the holder, and a change of holder runs the
 * inactive, detach, attach and active hooks in that order. Init sets starting values once and then
 * finds the bay through the parent object. Kinds override the hooks, while the public entry points
 * guard or forward to them.
 */
#include "game/universe/components/holder/ComponentBase.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

namespace {

/// The constructor defaults, for components that work while no game runs (templates, tools, tests).
Ref<GameSettings> defaults;

GameSettings& defaultGameSettings() {
    // Built on first use and then shared, so components without an engine all read the same
    // settings object.
    if (!defaults)
        defaults = GameObject::CreateTemplate("Default game settings")->AddComponent<GameSettings>();
    return *defaults;
}

// Dropping the reference makes the next request build the defaults afresh.
const StaticReset reset{[] { defaults = nullptr; }};

} // namespace

// Links.

void ComponentBase::SetBay(ComponentBay* value) {
    if (bay == value)
        return;
    const Ref<ComponentBay> oldBay = bay;
    // The new bay is stored before either bay is told, so a call back into this method with the
    // same bay returns at once.
    bay = value;
    // The old bay is emptied only if it still holds this component; it may already hold a
    // replacement.
    if (oldBay && oldBay->GetInstalledComponent() == this)
        oldBay->SetInstalledComponent(nullptr);
    if (value)
        value->SetInstalledComponent(this);
    if (LogWrapper::LogMsgs())
        Log::Info("{0}: bay changed from {1} to {2}", *this, LogWrapper::NameOrNull(oldBay.Get()),
                  LogWrapper::NameOrNull(value));
    // The holder follows the bay, so leaving a bay without entering another also detaches the
    // component from its unit.
    SetUnitComponents(value ? value->GetUnitComponents().Get() : nullptr);
}

void ComponentBase::SetUnitComponents(UnitComponentHolder* value) {
    if (unitComponents == value)
        return;
    // The old holder is kept in a local reference because the member changes before the hooks run.
    // Inside them, GetUnit already gives the new unit or none, so detach code must use the holder
    // it is passed.
    const Ref<UnitComponentHolder> oldHolder = unitComponents;
    unitComponents = value;
    if (LogWrapper::LogMsgs())
        Log::Info("{0}: Changing unit from {1} to {2}", *this, LogWrapper::NameOrNull(oldHolder.Get()),
                  LogWrapper::NameOrNull(value));
    // The in-sector object goes first, while the component is still registered with the old
    // holder.
    OnUnitInactive();
    if (UnitComponentHolder* old = oldHolder.Get()) {
        old->DeregisterComponent(*this);
        onDetachedFromUnit(*old);
        if (const Ref<UnitController> controller = old->GetController())
            controller->NotifyComponentRemoved(*this);
    }
    if (value) {
        value->RegisterComponent(this);
        onAttachedToUnit(*value);
        if (const Ref<UnitController> controller = value->GetController())
            controller->NotifyComponentAdded(*this);
        const Ref<Unit> unit = value->GetUnit();
        // A unit that is already active may not announce it again, so a component fitted to it is
        // activated here.
        if (unit && unit->IsActiveInEngine())
            OnUnitActive();
    }
    if (LogWrapper::LogMsgs())
        Log::Info("{0}: unit changed from {1} to {2}", *this, LogWrapper::NameOrNull(oldHolder.Get()),
                  LogWrapper::NameOrNull(value));
}

Ref<Unit> ComponentBase::GetUnit() const {
    return unitComponents ? unitComponents->GetUnit() : Ref<Unit>();
}

Ref<Faction> ComponentBase::GetFaction() const {
    const Ref<Unit> unit = GetUnit();
    return unit ? unit->GetFaction() : Ref<Faction>();
}

Ref<EngineWQD> ComponentBase::GetEngine() const {
    return unitComponents ? unitComponents->GetEngine() : Ref<EngineWQD>();
}

GameSettings& ComponentBase::GetGameSettings() const {
    // The unit's own engine comes first, then the running one, then the shared defaults, so a
    // caller gets settings even when no game runs.
    if (const Ref<EngineWQD> engine = GetEngine())
        return engine->GetGameSettings();
    if (const Ref<EngineWQD> running = EngineWQD::GetInstance())
        return running->GetGameSettings();
    return defaultGameSettings();
}

// Health.

void ComponentBase::SetHealthPoints(float value) {
    // Health stays between 0 and the definition's maximum, so a definition must be set before any
    // health is written.
    healthPoints = std::clamp(value, 0.0f, GetComponentClass()->MaxHealthPoints);
}

float ComponentBase::GetCondition() const {
    return healthPoints / GetComponentClass()->MaxHealthPoints;
}

void ComponentBase::SetCondition(float value) {
    SetHealthPoints(GetComponentClass()->MaxHealthPoints * value);
}

float ComponentBase::GetHealthNormalized() const {
    return GetCondition();
}

void ComponentBase::SetHealthNormalized(float value) {
    SetCondition(Clamp01(value));
}

float ComponentBase::GetNormalizedDamage() const {
    return 1 - GetCondition();
}

bool ComponentBase::IsDamaged() const {
    return healthPoints < GetComponentClass()->MaxHealthPoints;
}

void ComponentBase::RestoreHealth() {
    SetCondition(1);
}

void ComponentBase::ApplyDamage(float hullDamage) {
    // A hit can't take more than is left: with 10 points remaining, a hit of 25 counts as 10, and
    // processDamage is given that 10.
    const float actual = std::min(healthPoints, hullDamage);
    SetHealthPoints(healthPoints - actual);
    processDamage(actual);
}

// Power.

void ComponentBase::SetEnergySupply(float value) {
    energySupply = std::clamp(value, 0.0f, MaxEnergySupply);
}

void ComponentBase::SetUserPowered(bool value) {
    if (userPowered == value)
        return;
    // Stored before the hook runs, so overrides read the new value; setting the same value again
    // triggers nothing.
    userPowered = value;
    OnUserPoweredChanged();
}

bool ComponentBase::IsPoweredAndEnergySupplied() const {
    if (!userPowered)
        return false;
    // Components of a unit under construction count as unpowered, whatever their own switch and
    // supply say.
    if (unitComponents && unitComponents->IsUnderConstruction)
        return false;
    return energySupply > 0;
}

// Worth.

int ComponentBase::CalculateMoneyValue() const {
    // Heavy damage with high repair factors can cost more than the component is worth, and its
    // value then stops at 0.
    return std::max(0, GetComponentClass()->GetActualCost() - GetRepairCost());
}

int ComponentBase::GetRepairCost() const {
    const ComponentClass& definition = *GetComponentClass();
    const float multiplier = GetGameSettings().ComponentRepairCostMultiplier;
    // A component costing 1000 at condition 0.75, with a multiplier of 0.5 and a repair factor of
    // 1, costs 125 to repair and so is worth 875.
    return RoundToInt(static_cast<float>(definition.GetActualCost()) * (1 - GetCondition()) * multiplier *
                      definition.RepairCostFactor);
}

// Driven by the holder.

void ComponentBase::Init() {
    if (!GetComponentClass()) {
        Log::Error("{0}: Trying to init component but haven't set a ComponentClass", *this);
        return;
    }
    // The starting values are set only once, because repeating them would restore full health. The
    // bay is checked on each call.
    if (!hasInit)
        init();
    CheckBay();
}

void ComponentBase::CheckBay() {
    const Ref<GameObject> parent = GetGameObject().GetParent();
    // A parent without a bay, or no parent at all, clears the bay and with it the unit.
    SetBay(parent ? parent->GetComponent<ComponentBay>().Get() : nullptr);
}

void ComponentBase::OnUnitActive() {
    if (hasActiveUnit)
        return;
    // Returns without setting the flag, so a later call can still activate the component once
    // construction is over.
    if (unitComponents && unitComponents->IsUnderConstruction)
        return;
    onUnitActive();
    hasActiveUnit = true;
}

void ComponentBase::OnUnitInactive() {
    // The flag pairs the hooks: the inactive one runs only after an active one, which lets
    // SetUnitComponents call this unconditionally.
    if (!hasActiveUnit)
        return;
    onUnitInactive();
    hasActiveUnit = false;
}

void ComponentBase::Tick(float elapsedTime) {
    tick(elapsedTime);
}

void ComponentBase::RechargeTick(float elapsedTime) {
    rechargeTick(elapsedTime);
}

void ComponentBase::RechargeFull() {
    rechargeFull();
}

void ComponentBase::RemoveCharge() {
    removeCharge();
}

bool ComponentBase::CanUseCargoClass(const CargoClass&) const {
    return false;
}

bool ComponentBase::RequiresRecharge() const {
    // A missing definition or component type counts as needing no recharge.
    const Ref<ComponentClass> definition = GetComponentClass();
    return definition && definition->componentType && definition->componentType->RequiresRecharge;
}

// The kinds' hooks.

void ComponentBase::tick(float) {}

void ComponentBase::init() {
    SetCondition(1);
    const Ref<ComponentType> type = GetComponentClass()->componentType;
    if (type)
        AutoChargeEnabled = type->InitialAutoChargeValue;
    hasInit = true;
}

void ComponentBase::onUnitActive() {
    // A leftover object is reported and destroyed so that two never exist for one component.
    if (activeGameObject) {
        Log::Error("{0}: Unit is becoming active but there is already a game object", *this);
        Destroy(activeGameObject);
    }
    // Kinds that have something to show in the sector return an object here; the base returns
    // none, and nothing is attached.
    activeGameObject = CreateActiveGameObject();
    if (!activeGameObject)
        return;
    activeGameObject->SetParent(&GetGameObject(), Keep::LocalPose);
    // The local pose is reset after parenting so that the object sits exactly on the component.
    activeGameObject->GetTransform().SetLocalPosition(Vec3());
    activeGameObject->GetTransform().SetLocalRotation(Quat());
}

void ComponentBase::onUnitInactive() {
    if (activeGameObject)
        Destroy(activeGameObject);
    // Cleared so that the next activation doesn't take the destroyed object for a leftover.
    activeGameObject = nullptr;
}

Ref<GameObject> ComponentBase::CreateActiveGameObject() {
    return nullptr;
}

void ComponentBase::onAttachedToUnit(UnitComponentHolder&) {}

void ComponentBase::onDetachedFromUnit(UnitComponentHolder&) {}

void ComponentBase::rechargeFull() {}

void ComponentBase::removeCharge() {}

void ComponentBase::rechargeTick(float) {}

void ComponentBase::processDamage(float) {}

void ComponentBase::OnUserPoweredChanged() {}

void ComponentBase::OnDestroy() {
    // Empties the bay so that it no longer refers to a component that is going away.
    if (bay)
        bay->SetInstalledComponent(nullptr);
}

} // namespace gatewake
