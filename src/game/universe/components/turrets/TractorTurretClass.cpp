#include "game/universe/components/turrets/TractorTurretClass.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TractorTurretClass);

float TractorTurretClass::GetMinFireRequiredEnergy() const {
    return EnergyCost;
}

bool TractorTurretClass::CanFireAt(const Unit&) const {
    // TODO(universe): return IsTractorable(target's UnitClass unitType, GameSettings::TractorableUnitTypes of the
    // engine (TODO(engine)), whether target has a UnitComponentHolder, whether target.GetController() is set).
    return false;
}

bool TractorTurretClass::IsTractorable(UnitType unitType, UnitType tractorableTypes, bool hasComponentHolder,
                                       bool hasController) {
    if ((unitType & tractorableTypes) == UnitType::None)
        return false;
    return !hasComponentHolder || !hasController;
}

Ref<ComponentBase> TractorTurretClass::createComponent(GameObject& target) {
    // TODO(universe): add a TractorTurretComponent to the target, bound to this class as its turret class, and return
    // it with its AutoChargeEnabled set (init then takes it from the component type).
    return ComponentClass::createComponent(target);
}

} // namespace gatewake
