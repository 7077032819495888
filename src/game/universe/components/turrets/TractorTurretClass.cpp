/*
 * Decides which units a tractor beam may take hold of, and builds the component that fires it. The
 * check on a target gathers facts from the unit and the game settings and passes them to a static
 * rule that depends on its arguments alone.
 */
#include "game/universe/components/turrets/TractorTurretClass.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TractorTurretClass);

float TractorTurretClass::GetMinFireRequiredEnergy() const {
    return EnergyCost;
}

bool TractorTurretClass::CanFireAt(const Unit& target) const {
    const Ref<EngineWQD> engine = target.GetEngine() ? target.GetEngine() : EngineWQD::GetInstance();
    const UnitType tractorable = engine->GetGameSettings().TractorableUnitTypes;
    return IsTractorable(target.GetUnitType(), tractorable, static_cast<bool>(target.GetComponents()),
                         static_cast<bool>(target.GetController()));
}

bool TractorTurretClass::IsTractorable(UnitType unitType, UnitType tractorableTypes, bool hasComponentHolder,
                                       bool hasController) {
    // The types act as bit flags, so one bit shared with the mask is enough: 6 against 4 passes, 1
    // against 4 does not.
    if ((unitType & tractorableTypes) == UnitType::None)
        return false;
    // Refuses a unit only when it has both a component holder and a controller; lacking either
    // leaves it loose.
    return !hasComponentHolder || !hasController;
}

Ref<ComponentBase> TractorTurretClass::createComponent(GameObject& target) {
    const Ref<TractorTurretComponent> component = target.AddComponent<TractorTurretComponent>();
    component->turretClass = this;
    // Replaced from the component type when the component initialises.
    component->AutoChargeEnabled = !componentType || componentType->InitialAutoChargeValue;
    return component;
}

} // namespace gatewake
