/*
 * Builds clips, sources and listeners in code for the audio tests, so that they need no content
 * files. Sources are made flat and silent: a test starts them itself and switches on Positional
 * when it also places a listener.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "support/TestSupport.h"

namespace gatewake {

/// A plain tone that lasts `seconds`, with a soft start and end.
inline Ref<AudioClip> MakeTone(float seconds, float frequency = 441) {
    const Ref<AudioClip> clip = Resources::Create<AudioClip>("Tone");
    SoundVoice voice;
    voice.Frequency = frequency;
    voice.envelope = {0.005f, 0, 1, 0.005f};
    // The release sounds after the voice's length, so it is taken off here to make the whole tone
    // last `seconds`: 0.5 becomes 0.495 + 0.005. The time asked for must therefore be longer than
    // the release.
    voice.Length = seconds - voice.envelope.Release;
    clip->recipe.Voices = {voice};
    return clip;
}

/// A source on an object of its own, not yet playing.
inline Ref<AudioSource> MakeSource(Ref<AudioClip> clip, SoundCategory category = SoundCategory::Effects,
                                   const Vec3& at = Vec3::Zero) {
    const Ref<GameObject> object = GameObject::Create("Speaker");
    object->GetTransform().SetPosition(at);
    const Ref<AudioSource> source = object->AddComponent<AudioSource>();
    source->Clip = clip;
    source->Category = category;
    // Flat by default, so that a test without a listener still works.
    source->Positional = false;
    return source;
}

inline Ref<AudioListener> MakeListener(const Vec3& at = Vec3::Zero, const Quat& facing = Quat::Identity) {
    const Ref<GameObject> object = GameObject::Create("Camera");
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetRotation(facing);
    return object->AddComponent<AudioListener>();
}

} // namespace gatewake
