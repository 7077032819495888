#include "game/universe/components/turrets/LaserTurretClass.h"

#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(LaserTurretClass);

void LaserTurretClass::Describe(Fields& fields) {
    TurretClass::Describe(fields);
    fields("Duration", Duration);
    fields("FadeOutTime", FadeOutTime);
    fields("FiringTimeout", FiringTimeout);
    fields("ImpactPrefabs", ImpactPrefabs);
    fields("LaserLineRendererPrefab", LaserLineRendererPrefab, Optional);
    fields("LaserMaterialScaleRate", LaserMaterialScaleRate);
    fields("LaserMoveSpd", LaserMoveSpd);
    fields("LaserTextureRealWorldSize", LaserTextureRealWorldSize);
    fields("MaxRangeMaxDamageMultiplier", MaxRangeMaxDamageMultiplier);
    fields("MaxRangeMinDamageMultiplier", MaxRangeMinDamageMultiplier);
    fields("MiningDamageMultiplier", MiningDamageMultiplier);
}

float LaserTurretClass::GetMinFireRequiredEnergy() const {
    return minFireChargeShare * EnergyCost;
}

Ref<ComponentBase> LaserTurretClass::createComponent(GameObject& target) {
    // TODO(universe): add a LaserTurretComponent to the target, bound to this class as its turret class, and return
    // it with its AutoChargeEnabled set (init then takes it from the component type).
    return ComponentClass::createComponent(target);
}

} // namespace gatewake
