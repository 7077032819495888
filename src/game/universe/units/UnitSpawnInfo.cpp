#include "game/universe/units/UnitSpawnInfo.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitSpawnInfo);

void UnitSpawnInfo::Describe(Fields& fields) {
    // TODO(universe): fields("ComponentBaySpawnData", componentBaySpawnData);
    fields("InitialHullNormalized", InitialHullNormalized);
    fields("ShieldNormalizedValues", ShieldNormalizedValues);
    fields("StartWithChargedComponents", StartWithChargedComponents);
}

void UnitSpawnInfo::Apply() {
    // TODO(universe): Apply(*GetComponent<UnitComponentHolder>()).
}

void UnitSpawnInfo::Apply(UnitComponentHolder&) {
    // TODO(universe): for each entry of componentBaySpawnData in order, when its TargetBay has an installed
    // component, set that component's Condition to InitialCondition.
    // TODO(combat): set the holder's unit's DestructableUnit CurrentHealth to InitialHullNormalized x the class's
    // maxHealth.
    // TODO(universe): with StartWithChargedComponents, RechargeFull every ComponentBase on the holder's object and
    // its children, inactive ones included; then, with a shield component, SetNormalizedShieldPoints for facing i of
    // the first min(6, ShieldNormalizedValues.size()) values.
}

} // namespace gatewake
