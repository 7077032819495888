#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class AudioClip;
class AudioListener;
class AudioSource;
class StaticReset;

/// Plays the interface's one-shot sounds through the scene's audio listener, at an interface volume kept in the
/// preference store.
class AudioHelper {
public:
    /// Quieter sounds are not played.
    static constexpr float MinAudibleVolume = 0.01f;

    /// Read from the store, under `PreferenceKeys::Sound`, on first use.
    static float GetSoundVolume();
    /// Stores a changed value in the preference store.
    static void SetSoundVolume(float volume);

    /// Plays the clip once on the listener's object; none when nothing was played.
    static Ref<AudioSource> PlaySound(AudioClip* clip, float volume, float pitch);

private:
    /// The listener remembered, or one found or added to a camera.
    static Ref<AudioListener> findListener();

    static const StaticReset staticReset;
    // Reset between games.
    static inline float mGlobalVolume = 1;
    static inline bool mLoaded = false;
    static inline Ref<AudioListener> mListener;
};

} // namespace gatewake
