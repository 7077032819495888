/*
 * Plays sounds, particles, explosions and debris on copies borrowed from the pool. The play
 * methods take an inactive copy through takePooledCopy, place it, wake it, find the wanted
 * component and start it. That order matters, because whatever runs on waking already sees the
 * final position. Null comes back when there is no pooler or no copy, and callers have to expect
 * it.
 */
#include "game/engine/core/EngineWQD.h"

#include "game/combat/damage/AnimatedUnitExplosion.h"
#include "game/combat/damage/DebrisSimple.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

// With activate false the copy is not woken here, and the caller must do so after placing it.
Ref<GameObject> EngineWQD::takePooledCopy(const GameObject& prefab, bool activate) {
    if (!Pooler)
        return nullptr;
    const Ref<GameObject> copy = Pooler->GetPooledObjectOrCreate(prefab);
    if (copy && activate)
        copy->SetActive(true);
    return copy;
}

Ref<AudioSource> EngineWQD::PlayPooledAudioSource(AudioSource& prefab, const Vec3& position) {
    // Placed before it wakes, so that a sound that plays on waking starts in the right place.
    const Ref<GameObject> copy = takePooledCopy(prefab.GetGameObject(), false);
    if (!copy)
        return nullptr;
    copy->GetTransform().SetPosition(position);
    copy->SetActive(true);
    const Ref<AudioSource> source = PooledPartOf<AudioSource>(*copy);
    if (!source)
        return nullptr;
    // A reused copy may have had its source disabled, and a disabled source would not play.
    source->SetEnabled(true);
    source->Play();
    return source;
}

Ref<GameObject> EngineWQD::PlayPooledParticleSystem(GameObject& prefab, const Vec3& position, const Quat& rotation) {
    const Ref<GameObject> copy = takePooledCopy(prefab, false);
    if (!copy)
        return nullptr;
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    copy->SetActive(true);
    // The particle system is optional: the placed and active copy is returned even without one.
    if (const Ref<ParticleSystem> particles = PooledPartOf<ParticleSystem>(*copy))
        particles->Play();
    return copy;
}

Ref<GameObject> EngineWQD::GetPooledTrailRenderer(GameObject& prefab) {
    // Woken where the pool left it, so placing the trail is up to the caller.
    return takePooledCopy(prefab, true);
}

Ref<AnimatedUnitExplosion> EngineWQD::PlayPooledAnimatedUnitExplosion(AnimatedUnitExplosion& prefab, Unit& unit) {
    const Ref<GameObject> copy = takePooledCopy(prefab.GetGameObject(), false);
    if (!copy)
        return nullptr;
    // Only the position is taken from the unit, not its rotation.
    copy->GetTransform().SetPosition(unit.GetTransform().GetPosition());
    copy->SetActive(true);
    const Ref<AnimatedUnitExplosion> explosion = PooledPartOf<AnimatedUnitExplosion>(*copy);
    if (!explosion)
        return nullptr;
    // Set before Play, since a reused copy may still refer to the unit of its last explosion.
    explosion->unit = unit;
    explosion->Play();
    return explosion;
}

Ref<DebrisSimple> EngineWQD::PlayPooledDebris(DebrisSimple& prefab, const Vec3& position) {
    const Ref<GameObject> copy = takePooledCopy(prefab.GetGameObject(), false);
    if (!copy)
        return nullptr;
    Transform& transform = copy->GetTransform();
    transform.SetRotation(Random::Cosmetic().Rotation());
    transform.SetPosition(position);
    // Debris flies on its own; it goes back below the pool when it is handed back.
    copy->SetParent(nullptr, Keep::WorldPose);
    // Woken only after it has been turned, placed and detached, so it never runs at its old place
    // under the pool.
    copy->SetActive(true);
    const Ref<DebrisSimple> debris = PooledPartOf<DebrisSimple>(*copy);
    if (!debris)
        return nullptr;
    debris->Play(*this);
    return debris;
}

} // namespace gatewake
