#include "platform/audio/Synth.h"

#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

namespace gatewake {

namespace {

/// Hz; lower pitches are below hearing and would only move the speaker.
constexpr float MinFrequency = 1;
/// Of the sample rate; above it a tone would fold back as a false, lower one.
constexpr float MaxFrequencyShare = 0.45f;
constexpr float MinCutoff = 20;
constexpr float MinResonance = 0.5f;
constexpr float MaxResonance = 20;
/// Repeats of an echo that fall below this level (-60 dB) are left out.
constexpr float EchoFloor = 0.001f;
constexpr int MaxEchoRepeats = 32;
/// Seconds at the very end that fade to silence, so that a cut tail never clicks.
constexpr float TailFadeSeconds = 0.005f;
/// A filter whose cutoff glides is retuned every this many samples: finer steps cannot be heard.
constexpr int FilterTuneInterval = 16;
/// How much of the last value brown noise keeps each sample, and how much new noise it takes in: its highs fall away
/// from about 30 Hz, and its level stays near that of plain noise.
constexpr double BrownKeep = 0.996;
constexpr double BrownTake = 0.08;
constexpr float MaxVibratoRate = 40;
constexpr float MaxVibratoDepth = 12;
constexpr float MaxFmRatio = 16;
constexpr float MaxFmIndex = 20;

/// Content may hold anything, NaN included; the synthesiser only ever sees numbers in range.
float saneSeconds(float value) {
    return ClampFinite(value, 0.0f, Synth::MaxSeconds);
}

float maxFrequency() {
    return MaxFrequencyShare * Synth::SampleRate;
}

int toSamples(double seconds) {
    return RoundToInt(seconds * Synth::SampleRate);
}

/// A generator of its own, so that a sound never depends on what else has drawn random numbers.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    /// -1 to 1.
    double Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t bits = state * 0x2545F4914F6CDD1Dull;
        return static_cast<double>(bits >> 11) / static_cast<double>(1ull << 52) - 1;
    }

private:
    std::uint64_t state;
};

/// Smooths the jump of a saw or square wave over one sample, which keeps the harsh folded overtones out.
double polyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    Oscillator(Wave wave, std::uint64_t seed, float fmRatio)
        : wave(wave), noise(seed), fmRatio(ClampFinite(fmRatio, 0.0f, MaxFmRatio)) {}

    /// `step` is the frequency as a share of the sample rate; `fmIndex` is how far the hidden sine bends the wave.
    double Next(double step, double fmIndex) {
        double value = 0;
        if (fmIndex > 0) {
            const double bend = fmIndex * std::sin(2 * Pi * modulatorPhase) / (2 * Pi);
            value = at(wrap(phase + bend), step);
            modulatorPhase = wrap(modulatorPhase + step * fmRatio);
        } else {
            value = at(phase, step);
        }
        phase = wrap(phase + step);
        return value;
    }

private:
    static double wrap(double t) { return t - std::floor(t); }

    double at(double t, double step) {
        switch (wave) {
        case Wave::Sine:
            return std::sin(2 * Pi * t);
        case Wave::Square:
            return (t < 0.5 ? 1 : -1) + polyBlep(t, step) - polyBlep(std::fmod(t + 0.5, 1.0), step);
        case Wave::Saw:
            return 2 * t - 1 - polyBlep(t, step);
        case Wave::Triangle:
            return 1 - 4 * std::abs(t - 0.5);
        case Wave::Noise:
            return noise.Next();
        case Wave::BrownNoise:
            brown = BrownKeep * brown + BrownTake * noise.Next();
            return brown;
        }
        return 0;
    }

    Wave wave;
    Noise noise;
    double fmRatio;
    double phase = 0;
    double modulatorPhase = 0;
    double brown = 0;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    Filter(const SoundFilter& settings) : kind(settings.Kind) {
        damping = 1.0 / ClampFinite(settings.Resonance, MinResonance, MaxResonance);
    }

    void Tune(double cutoff) {
        const double g = std::tan(Pi * Clamp(cutoff, MinCutoff, maxFrequency()) / Synth::SampleRate);
        a1 = 1 / (1 + g * (g + damping));
        a2 = g * a1;
        a3 = g * a2;
    }

    double Next(double input) {
        if (kind == FilterKind::None)
            return input;
        const double v3 = input - state2;
        const double band = a1 * state1 + a2 * v3;
        const double low = state2 + a2 * state1 + a3 * v3;
        state1 = 2 * band - state1;
        state2 = 2 * low - state2;
        switch (kind) {
        case FilterKind::LowPass:
            return low;
        case FilterKind::HighPass:
            return input - damping * band - low;
        case FilterKind::BandPass:
            // Scaled so that the band itself passes at its own level, however narrow it is.
            return damping * band;
        case FilterKind::None:
            break;
        }
        return input;
    }

private:
    FilterKind kind;
    double damping = 1;
    double a1 = 0, a2 = 0, a3 = 0;
    double state1 = 0, state2 = 0;
};

/// Multiplies a value by the same factor each sample, so that it moves from one end to the other by even musical
/// steps.
class Glide {
public:
    Glide(double from, double to, int samples)
        : value(from), factor(to > 0 && samples > 0 ? std::pow(to / from, 1.0 / samples) : 1) {}

    double Next() {
        const double present = value;
        value *= factor;
        return present;
    }

private:
    double value;
    double factor;
};

/// An envelope with its times and levels brought into range once, as it is read for every sample.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& envelope, double length)
        : attack(saneSeconds(envelope.Attack)), decay(saneSeconds(envelope.Decay)),
          sustain(ClampFinite(envelope.Sustain, 0, 1)), release(saneSeconds(envelope.Release)), length(length),
          releasedFrom(held(length)) {}

    /// 0 to 1 at `t` seconds after the voice's start.
    double Level(double t) const {
        if (t < length)
            return held(t);
        return release > 0 ? releasedFrom * std::max(0.0, 1 - (t - length) / release) : 0;
    }

private:
    double held(double t) const {
        if (t < attack)
            return t / attack;
        if (t - attack < decay)
            return 1 - (1 - sustain) * (t - attack) / decay;
        return sustain;
    }

    double attack;
    double decay;
    double sustain;
    double release;
    /// Seconds from the start of the attack to the start of the release.
    double length;
    /// The level at which the release begins.
    double releasedFrom;
};

/// One voice laid over the sound a stretch at a time; between stretches it keeps its oscillator, filter and glides.
class VoiceWriter {
public:
    VoiceWriter(const SoundVoice& voice, std::uint64_t seed, int soundSamples)
        : length(saneSeconds(voice.Length)), envelope(voice.envelope, length),
          first(toSamples(saneSeconds(voice.Start))), duration(toSamples(length + saneSeconds(voice.envelope.Release))),
          count(std::max(0, std::min(duration, soundSamples - first))),
          gain(std::isfinite(voice.Gain) ? voice.Gain : 0), oscillator(voice.wave, seed, voice.fm.Ratio),
          filter(voice.filter), pitch(pitchAtStart(voice), pitchAtEnd(voice), duration),
          tuning(cutoffAtStart(voice.filter), cutoffAtEnd(voice.filter), duration / FilterTuneInterval),
          vibratoStep(ClampFinite(voice.vibrato.Rate, 0.0f, MaxVibratoRate) / Synth::SampleRate),
          vibratoDepth(ClampFinite(voice.vibrato.Depth, 0.0f, MaxVibratoDepth) / 12.0),
          fmIndex(ClampFinite(voice.fm.Index, 0.0f, MaxFmIndex)),
          fmIndexStep(fmIndexAtEnd(voice.fm) >= 0 && duration > 0 ? (fmIndexAtEnd(voice.fm) - fmIndex) / duration : 0) {
    }

    /// Samples from the voice's start to the end of its release or of the sound, whichever comes first.
    int GetCount() const { return count; }

    /// Adds the voice's samples from `from` to `to`, counted from the voice's start.
    void Write(std::vector<float>& samples, int from, int to) {
        for (int i = from; i < to; ++i) {
            if (i % FilterTuneInterval == 0) {
                filter.Tune(tuning.Next());
                wobbling = wobble(i);
            }
            const double step = pitch.Next() / Synth::SampleRate * wobbling;
            const double tone = filter.Next(oscillator.Next(step, fmIndex + fmIndexStep * i));
            const double level = envelope.Level(static_cast<double>(i) / Synth::SampleRate);
            samples[first + i] += static_cast<float>(gain * level * tone);
        }
    }

private:
    /// The vibrato's share of the pitch, `i` samples after the voice's start. Like the filter, it is worked out once
    /// every few samples: it moves far too slowly for the steps to be heard, and it is dear to work out.
    double wobble(int i) const {
        if (vibratoStep <= 0 || vibratoDepth <= 0)
            return 1;
        return std::exp2(vibratoDepth * std::sin(2 * Pi * vibratoStep * i));
    }

    static float fmIndexAtEnd(const FrequencyModulation& fm) {
        return fm.EndIndex >= 0 ? ClampFinite(fm.EndIndex, 0.0f, MaxFmIndex) : -1;
    }

    static float pitchAtStart(const SoundVoice& voice) {
        return ClampFinite(voice.Frequency, MinFrequency, maxFrequency());
    }

    static float pitchAtEnd(const SoundVoice& voice) {
        return voice.EndFrequency > 0 ? ClampFinite(voice.EndFrequency, MinFrequency, maxFrequency()) : 0;
    }

    static float cutoffAtStart(const SoundFilter& filter) {
        return ClampFinite(filter.Cutoff, MinCutoff, maxFrequency());
    }

    static float cutoffAtEnd(const SoundFilter& filter) {
        return filter.EndCutoff > 0 ? ClampFinite(filter.EndCutoff, MinCutoff, maxFrequency()) : 0;
    }

    /// Seconds from the start of the attack to the start of the release.
    double length;
    EnvelopeShape envelope;
    /// Of the sound, where the voice starts.
    int first;
    /// Samples of the whole voice, over which it glides, even where the sound is cut shorter.
    int duration;
    int count;
    double gain;
    Oscillator oscillator;
    Filter filter;
    Glide pitch;
    Glide tuning;
    double vibratoStep;
    double vibratoDepth;
    double wobbling = 1;
    double fmIndex;
    double fmIndexStep;
};

int countEchoRepeats(const SoundEcho& echo) {
    const float mix = ClampFinite(echo.Mix, 0, 1);
    if (saneSeconds(echo.Delay) <= 0 || mix <= EchoFloor)
        return 0;
    const float feedback = ClampFinite(echo.Feedback, 0, SoundEcho::MaxFeedback);
    if (feedback <= EchoFloor)
        return 1;
    const int quieter = CeilToInt(std::log(EchoFloor / mix) / std::log(feedback));
    return Clamp(1 + quieter, 1, MaxEchoRepeats);
}

template <class T>
void appendBytes(std::string& key, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

/// Seconds, before the cut at `Synth::MaxSeconds` and the fold of a loop.
float uncutLength(const SoundRecipe& recipe, const std::vector<SoundVoice>& voices) {
    float end = 0;
    for (const SoundVoice& voice : voices)
        end = std::max(end, voice.GetEnd());
    return end + countEchoRepeats(recipe.echo) * saneSeconds(recipe.echo.Delay);
}

std::string checkTimes(const SoundVoice& voice) {
    for (const float seconds :
         {voice.Start, voice.Length, voice.envelope.Attack, voice.envelope.Decay, voice.envelope.Release})
        if (!(seconds >= 0))
            return "a voice's times must be 0 or more seconds";
    if (voice.wave != Wave::Noise && !(voice.Frequency >= MinFrequency))
        return "a voice's Frequency must be at least 1 Hz";
    return {};
}

} // namespace

void Envelope::Describe(Fields& fields) {
    fields("Attack", Attack);
    fields("Decay", Decay);
    fields("Sustain", Sustain);
    fields("Release", Release);
}

void SoundFilter::Describe(Fields& fields) {
    fields("Kind", Kind);
    fields("Cutoff", Cutoff);
    fields("EndCutoff", EndCutoff);
    fields("Resonance", Resonance);
}

void SoundVoice::Describe(Fields& fields) {
    fields("Wave", wave);
    fields("Frequency", Frequency);
    fields("EndFrequency", EndFrequency);
    fields("Start", Start);
    fields("Length", Length);
    fields("Gain", Gain);
    fields("Envelope", envelope);
    fields("Filter", filter);
    fields("Vibrato", vibrato);
    fields("Fm", fm);
    fields.Check([this] { return checkTimes(*this); });
}

void Vibrato::Describe(Fields& fields) {
    fields("Rate", Rate);
    fields("Depth", Depth);
}

void FrequencyModulation::Describe(Fields& fields) {
    fields("Ratio", Ratio);
    fields("Index", Index);
    fields("EndIndex", EndIndex);
}

float SoundVoice::GetEnd() const {
    return saneSeconds(Start) + saneSeconds(Length) + saneSeconds(envelope.Release);
}

void SoundEcho::Describe(Fields& fields) {
    fields("Delay", Delay);
    fields("Feedback", Feedback);
    fields("Mix", Mix);
}

void SoundRecipe::Describe(Fields& fields) {
    fields("Voices", Voices);
    fields("Echo", echo);
    fields("Seed", Seed);
    fields("Music", Music);
    fields("LoopLength", LoopLength);
    fields.Check([this]() -> std::string {
        if (!(LoopLength >= 0))
            return "a sound's LoopLength must be 0 or more seconds";
        return uncutLength(*this, GetAllVoices()) > Synth::MaxSeconds || GetLoopLength() > Synth::MaxSeconds
                   ? Format("a sound may last at most {0} seconds", Synth::MaxSeconds)
                   : std::string();
    });
}

float SoundRecipe::GetLength() const {
    if (const float loop = GetLoopLength(); loop > 0)
        return loop;
    return std::min(Synth::MaxSeconds, uncutLength(*this, GetAllVoices()));
}

float SoundRecipe::GetLoopLength() const {
    if (LoopLength > 0)
        return saneSeconds(LoopLength);
    return Music.Loop ? saneSeconds(static_cast<float>(Music.GetLength())) : 0;
}

std::vector<SoundVoice> SoundRecipe::GetAllVoices() const {
    std::vector<SoundVoice> all = Voices;
    if (!Music.IsEmpty()) {
        std::vector<SoundVoice> notes = Music.Compose();
        all.insert(all.end(), notes.begin(), notes.end());
    }
    return all;
}

std::string SoundRecipe::GetKey() const {
    std::string key;
    appendBytes(key, Seed);
    appendBytes(key, echo.Delay);
    appendBytes(key, echo.Feedback);
    appendBytes(key, echo.Mix);
    appendBytes(key, GetLoopLength());
    for (const SoundVoice& voice : GetAllVoices()) {
        appendBytes(key, voice.wave);
        for (const float number :
             {voice.Frequency, voice.EndFrequency, voice.Start, voice.Length, voice.Gain, voice.envelope.Attack,
              voice.envelope.Decay, voice.envelope.Sustain, voice.envelope.Release, voice.filter.Cutoff,
              voice.filter.EndCutoff, voice.filter.Resonance, voice.vibrato.Rate, voice.vibrato.Depth, voice.fm.Ratio,
              voice.fm.Index, voice.fm.EndIndex})
            appendBytes(key, number);
        appendBytes(key, voice.filter.Kind);
    }
    return key;
}

/// A pass over the samples, run a stretch at a time.
struct SoundRender::Pass {
    int length = 0;
    std::function<void(int from, int to)> run;
};

/// Kept apart from the render itself, so that the passes may point into it wherever the render is moved.
struct SoundRender::State {
    std::vector<float> samples;
    std::vector<VoiceWriter> voices;
    /// Each repeat of the echo, before it is mixed in.
    std::vector<float> repeats;
    float peak = 0;
    std::vector<Pass> passes;
    /// The pass under way, and how far it has got.
    std::size_t pass = 0;
    int position = 0;

    explicit State(const SoundRecipe& recipe) {
        const std::vector<SoundVoice> all = recipe.GetAllVoices();
        const int loop = toSamples(recipe.GetLoopLength());
        const int size =
            loop > 0 ? toSamples(std::min(Synth::MaxSeconds, uncutLength(recipe, all))) : toSamples(recipe.GetLength());
        voices.reserve(all.size());
        addClearing(samples, std::max(size, loop));
        for (std::size_t i = 0; i < all.size(); ++i)
            addVoice(all[i], static_cast<std::uint64_t>(recipe.Seed) * 1000003 + i, size);
        addEcho(recipe.echo, size);
        if (loop > 0)
            addFold(loop, std::max(size, loop));
        else
            addTailFade(size);
        addNormalising(loop > 0 ? loop : size);
    }

    /// Takes the memory for a buffer at once but fills it with silence a piece at a time, since the first touch of
    /// each page of a long sound's memory is slow.
    void addClearing(std::vector<float>& buffer, int size) {
        buffer.reserve(size);
        passes.push_back({size, [&buffer](int, int to) { buffer.resize(to); }});
    }

    void addVoice(const SoundVoice& voice, std::uint64_t seed, int size) {
        const std::size_t index = voices.size();
        voices.emplace_back(voice, seed, size);
        passes.push_back(
            {voices[index].GetCount(), [this, index](int from, int to) { voices[index].Write(samples, from, to); }});
    }

    /// Each repeat is the one before it, `Delay` later and `Feedback` times as loud; the first is `Mix` times the
    /// sound.
    void addEcho(const SoundEcho& echo, int size) {
        if (countEchoRepeats(echo) == 0)
            return;
        const int delay = std::max(1, RoundToInt(saneSeconds(echo.Delay) * Synth::SampleRate));
        const float feedback = ClampFinite(echo.Feedback, 0, SoundEcho::MaxFeedback);
        const float mix = ClampFinite(echo.Mix, 0, 1);
        addClearing(repeats, size);
        passes.push_back({std::max(0, size - delay), [this, delay, feedback](int from, int to) {
                              for (int i = from + delay; i < to + delay; ++i)
                                  repeats[i] = samples[i - delay] + feedback * repeats[i - delay];
                          }});
        passes.push_back({size, [this, mix](int from, int to) {
                              for (int i = from; i < to; ++i)
                                  samples[i] += mix * repeats[i];
                          }});
    }

    /// Lays whatever sounds past the end of a loop's turn over its beginning, as the next turn would hear it, and
    /// keeps one turn.
    void addFold(int loop, int total) {
        passes.push_back({total - loop, [this, loop](int from, int to) {
                              for (int i = from + loop; i < to + loop; ++i)
                                  samples[i % loop] += samples[i];
                          }});
        passes.push_back({1, [this, loop](int, int) { samples.resize(loop); }});
    }

    /// So that a cut tail never clicks.
    void addTailFade(int size) {
        const int count = std::min(size, toSamples(TailFadeSeconds));
        passes.push_back({count, [this, count](int from, int to) {
                              for (int i = from; i < to; ++i)
                                  samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
                          }});
    }

    /// Scales the sound so that its loudest sample is at the peak level, unless it is silent.
    void addNormalising(int size) {
        passes.push_back({size, [this](int from, int to) {
                              for (int i = from; i < to; ++i)
                                  peak = std::max(peak, std::abs(samples[i]));
                          }});
        passes.push_back({size, [this](int from, int to) {
                              if (peak <= 0 || !std::isfinite(peak))
                                  return;
                              const float scale = Synth::PeakLevel / peak;
                              for (int i = from; i < to; ++i)
                                  samples[i] *= scale;
                          }});
    }
};

SoundRender::SoundRender(const SoundRecipe& recipe) : state(std::make_unique<State>(recipe)) {}

SoundRender::SoundRender(SoundRender&&) noexcept = default;

SoundRender& SoundRender::operator=(SoundRender&&) noexcept = default;

SoundRender::~SoundRender() = default;

bool SoundRender::Advance(int budget) {
    State& render = *state;
    while (render.pass < render.passes.size()) {
        const Pass& pass = render.passes[render.pass];
        const int to = render.position + std::min(budget, pass.length - render.position);
        pass.run(render.position, to);
        budget -= to - render.position;
        render.position = to;
        if (render.position < pass.length)
            return false;
        ++render.pass;
        render.position = 0;
    }
    return true;
}

std::vector<float> SoundRender::TakeSamples() {
    return std::move(state->samples);
}

std::vector<float> Synth::Render(const SoundRecipe& recipe) {
    SoundRender render(recipe);
    render.Advance(std::numeric_limits<int>::max());
    return render.TakeSamples();
}

} // namespace gatewake
