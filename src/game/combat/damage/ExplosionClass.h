#pragma once

#include "game/combat/damage/DamageType.h"
#include "game/universe/components/power/ShieldDamageType.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AudioSource;
class EngineWQD;
class Faction;
class GameObject;
class Light;
class ParticleSystem;
class Sector;
class Unit;

/// One kind of explosion: what it shows and sounds like and, for exploding shots, the damage and push it deals to
/// the units around it, falling off with distance.
class ExplosionClass : public Component {
public:
    /// Created for each explosion, not pooled; optional.
    Ref<Light> LightPrefab;
    /// Pooled; optional.
    Ref<AudioSource> AudioSourcePrefab;
    bool DamageEnabled = true;
    float DamageFalloffPower = 0.6f;
    /// Reused for every unit hit; its fields are overwritten for each.
    DamageType damageType;
    float ExplosiveForceMultiplier = 1;
    float ForceFalloutPower = 1;
    /// Damage at distance 0.
    float MaxDamage = 100;
    /// World units of the blast's radius.
    float MaxDistance = 100;
    /// Pooled.
    std::vector<Ref<ParticleSystem>> ParticlePrefabs;
    ShieldDamageType shieldDamageType = ShieldDamageType::Spread;

    void Describe(Fields& fields) override;

    /// Sound, light and particles at the position, each only when the camera is near enough; a parent carries them.
    void CreateExplosionEffect(EngineWQD& engine, const Vec3& position, GameObject* parent);
    /// Damage and push on the units around the position; the sector does not filter them.
    void ApplyToAllSceneUnits(EngineWQD& engine, Sector* scene, const Vec3& position, Faction* sourceFaction,
                              Unit* sourceUnit, Unit* excludedUnit);
    /// Damage and push on one unit, then the effect when the sector is the active one.
    void ApplyToUnit(EngineWQD& engine, Sector* scene, const Vec3& position, Faction* sourceFaction, Unit* sourceUnit,
                     Unit& targetUnit);

private:
    void applyToUnit(EngineWQD& engine, const Vec3& position, Faction* sourceFaction, Unit* sourceUnit,
                     Unit& targetUnit);
};

} // namespace gatewake
