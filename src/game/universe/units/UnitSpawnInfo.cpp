/*
 * Puts a placed unit's starting state onto its live objects in a fixed order: component
 * conditions, hull, an optional full recharge, then shields. Shields come last so that the
 * recharge cannot override the listed fractions. Parts that the unit does not have are passed
 * over.
 */
#include "game/universe/units/UnitSpawnInfo.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitSpawnInfo);

namespace {

constexpr int ShieldFacings = 6;

} // namespace

void UnitSpawnInfo::Describe(Fields& fields) {
    fields("ComponentBaySpawnData", componentBaySpawnData);
    fields("InitialHullNormalized", InitialHullNormalized);
    fields("ShieldNormalizedValues", ShieldNormalizedValues);
    fields("StartWithChargedComponents", StartWithChargedComponents);
}

void UnitSpawnInfo::Apply() {
    // The object must carry a component holder, since the result is dereferenced directly.
    Apply(*GetComponent<UnitComponentHolder>());
}

void UnitSpawnInfo::Apply(UnitComponentHolder& holder) {
    applyComponentConditions();
    applyHull(holder);
    if (StartWithChargedComponents)
        for (const Ref<ComponentBase>& component : holder.GetComponentsInChildren<ComponentBase>(Inactive::Include))
            component->RechargeFull();
    applyShields(holder);
}

void UnitSpawnInfo::applyComponentConditions() const {
    for (const ComponentBaySpawnData& entry : componentBaySpawnData) {
        // An entry without a bay, or whose bay is empty, has no effect.
        const Ref<ComponentBase> component = entry.TargetBay ? entry.TargetBay->GetInstalledComponent() : nullptr;
        if (component)
            component->SetCondition(entry.InitialCondition);
    }
}

void UnitSpawnInfo::applyHull(UnitComponentHolder& holder) const {
    const Ref<Unit> unit = holder.GetUnit();
    const Ref<DestructableUnit> hull = unit ? unit->GetDestructable() : nullptr;
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    // A fraction of 0.5 and a class maximum of 800 give a health of 400.
    if (hull && unitClass)
        hull->SetCurrentHealth(InitialHullNormalized * unitClass->GetMaxHealth());
}

void UnitSpawnInfo::applyShields(UnitComponentHolder& holder) const {
    const Ref<ShieldComponent> shield = holder.shieldComponent;
    if (!shield)
        return;
    // Four values set facings 0 to 3 and leave 4 and 5 as they were; eight values set the six
    // facings and the last two are dropped.
    const int count = std::min(ShieldFacings, static_cast<int>(ShieldNormalizedValues.size()));
    for (int facing = 0; facing < count; ++facing)
        shield->SetNormalizedShieldPoints(facing, ShieldNormalizedValues[facing]);
}

} // namespace gatewake
