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
    RunSeconds(0.5);
    EXPECT_TRUE(copy->IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(engine->Pooler->GetPooledObject(*sparks), copy);
}

} // namespace gatewake
