/*
 * Hands shots to the mixer, either at a fixed point with nothing to follow or at an object's
 * present position together with the object itself.
 */
#include "platform/audio/OneShots.h"

#include "platform/audio/Mixer.h"

namespace gatewake {

bool OneShots::PlayAt(AudioClip& clip, const Vec3& point, const SoundSettings& settings) {
    return Mixer::PlayShot(clip, point, nullptr, settings);
}

bool OneShots::PlayOn(AudioClip& clip, GameObject& object, const SoundSettings& settings) {
    return Mixer::PlayShot(clip, object.GetTransform().GetPosition(), &object, settings);
}

int OneShots::CountPlaying() {
    return Mixer::CountShots();
}

} // namespace gatewake
