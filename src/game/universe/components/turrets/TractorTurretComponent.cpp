/*
 * Fires a tractor beam and turns a hit on a cargo pod into a transfer to the firing unit's hold. A
 * shot outside the active sector runs the laser's own effect first and then collects the pod. In
 * the active sector the turret object gets a reference back to this component.
 */
#include "game/universe/components/turrets/TractorTurretComponent.h"

#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

GATEWAKE_COMPONENT(TractorTurretComponent);

bool TractorTurretComponent::CanCancelFire() const {
    return true;
}

void TractorTurretComponent::TractorInCargo(Cargo& cargo) {
    const Ref<Unit> collector = GetUnit();
    if (!collector)
        return;
    // Read before the collection, which may destroy the pod.
    const Ref<Unit> podUnit = cargo.GetUnit();
    // Null for a pod without a unit; the engine is still told, with no owner.
    const Ref<Faction> owner = podUnit ? podUnit->GetFaction() : nullptr;
    const Ref<CargoClass> cargoClass = cargo.GetCargoClass();
    // Taken before Collect so that the report keeps the full amount: if 30 of 50 fit, the engine
    // hears 50 wanted and 30 transferred.
    const int wanted = cargo.Quantity;
    const int transferred = cargo.Collect(collector->GetCargoBayComponent().Get());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (engine && cargoClass)
        engine->HandleCargoTractoredByUnit(owner.Get(), *cargoClass, *collector, wanted, transferred);
}

Ref<ActiveTurret> TractorTurretComponent::AddActiveTurretComponent(GameObject& object) {
    const Ref<ActiveTractorTurret> turret = object.AddComponent<ActiveTractorTurret>();
    turret->TractorTurret = this;
    return turret;
}

void TractorTurretComponent::InactiveFire(Unit* target) {
    LaserTurretComponent::InactiveFire(target);
    if (!target)
        return;
    // Read without following: a pod is only carried by cargo units.
    if (Cargo* pod = target->CargoComponent.Get())
        TractorInCargo(*pod);
}

} // namespace gatewake
