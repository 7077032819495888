#include "platform/audio/Synth.h"

#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    Oscillator(Wave wave, std::uint64_t seed) : wave(wave), noise(seed) {}

    /// `step` is the frequency as a share of the sample rate.
    double Next(double step) {
        const double value = at(phase, step);
        phase += step;
        phase -= std::floor(phase);
        return value;
    }

private:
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
        }
        return 0;
    }

    Wave wave;
    Noise noise;
    double phase = 0;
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
        return kind == FilterKind::LowPass ? low : input - damping * band - low;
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

double heldLevel(const Envelope& envelope, double t) {
    const double attack = saneSeconds(envelope.Attack);
    if (t < attack)
        return t / attack;
    const double decay = saneSeconds(envelope.Decay);
    const double sustain = ClampFinite(envelope.Sustain, 0, 1);
    if (t - attack < decay)
        return 1 - (1 - sustain) * (t - attack) / decay;
    return sustain;
}

/// 0 to 1 at `t` seconds after the voice's start.
double envelopeLevel(const Envelope& envelope, double length, double t) {
    if (t < length)
        return heldLevel(envelope, t);
    const double release = saneSeconds(envelope.Release);
    const double fromLevel = heldLevel(envelope, length);
    return release > 0 ? fromLevel * std::max(0.0, 1 - (t - length) / release) : 0;
}

void addVoice(const SoundVoice& voice, std::uint64_t seed, std::vector<float>& samples) {
    const int first = toSamples(saneSeconds(voice.Start));
    const double length = saneSeconds(voice.Length);
    const int duration = toSamples(length + saneSeconds(voice.envelope.Release));
    const int count = std::min(duration, static_cast<int>(samples.size()) - first);
    if (count <= 0)
        return;

    const float frequency = ClampFinite(voice.Frequency, MinFrequency, maxFrequency());
    const float endFrequency =
        voice.EndFrequency > 0 ? ClampFinite(voice.EndFrequency, MinFrequency, maxFrequency()) : 0;
    const float cutoff = ClampFinite(voice.filter.Cutoff, MinCutoff, maxFrequency());
    const float endCutoff =
        voice.filter.EndCutoff > 0 ? ClampFinite(voice.filter.EndCutoff, MinCutoff, maxFrequency()) : 0;
    const double gain = std::isfinite(voice.Gain) ? voice.Gain : 0;

    Oscillator oscillator(voice.wave, seed);
    Filter filter(voice.filter);
    Glide pitch(frequency, endFrequency, duration);
    Glide tuning(cutoff, endCutoff, duration / FilterTuneInterval);
    for (int i = 0; i < count; ++i) {
        if (i % FilterTuneInterval == 0)
            filter.Tune(tuning.Next());
        const double tone = filter.Next(oscillator.Next(pitch.Next() / Synth::SampleRate));
        const double level = envelopeLevel(voice.envelope, length, static_cast<double>(i) / Synth::SampleRate);
        samples[first + i] += static_cast<float>(gain * level * tone);
    }
}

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

/// Each repeat is the one before it, `Delay` later and `Feedback` times as loud; the first is `Mix` times the sound.
void addEcho(const SoundEcho& echo, std::vector<float>& samples) {
    if (countEchoRepeats(echo) == 0)
        return;
    const int delay = std::max(1, RoundToInt(saneSeconds(echo.Delay) * Synth::SampleRate));
    const float feedback = ClampFinite(echo.Feedback, 0, SoundEcho::MaxFeedback);
    const float mix = ClampFinite(echo.Mix, 0, 1);
    std::vector<float> repeats(samples.size());
    for (std::size_t i = delay; i < samples.size(); ++i)
        repeats[i] = samples[i - delay] + feedback * repeats[i - delay];
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += mix * repeats[i];
}

void fadeTail(std::vector<float>& samples) {
    const int count = std::min(static_cast<int>(samples.size()), toSamples(TailFadeSeconds));
    for (int i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

void normalise(std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak <= 0 || !std::isfinite(peak))
        return;
    const float scale = Synth::PeakLevel / peak;
    for (float& sample : samples)
        sample *= scale;
}

template <class T>
void appendBytes(std::string& key, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

/// Seconds, before the cut at `Synth::MaxSeconds`.
float uncutLength(const SoundRecipe& recipe) {
    float end = 0;
    for (const SoundVoice& voice : recipe.Voices)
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
    fields.Check([this] { return checkTimes(*this); });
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
    fields.Check([this]() -> std::string {
        return uncutLength(*this) > Synth::MaxSeconds
                   ? Format("a sound may last at most {0} seconds", Synth::MaxSeconds)
                   : std::string();
    });
}

float SoundRecipe::GetLength() const {
    return std::min(Synth::MaxSeconds, uncutLength(*this));
}

std::string SoundRecipe::GetKey() const {
    std::string key;
    appendBytes(key, Seed);
    appendBytes(key, echo.Delay);
    appendBytes(key, echo.Feedback);
    appendBytes(key, echo.Mix);
    for (const SoundVoice& voice : Voices) {
        appendBytes(key, voice.wave);
        for (const float number :
             {voice.Frequency, voice.EndFrequency, voice.Start, voice.Length, voice.Gain, voice.envelope.Attack,
              voice.envelope.Decay, voice.envelope.Sustain, voice.envelope.Release, voice.filter.Cutoff,
              voice.filter.EndCutoff, voice.filter.Resonance})
            appendBytes(key, number);
        appendBytes(key, voice.filter.Kind);
    }
    return key;
}

std::vector<float> Synth::Render(const SoundRecipe& recipe) {
    std::vector<float> samples(toSamples(recipe.GetLength()));
    for (std::size_t i = 0; i < recipe.Voices.size(); ++i)
        addVoice(recipe.Voices[i], static_cast<std::uint64_t>(recipe.Seed) * 1000003 + i, samples);
    addEcho(recipe.echo, samples);
    fadeTail(samples);
    normalise(samples);
    return samples;
}

} // namespace gatewake
