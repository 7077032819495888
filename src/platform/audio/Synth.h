#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Fields;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// How a voice's loudness rises and falls. Levels run from 0 to 1; times are seconds.
struct Envelope {
    /// From silence to full level.
    float Attack = 0.005f;
    /// From full level down to `Sustain`.
    float Decay = 0.1f;
    float Sustain = 0.6f;
    /// From wherever the level is when the voice's `Length` is over, down to silence.
    float Release = 0.1f;

    void Describe(Fields& fields);
};

enum class FilterKind { None, LowPass, HighPass };

/// A resonant filter whose cutoff can glide over the voice's whole sound.
struct SoundFilter {
    FilterKind Kind = FilterKind::None;
    /// Hz at the start.
    float Cutoff = 1000;
    /// Hz at the end of the release; 0 keeps `Cutoff`.
    float EndCutoff = 0;
    /// 0.7 is flat; higher values ring at the cutoff.
    float Resonance = 0.7f;

    void Describe(Fields& fields);
};

/// One oscillator of a sound, with its own envelope and filter.
struct SoundVoice {
    Wave wave = Wave::Sine;
    /// Hz at the start; noise has no pitch and ignores it.
    float Frequency = 440;
    /// Hz at the end of the release, reached along an even musical glide; 0 keeps `Frequency`.
    float EndFrequency = 0;
    /// Seconds after the beginning of the sound, so that voices can follow each other.
    float Start = 0;
    /// Seconds from the start of the attack to the start of the release.
    float Length = 0.3f;
    /// Loudness beside the other voices; the whole sound is scaled afterwards.
    float Gain = 1;
    Envelope envelope;
    SoundFilter filter;

    void Describe(Fields& fields);
    /// Seconds from the beginning of the sound to the end of this voice's release.
    float GetEnd() const;
};

/// Repeats of the whole sound, each quieter than the one before.
struct SoundEcho {
    /// Seconds between repeats; 0 is no echo.
    float Delay = 0;
    /// The level of each repeat against the one before, below `MaxFeedback`.
    float Feedback = 0.4f;
    /// The level of the first repeat against the sound itself.
    float Mix = 0.5f;

    static constexpr float MaxFeedback = 0.9f;

    void Describe(Fields& fields);
};

/// A sound as content describes it: voices laid over each other, then an echo.
struct SoundRecipe {
    std::vector<SoundVoice> Voices;
    SoundEcho echo;
    /// Makes the noise of one recipe differ from another's; the same seed gives the same sound.
    int Seed = 0;

    void Describe(Fields& fields);
    /// Seconds, the release and the echo's tail included.
    float GetLength() const;
    /// Equal for recipes that sound the same, so that each is made only once.
    std::string GetKey() const;
};

/// Makes samples from recipes. It reads no shared state, so it may run on any thread.
class Synth {
public:
    static constexpr int SampleRate = 44100;
    /// The loudest sample of every sound, a little under full scale so that resampling cannot clip.
    static constexpr float PeakLevel = 0.89f;
    /// Longer recipes are refused by content and cut short here.
    static constexpr float MaxSeconds = 300;

    /// Mono samples at `SampleRate`, scaled so that the loudest is at `PeakLevel`; silence when nothing sounds.
    static std::vector<float> Render(const SoundRecipe& recipe);
};

/// Makes one recipe's samples a piece at a time, so that a long sound can give way to a short one, or be given up
/// part of the way. However the work is cut into pieces, the samples are those that `Synth::Render` gives.
class SoundRender {
public:
    /// Takes the memory for the samples at once, so that this is where a render that cannot have it fails.
    explicit SoundRender(const SoundRecipe& recipe);
    SoundRender(SoundRender&&) noexcept;
    SoundRender& operator=(SoundRender&&) noexcept;
    ~SoundRender();

    /// Goes on with the work for at most `budget` samples, which must be more than 0. True once the samples are made.
    bool Advance(int budget);
    /// The samples, once they are made; the render is spent afterwards.
    std::vector<float> TakeSamples();

private:
    struct Pass;
    struct State;

    std::unique_ptr<State> state;
};

} // namespace gatewake
