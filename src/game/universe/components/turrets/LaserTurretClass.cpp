/*
 * Loads the settings of a laser turret, sets the charge it needs before firing and creates its
 * component. The fields shared with other turrets are described by TurretClass first. The
 * component gets this definition and a starting value for automatic charging.
 */
#include "game/universe/components/turrets/LaserTurretClass.h"

#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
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
    fields.Ordered("MaxRangeMinDamageMultiplier", "MaxRangeMaxDamageMultiplier");
    fields("MiningDamageMultiplier", MiningDamageMultiplier);
}

float LaserTurretClass::GetMinFireRequiredEnergy() const {
    // With an EnergyCost of 40 the laser may start at 0.325 * 40 = 13 units.
    return minFireChargeShare * EnergyCost;
}

Ref<ComponentBase> LaserTurretClass::createComponent(GameObject& target) {
    const Ref<LaserTurretComponent> component = target.AddComponent<LaserTurretComponent>();
    // The laser component has no laser-typed reference of its own; it reaches the laser settings
    // by casting turretClass.
    component->turretClass = this;
    // Replaced from the component type when the component initialises.
    component->AutoChargeEnabled = !componentType || componentType->InitialAutoChargeValue;
    // Automatic charging starts on when there is no component type, and otherwise follows that
    // type's initial value.
    return component;
}

} // namespace gatewake
