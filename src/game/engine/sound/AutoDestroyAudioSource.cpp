/*
 * Looks up the audio source at start and polls it on each update; an object without a source is
 * destroyed at the first poll.
 */
#include "game/engine/sound/AutoDestroyAudioSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoDestroyAudioSource);

void AutoDestroyAudioSource::Start() {
    audioSource = GetComponent<AudioSource>();
}

void AutoDestroyAudioSource::Update() {
    if (audioSource && audioSource->IsPlaying())
        return;
    Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
