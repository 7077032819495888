#include "game/combat/active/ActiveUnitComponents.h"

#include "game/combat/turrets/ActiveTurret.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitComponents);

void ActiveUnitComponents::SetUnitComponents(UnitComponentHolder* value) {
    if (unitComponents == value)
        return;
    unitComponents = value;
    if (value)
        value->activeUnitComponents = this;
}

Ref<Unit> ActiveUnitComponents::GetUnit() const {
    return unitComponents ? unitComponents->GetUnit() : nullptr;
}

void ActiveUnitComponents::AddTurret(ActiveTurret& turret) {
    if (std::find(activeTurrets.begin(), activeTurrets.end(), &turret) == activeTurrets.end())
        activeTurrets.push_back(&turret);
}

void ActiveUnitComponents::RemoveTurret(ActiveTurret& turret) {
    std::erase(activeTurrets, Ref<ActiveTurret>(&turret));
}

void ActiveUnitComponents::SetTurretsTarget(Unit* target) {
    // TODO(combat): ActiveTurret::SetCurrentTarget(target) on every in-sector turret.
    (void)target;
}

void ActiveUnitComponents::SetTurretsAutoFire(bool autoFire) {
    // TODO(combat): ActiveTurret::SetAutoFire(autoFire) on every in-sector turret.
    (void)autoFire;
}

void ActiveUnitComponents::SetConventionalTurretsAutoFire(bool autoFire) {
    // TODO(combat): ActiveTurret::SetAutoFire(autoFire) on every in-sector turret whose class is a conventional
    // weapon for the AI.
    (void)autoFire;
}

} // namespace gatewake
