/*
 * Plays one-shot interface sounds from a single audio source that sits on the listener's object
 * and is reused from call to call. The volume is read from the preferences once and then served
 * from memory, and the listener is remembered in the same way. Both live in static state, which
 * the reset below returns to its starting values, so that the next use reads and searches afresh.
 */
#include "game/engine/sound/AudioHelper.h"

#include "game/engine/controller/PreferenceKeys.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/StaticReset.h"
#include "platform/host/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace gatewake {

const StaticReset AudioHelper::staticReset{[] {
    mGlobalVolume = 1;
    mLoaded = false;
    mListener = nullptr;
}};

float AudioHelper::GetSoundVolume() {
    if (!mLoaded) {
        mGlobalVolume = PreferenceKeys::GetFloat(PreferenceKeys::Sound, PreferenceKeys::DefaultSound,
                                                 PreferenceKeys::MinVolume, PreferenceKeys::MaxVolume);
        mLoaded = true;
    }
    return mGlobalVolume;
}

void AudioHelper::SetSoundVolume(float volume) {
    if (volume == mGlobalVolume)
        return;
    mGlobalVolume = volume;
    // Keeps a later first read from replacing this value with one from the store.
    mLoaded = true;
    Preferences::SetFloat(PreferenceKeys::Sound, volume);
}

Ref<AudioSource> AudioHelper::PlaySound(AudioClip* clip, float volume, float pitch) {
    const float scaledVolume = GetSoundVolume() * volume;
    // The negated comparison also rejects a volume that is not a number. At a global volume of
    // 0.5, a sound of 0.01 comes to 0.005 and is dropped.
    if (!clip || !(scaledVolume > MinAudibleVolume))
        return nullptr;
    const Ref<AudioListener> listener = findListener();
    if (!listener || !listener->IsActiveAndEnabled())
        return nullptr;
    Ref<AudioSource> source = listener->GetComponent<AudioSource>();
    if (!source) {
        source = listener->GetGameObject().AddComponent<AudioSource>();
        // Clicks go on in a pause and are heard flat.
        source->Category = SoundCategory::Interface;
        source->Positional = false;
    }
    // Set on each call, because the source may still carry the pitch of an earlier sound.
    source->Pitch = pitch;
    source->PlayOneShot(*clip, scaledVolume);
    return source;
}

Ref<AudioListener> AudioHelper::findListener() {
    // A remembered listener on an inactive object is not used; the search starts again.
    if (mListener && mListener->GetGameObject().IsActiveInHierarchy())
        return mListener;
    mListener = Scenes::FindComponent<AudioListener>();
    if (mListener)
        return mListener;
    // Without a listener in the scene, one is added to the main camera or, failing that, to the
    // first camera. It is remembered, so later calls find it instead of adding another.
    Ref<Camera> camera = Camera::GetMain();
    if (!camera) {
        const std::vector<Ref<Camera>> cameras = Camera::GetAllInOrder();
        if (!cameras.empty())
            camera = cameras.front();
    }
    if (camera)
        mListener = camera->GetGameObject().AddComponent<AudioListener>();
    return mListener;
}

} // namespace gatewake
