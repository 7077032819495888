#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AnimatedUnitExplosion;
class AudioSource;
class GameObject;
class ParticleSystem;

/// The presentation and physics settings of a kind of in-sector form, on its template. Each Far and Near pair is a
/// band: what is shown is hidden beyond Far, and what is hidden is shown within Near. Distances in world units.
class ActiveUnitClass : public Component {
public:
    float AmbientSoundPlayFar = 200;
    float AmbientSoundPlayNear = 150;
    /// Loops played while in ambient-sound range.
    std::vector<Ref<AudioSource>> AmbientSounds;
    std::vector<Ref<ParticleSystem>> DamageFlameParticlePrefabs;
    float DamageParticlesDrawFar = 350;
    float DamageParticlesDrawNear = 300;
    std::vector<Ref<ParticleSystem>> DamageSmokeParticlePrefabs;
    /// The animated explosion played when the unit dies.
    Ref<AnimatedUnitExplosion> DestructionPrefab;
    /// Short sounds played at a ship while it is docked here.
    std::vector<Ref<AudioSource>> DockedAmbientSounds;
    float DrawDistFar = 1000;
    float DrawDistNear = 800;
    Ref<AudioSource> HullHitAudioSource;
    float MaxCameraDistance = 20;
    float MaxCameraHeight = 20;
    float MinCameraDistance = 20;
    float MinCameraHeight = 20;
    float RigidBodyAngularDrag = 0;
    /// Lock the physics body's rotation.
    bool RigidBodyApplyConstraints = true;
    bool RigidBodyCreate = true;
    /// Also lock the physics body's height.
    bool RigidBodyFreezeY = true;
    Ref<AudioSource> ShieldDownAudioSource;
    Ref<AudioSource> ShieldHitAudioSource;
    Ref<GameObject> ShieldHitPrefab;
    Ref<AudioSource> ShieldUpAudioSource;
    float ThrusterDrawFar = 275;
    float ThrusterDrawNear = 250;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
