/*
 * Keeps the two volumes and a list of the enabled listeners, whose last entry is the one that
 * hears; enabling appends, disabling removes, and the static reset returns both to their starting
 * state.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"

#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(AudioListener);

namespace {

struct Volumes {
    float master = 1;
    float music = 1;
};

Volumes volumes;
/// In the order in which they were enabled.
std::vector<Ref<AudioListener>> listening;

const StaticReset reset{[] {
    volumes = {};
    listening.clear();
}};

} // namespace

Ref<AudioListener> AudioListener::GetCurrent() {
    // Drops references that have become null, so that the last one left can be returned.
    std::erase(listening, nullptr);
    return listening.empty() ? nullptr : listening.back();
}

float AudioListener::GetMasterVolume() {
    return volumes.master;
}

void AudioListener::SetMasterVolume(float volume) {
    volumes.master = ClampFinite(volume, 0.0f, 1.0f);
}

float AudioListener::GetMusicVolume() {
    return volumes.music;
}

void AudioListener::SetMusicVolume(float volume) {
    volumes.music = ClampFinite(volume, 0.0f, 1.0f);
}

void AudioListener::OnEnable() {
    // Removed first, so that a listener is listed once and stands at the end.
    std::erase(listening, this);
    listening.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(listening, this);
}

} // namespace gatewake
