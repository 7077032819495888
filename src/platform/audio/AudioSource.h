#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AudioClip;

enum class SoundCategory {
    /// Sounds of the world, which stand still while the game is paused.
    Effects,
    /// Clicks and cues, which go on in a pause.
    Interface,
    /// Goes on in a pause, at the listener's music volume.
    Music,
};

/// How a positional sound fades with distance. Either way it is at full volume up to the minimum distance and silent
/// from the maximum on.
enum class Rolloff {
    /// Falls fast near the minimum distance and slowly far from it, as sound does in air.
    Inverse,
    Linear,
};

/// How a sound is played. A source gives its own; pooled shots are handed one.
struct SoundSettings {
    SoundCategory category = SoundCategory::Effects;
    /// 0 to 1.
    float volume = 1;
    /// Speed and pitch together: 2 is an octave up and lasts half as long.
    float pitch = 1;
    /// False for a flat sound, heard the same wherever the listener is.
    bool isPositional = true;
    /// Game units.
    float minDistance = 10;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;
};

/// Plays a clip from its object's place in the world, which it follows, or flat, as the interface and music are
/// heard.
class AudioSource : public Component {
public:
    Ref<AudioClip> Clip;
    SoundCategory Category = SoundCategory::Effects;
    /// Starts the clip whenever the source becomes active and enabled, which for a new object is as it is made.
    bool PlayOnEnable = false;
    bool Loop = false;
    // These are read every frame while the source plays, and mean what they do in `SoundSettings`.
    float Volume = 1;
    float Pitch = 1;
    bool Positional = true;
    float MinDistance = 10;
    float MaxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;

    void Describe(Fields& fields) override;
    SoundSettings GetSettings() const;

    /// Starts the clip from its beginning. Does nothing while the source is switched off.
    void Play();
    /// Plays another clip once, over whatever this plays, at `volumeScale` times the volume.
    void PlayOneShot(AudioClip& clip, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Brings the clip and the one-shots down to silence over that many seconds, and then ends them. Effects fade
    /// only while the game runs.
    void FadeOut(float seconds);
    /// While the clip or a one-shot is playing, paused ones too. Follows the game's clocks, so that it is the same
    /// with or without a device.
    bool IsPlaying() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gatewake
