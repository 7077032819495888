/*
 * Checks the sound each frame and returns its object to the engine's pool once it is silent,
 * waiting while there is no pooler.
 */
#include "game/combat/effects/AutoRecycleAudioSource.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoRecycleAudioSource);

void AutoRecycleAudioSource::Awake() {
    audioSource = GetComponent<AudioSource>();
}

void AutoRecycleAudioSource::Update() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EnginePooler> pooler = engine ? engine->Pooler : nullptr;
    // Without an audio source the object goes back straight away.
    if (!pooler || (audioSource && audioSource->IsPlaying()))
        return;
    pooler->RecyclePoolObject(GetGameObject());
}

} // namespace gatewake
