#pragma once

#include "platform/audio/AudioSource.h"

namespace gatewake {

/// Keeps every sound that is playing, runs its clock and tells the device what to play. A sound that belongs to a
/// source reads the source's fields each frame, so that changes to them are heard at once.
class Mixer {
public:
    enum class Role { Clip, OneShot };

    static void Play(AudioSource& source, AudioClip& clip, Role role, float volumeScale = 1);
    /// A pooled shot; false when it is dropped.
    static bool PlayShot(AudioClip& clip, const Vec3& point, GameObject* follow, const SoundSettings& settings);

    /// Only the source's clip, or that and its one-shots.
    static void Stop(const AudioSource& source, bool withOneShots);
    static void FadeOut(const AudioSource& source, float seconds);
    static bool IsPlaying(const AudioSource& source);
    static int CountShots();

    /// How loud a positional sound is at that distance, 0 to 1.
    static float GetDistanceGain(const SoundSettings& settings, double distance);
};

} // namespace gatewake
