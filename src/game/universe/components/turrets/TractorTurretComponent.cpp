#include "game/universe/components/turrets/TractorTurretComponent.h"

#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/Cargo.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

GATEWAKE_COMPONENT(TractorTurretComponent);

bool TractorTurretComponent::CanCancelFire() const {
    return true;
}

void TractorTurretComponent::TractorInCargo(Cargo&) {
    // TODO(economy): with this component's unit collecting, the owner faction = the faction of the pod's unit and
    // wanted = the pod's quantity, transferred = Cargo::Collect into the collecting unit's cargo bay; then
    // EngineWQD::HandleCargoTractoredByUnit(owner faction, the pod's cargo class, collecting unit, wanted,
    // transferred) for the theft bookkeeping and the player's messages.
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
