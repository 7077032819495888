/*
 * Flies one piece of debris from Play to Stop. Play draws speed and spin, fixes the course, takes
 * trail copies from the engine's pool and sets the end time; Update moves and spins the piece and
 * calls Stop when the time is up. The trails are pooled objects of their own, so Update has to
 * carry them along and Stop has to hand them back separately.
 */
#include "game/combat/damage/DebrisSimple.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DebrisSimple);

namespace {

/// Degrees a second in [min, max], turning either way.
float drawSpin(Random& random, float min, float max) {
    // The size is drawn before the sign, so limits of 50 and 100 give 50 to 100 or -100 to -50,
    // and no axis comes out nearly still.
    const float spin = random.Range(min, max);
    return random.Value() > 0.5f ? -spin : spin;
}

} // namespace

void DebrisSimple::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields("MaxMoveSpeed", MaxMoveSpeed);
    fields("MaxRotationSpeed", MaxRotationSpeed);
    fields("MinMoveSpeed", MinMoveSpeed);
    fields.Ordered("MinMoveSpeed", "MaxMoveSpeed");
    fields("MinRotationSpeed", MinRotationSpeed);
    fields.Ordered("MinRotationSpeed", "MaxRotationSpeed");
    fields("TrailParticleSystems", TrailParticleSystems);
}

void DebrisSimple::Play(EngineWQD& engineToUse) {
    engine = &engineToUse;
    // The piece is reused between flights, and trails from an earlier one must not be moved or
    // recycled along with the new ones.
    trailParticlesSystems.clear();
    Random& random = Random::Cosmetic();
    moveSpeed = random.Range(MinMoveSpeed, MaxMoveSpeed);
    rotateAngles =
        Vec3{drawSpin(random, MinRotationSpeed, MaxRotationSpeed), drawSpin(random, MinRotationSpeed, MaxRotationSpeed),
             drawSpin(random, MinRotationSpeed, MaxRotationSpeed)};
    // Fixed for the flight: the direction the engine turned the piece to.
    moveVector = GetTransform().GetForward() * moveSpeed;
    for (const Ref<ParticleSystem>& trail : TrailParticleSystems) {
        if (!trail)
            continue;
        const Ref<GameObject> copy = engineToUse.PlayPooledParticleSystem(
            trail->GetGameObject(), GetTransform().GetPosition(), GetTransform().GetRotation());
        // The pooled copy is kept, not the template, because the copy is what Update moves and
        // Stop recycles.
        if (const Ref<ParticleSystem> system = copy ? copy->GetComponent<ParticleSystem>() : nullptr)
            trailParticlesSystems.push_back(system);
    }
    expireTime = Time::Now() + Duration;
}

void DebrisSimple::Update() {
    const float delta = Time::Delta();
    GetTransform().Translate(moveVector * delta);
    // Scaled by the frame time: 90 degrees a second over 0.02 seconds turns the piece by 1.8
    // degrees.
    GetTransform().Rotate(Quat::Euler(rotateAngles * delta));
    for (const Ref<ParticleSystem>& trail : trailParticlesSystems)
        if (trail)
            trail->GetTransform().SetPosition(GetTransform().GetPosition());
    if (Time::Now() > expireTime)
        Stop();
}

void DebrisSimple::Stop() {
    // Without an engine or its pooler, the trails are still stopped but nothing is recycled.
    const Ref<EnginePooler> pooler = engine ? engine->Pooler : nullptr;
    if (pooler)
        pooler->RecyclePoolObject(GetGameObject());
    for (const Ref<ParticleSystem>& trail : trailParticlesSystems) {
        if (!trail)
            continue;
        // Stopped before it is handed over, so the trail does not go into the pool still playing.
        trail->Stop();
        if (pooler)
            pooler->RecyclePoolObject(trail->GetGameObject());
    }
    // Emptied so that another Stop cannot hand the same trails back twice.
    trailParticlesSystems.clear();
}

} // namespace gatewake
