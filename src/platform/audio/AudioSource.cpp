/*
 * Passes a source's requests on to the mixer, which keeps the sounds in play, and gives it the
 * fields as settings. `Awake` prepares the clip, `OnEnable` may start it and `OnDisable` ends
 * everything the source plays. Starting a sound needs an active, enabled source; stopping, fading
 * and asking do not.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("Clip", Clip, Optional);
    fields("Category", Category);
    fields("PlayOnEnable", PlayOnEnable);
    fields("Loop", Loop);
    fields("Volume", Volume);
    fields("Pitch", Pitch);
    fields("Positional", Positional);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("Rolloff", rolloff);
    fields.Check([this]() -> std::string {
        // Written as negated comparisons, so that a NaN, which fails every comparison, is refused
        // too; `Volume < 0 || Volume > 1` would let it through.
        if (!(Volume >= 0 && Volume <= 1))
            return "Volume must lie from 0 to 1";
        if (!(Pitch > 0))
            return "Pitch must be above 0";
        if (!(MinDistance >= 0 && MaxDistance > MinDistance))
            return "MaxDistance must be above MinDistance, and that 0 or more";
        return {};
    });
}

SoundSettings AudioSource::GetSettings() const {
    // Filled by position, so the order here must stay that of the members of `SoundSettings`.
    return {Category, Volume, Pitch, Positional, MinDistance, MaxDistance, rolloff};
}

void AudioSource::Play() {
    if (Clip && IsActiveAndEnabled())
        Mixer::Play(*this, *Clip, Mixer::Role::Clip);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    if (IsActiveAndEnabled())
        Mixer::Play(*this, clip, Mixer::Role::OneShot, volumeScale);
}

void AudioSource::Stop() {
    Mixer::Stop(*this, true);
}

void AudioSource::FadeOut(float seconds) {
    Mixer::FadeOut(*this, seconds);
}

bool AudioSource::IsPlaying() const {
    return Mixer::IsPlaying(*this);
}

void AudioSource::Awake() {
    // Long before it is played, so that its samples are ready by then.
    if (Clip)
        Clip->Prepare();
}

void AudioSource::OnEnable() {
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace gatewake
