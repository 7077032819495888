#pragma once

#include "game/universe/components/turrets/TurretClass.h"
#include "platform/core/Vec2.h"

#include <vector>

namespace gatewake {

class ParticleSystem;

/// The definition of a laser: the look of its beam, how its damage falls off with range, and what it does to rock.
class LaserTurretClass : public TurretClass {
public:
    /// Seconds.
    float Duration = 2;
    /// Seconds.
    float FadeOutTime = 1;
    /// Seconds.
    float FiringTimeout = 5;
    std::vector<Ref<ParticleSystem>> ImpactPrefabs;
    Ref<GameObject> LaserLineRendererPrefab;
    Vec2 LaserMaterialScaleRate{-1, 0};
    float LaserMoveSpd = 20;
    /// World units.
    float LaserTextureRealWorldSize = 1;
    float MaxRangeMaxDamageMultiplier = 0.25f;
    float MaxRangeMinDamageMultiplier = 0.2f;
    /// Also applies to shots fired outside the active sector.
    float MiningDamageMultiplier = 0.1f;

    void Describe(Fields& fields) override;

    /// A laser may start firing on part of a charge.
    float GetMinFireRequiredEnergy() const override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;

    /// The share of `EnergyCost` from which a laser may fire.
    static constexpr float minFireChargeShare = 0.325f;
};

} // namespace gatewake
