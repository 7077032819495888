/*
 * Plays a pooled sound that has no clip and checks that its copy is recycled: within two frames it
 * is switched off and is again the one the pool offers.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/effects/AutoRecycleAudioSource.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/audio/AudioSource.h"

namespace gatewake {

using AutoRecycledSound = RunningGame;

TEST_F(AutoRecycledSound, ASoundThatIsNotPlayingGoesBackToItsPool) {
    if (!engine->Pooler)
        engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
    const Ref<GameObject> bang = GameObject::CreateTemplate("Bang");
    bang->AddComponent<AudioSource>();
    bang->AddComponent<AutoRecycleAudioSource>();
    engine->Pooler->AddNewToPoolFromPrefab(*bang, true);

    // Without a clip the sound is over at once.
    const Ref<AudioSource> copy = engine->PlayPooledAudioSource(*bang->GetComponent<AudioSource>(), {});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetGameObject().GetComponent<AutoRecycleAudioSource>()->GetAudioSource(), copy);
    RunFrames(2);
    EXPECT_FALSE(copy->GetGameObject().IsActiveSelf());
    // Getting the very same copy shows that it was put back for reuse and not merely switched off.
    EXPECT_EQ(engine->Pooler->GetPooledObject(*bang), &copy->GetGameObject());
}

} // namespace gatewake
