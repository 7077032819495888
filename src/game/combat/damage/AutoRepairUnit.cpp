/*
 * Heals a unit in small portions, the hull first and its components only once the hull is full.
 * Awake registers this component with the Unit on its object, and Tick, once its checks pass and
 * the interval is over, has AutoRepair give one portion to one target.
 */
#include "game/combat/damage/AutoRepairUnit.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AutoRepairUnit);

void AutoRepairUnit::Awake() {
    unit = GetComponent<Unit>();
    if (unit)
        unit->SetAutoRepairComponent(this);
}

void AutoRepairUnit::Tick() {
    // AutoRepair uses the unit and the engine instance without checks of its own, so these
    // conditions have to come first.
    if (!EngineWQD::LoadedAndReady || !unit || !unit->IsValidAndNotDestroyed() || unit->IsUnderConstruction())
        return;
    const double now = Time::Now();
    if (now <= nextAutoRepairTime)
        return;
    AutoRepair();
    // Set whether or not anything needed repair, so an undamaged stretch saves up no portions for
    // later.
    nextAutoRepairTime = now + EngineWQD::GetInstance()->GetGameSettings().AutoRepairInterval;
}

void AutoRepairUnit::AutoRepair() {
    const Ref<DestructableUnit> destructable = unit->GetDestructable();
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    if (!destructable || !unitClass)
        return;
    const float restored = EngineWQD::GetInstance()->GetGameSettings().AutoRepairHealthPointsRestored;
    const float maxHealth = unitClass->GetMaxHealth();
    if (destructable->GetCurrentHealth() < maxHealth) {
        // Capped at full health: with 3 points restored, 98 of 100 becomes 100, and the point left
        // over is not passed on to a component.
        destructable->SetCurrentHealth(std::min(destructable->GetCurrentHealth() + restored, maxHealth));
        return;
    }
    repairFirstDamagedComponent(restored);
}

void AutoRepairUnit::repairFirstDamagedComponent(float restored) {
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder)
        return;
    for (const Ref<ComponentBase>& component : holder->GetUnitComponents()) {
        if (!component || component->GetHealthNormalized() >= 1)
            continue;
        component->SetHealthPoints(component->GetHealthPoints() + restored);
        // One component gets the whole portion, and it is chosen again in later steps until it is
        // full.
        return;
    }
}

} // namespace gatewake
