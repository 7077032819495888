/*
 * Joins a unit's component holder to its in-sector turrets and passes orders on to them as a
 * group. The holder link is set in both directions, and the unit is looked up through it, not
 * stored. Turrets add and remove themselves, and the target and auto-fire calls go through
 * whichever are listed at that moment. When this object is destroyed, the turret objects go with
 * it.
 */
#include "game/combat/active/ActiveUnitComponents.h"

#include "game/combat/turrets/ActiveTurret.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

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

// None until a holder is linked.
Ref<Unit> ActiveUnitComponents::GetUnit() const {
    return unitComponents ? unitComponents->GetUnit() : nullptr;
}

void ActiveUnitComponents::AddTurret(ActiveTurret& turret) {
    // A turret that joins twice is kept once, so it gets each order once and keeps its first
    // place.
    if (std::find(activeTurrets.begin(), activeTurrets.end(), &turret) == activeTurrets.end())
        activeTurrets.push_back(&turret);
}

void ActiveUnitComponents::RemoveTurret(ActiveTurret& turret) {
    // Does nothing for a turret that is not in the list, so leaving twice is harmless.
    std::erase(activeTurrets, Ref<ActiveTurret>(&turret));
}

void ActiveUnitComponents::SetTurretsTarget(Unit* target) {
    // A copy: a new target can make a pilot refresh its turrets.
    const std::vector<Ref<ActiveTurret>> turrets = activeTurrets;
    for (const Ref<ActiveTurret>& turret : turrets)
        if (turret)
            turret->SetCurrentTarget(target);
}

void ActiveUnitComponents::SetTurretsAutoFire(bool autoFire) {
    for (const Ref<ActiveTurret>& turret : activeTurrets)
        if (turret)
            turret->SetAutoFire(autoFire);
}

// Turrets of other classes, or without a class, keep their present auto-fire setting; they are not
// switched off.
void ActiveUnitComponents::SetConventionalTurretsAutoFire(bool autoFire) {
    for (const Ref<ActiveTurret>& turret : activeTurrets) {
        if (!turret)
            continue;
        const Ref<TurretClass> turretClass = turret->GetTurretClass();
        if (turretClass && turretClass->AIConventionalWeapon)
            turret->SetAutoFire(autoFire);
    }
}

void ActiveUnitComponents::OnDestroy() {
    // A copy, because turrets leave the list through RemoveTurret, and that would disturb a loop
    // over the list itself.
    const std::vector<Ref<ActiveTurret>> turrets = activeTurrets;
    for (const Ref<ActiveTurret>& turret : turrets)
        if (turret)
            Destroy(Ref<GameObject>(turret->GetGameObject()));
}

void TurretGroup::Describe(Fields& fields) {
    fields("Turrets", Turrets);
}

} // namespace gatewake
