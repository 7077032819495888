/*
 * Checks that a pooled particle effect is switched off and returned once it has nothing left to
 * play. One test follows a one-shot effect through its life. The other gives an idle copy its
 * first particle system and plays it again, so the component has to notice particles that were
 * absent on its first run.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/effects/AutoRecycleParticleSystem.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

using AutoRecycledParticles = RunningGame;

TEST_F(AutoRecycledParticles, AOneShotEffectGoesBackToItsPoolOnceItsLastParticleIsGone) {
    if (!engine->Pooler)
        engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
    const Ref<GameObject> sparks = GameObject::CreateTemplate("Sparks");
    const Ref<ParticleSystem> particles = sparks->AddComponent<ParticleSystem>();
    particles->Looping = false;
    particles->Duration = 0.5f;
    particles->StartLife = 0.5f;
    sparks->AddComponent<AutoRecycleParticleSystem>();
    engine->Pooler->AddNewToPoolFromPrefab(*sparks, true);

    const Ref<GameObject> copy = engine->PlayPooledParticleSystem(*sparks, {}, Quat::Identity);
    ASSERT_TRUE(copy);
    // Emission lasts 0.5 s and a particle lives 0.5 s, so the last one is gone at about 1 s: the
    // copy is still on at 0.5 s and off at 1.5 s.
    RunSeconds(0.5);
    EXPECT_TRUE(copy->IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(engine->Pooler->GetPooledObject(*sparks), copy);
}

TEST_F(AutoRecycledParticles, ACopyThatWasGivenParticlesWhileIdleWaitsForThem) {
    if (!engine->Pooler)
        engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
    const Ref<GameObject> sparks = GameObject::CreateTemplate("Sparks");
    sparks->AddComponent<AutoRecycleParticleSystem>();
    engine->Pooler->AddNewToPoolFromPrefab(*sparks, true);

    // With nothing to play it goes straight back.
    const Ref<GameObject> copy = engine->PlayPooledParticleSystem(*sparks, {}, Quat::Identity);
    ASSERT_TRUE(copy);
    RunSeconds(0.1);
    ASSERT_FALSE(copy->IsActiveSelf());
    const Ref<ParticleSystem> particles = copy->AddComponent<ParticleSystem>();
    particles->Looping = false;
    particles->Duration = 1.0f;
    particles->StartLife = 1.0f;

    // It has to be the same copy, because the particles were added to that one and not to the
    // template.
    ASSERT_EQ(engine->PlayPooledParticleSystem(*sparks, {}, Quat::Identity), copy);
    RunSeconds(1);
    EXPECT_TRUE(copy->IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(copy->IsActiveSelf());
}

} // namespace gatewake
