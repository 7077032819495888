/*
 * Lists the settings that in-sector units of one kind share, so that content can supply them; it
 * holds no behaviour of its own. ActiveUnit reads the sound and draw bands when it judges the
 * camera distance, and the destruction prefab when the unit dies.
 */
#include "game/combat/active/ActiveUnitClass.h"

#include "game/combat/damage/AnimatedUnitExplosion.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitClass);

void ActiveUnitClass::Describe(Fields& fields) {
    // Near must not exceed Far in a band. With Near 200 and Far 150, a unit at 180 would switch
    // its sounds on and off at every measurement.
    fields("AmbientSoundPlayFar", AmbientSoundPlayFar);
    fields("AmbientSoundPlayNear", AmbientSoundPlayNear);
    fields("AmbientSounds", AmbientSounds);
    fields("DamageFlameParticlePrefabs", DamageFlameParticlePrefabs);
    fields("DamageParticlesDrawFar", DamageParticlesDrawFar);
    fields("DamageParticlesDrawNear", DamageParticlesDrawNear);
    fields("DamageSmokeParticlePrefabs", DamageSmokeParticlePrefabs);
    // May stay empty: the unit then dies without an animated explosion.
    fields("DestructionPrefab", DestructionPrefab, Optional);
    fields("DockedAmbientSounds", DockedAmbientSounds);
    fields("DrawDistFar", DrawDistFar);
    fields("DrawDistNear", DrawDistNear);
    fields("HullHitAudioSource", HullHitAudioSource, Optional);
    fields("MaxCameraDistance", MaxCameraDistance);
    fields("MaxCameraHeight", MaxCameraHeight);
    fields("MinCameraDistance", MinCameraDistance);
    // Declares the smaller value first. Both default to 20, so content that raises only the
    // minimum breaks the order.
    fields.Ordered("MinCameraDistance", "MaxCameraDistance");
    fields("MinCameraHeight", MinCameraHeight);
    fields.Ordered("MinCameraHeight", "MaxCameraHeight");
    fields("RigidBodyAngularDrag", RigidBodyAngularDrag);
    fields("RigidBodyApplyConstraints", RigidBodyApplyConstraints);
    fields("RigidBodyCreate", RigidBodyCreate);
    fields("RigidBodyFreezeY", RigidBodyFreezeY);
    fields("ShieldDownAudioSource", ShieldDownAudioSource, Optional);
    fields("ShieldHitAudioSource", ShieldHitAudioSource, Optional);
    fields("ShieldHitPrefab", ShieldHitPrefab, Optional);
    fields("ShieldUpAudioSource", ShieldUpAudioSource, Optional);
    fields("ThrusterDrawFar", ThrusterDrawFar);
    fields("ThrusterDrawNear", ThrusterDrawNear);
}

} // namespace gatewake
