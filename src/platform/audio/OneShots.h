#pragma once

#include "platform/audio/AudioSource.h"

namespace gatewake {

/// Plays short positional sounds, such as shots, hits and explosions, without a source for each. At most
/// `MaxPlaying` play at once: a new one takes the place of the quietest when it is louder at the listener, and is
/// dropped otherwise, so that a battle cannot crowd out every other sound.
class OneShots {
public:
    static constexpr int MaxPlaying = 32;

    /// False when the shot is dropped, which it also is when nothing would hear it.
    static bool PlayAt(AudioClip& clip, const Vec3& point, const SoundSettings& settings = {});
    /// Follows the object, and stays where it was last seen once it is gone.
    static bool PlayOn(AudioClip& clip, GameObject& object, const SoundSettings& settings = {});
    static int CountPlaying();
};

} // namespace gatewake
