#pragma once

#include "platform/audio/MusicScore.h"
#include "platform/audio/SoundVoice.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class Fields;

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
    /// A piece of music, whose notes are laid over `Voices`.
    MusicScore Music;
    /// Seconds after which a looping sound begins again. Whatever sounds past it, a release or an echo, is laid over
    /// its beginning, so that the join has no break and no click. 0 is a sound that ends, unless its music loops.
    float LoopLength = 0;

    void Describe(Fields& fields);
    /// Seconds, the release and the echo's tail included; for a loop, the length of one turn.
    float GetLength() const;
    /// Seconds of one turn of a loop; 0 for a sound that ends.
    float GetLoopLength() const;
    /// `Voices` with the notes of `Music`.
    std::vector<SoundVoice> GetAllVoices() const;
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
