/*
 * Renders small recipes with Synth::Render, or in pieces with SoundRender, and measures the
 * samples that come out. Tone builds a plain voice that a test then alters, while Level and
 * Frequency measure loudness and pitch inside a window given in seconds. The tests expect the
 * loudest part of a render to sit at Synth::PeakLevel, so they compare two windows of one render,
 * or measure against that peak, and do not rely on a voice's own gain.
 */
#include "platform/audio/Synth.h"
#include "platform/core/Enum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace gatewake {
namespace {

// The sustain is full and the fades last 2 ms, so a window that starts a few milliseconds inside
// the voice reads a steady level. The release comes after `length` and makes the sound that much
// longer.
SoundVoice Tone(Wave wave, float frequency, float start, float length) {
    SoundVoice voice;
    voice.wave = wave;
    voice.Frequency = frequency;
    voice.Start = start;
    voice.Length = length;
    voice.envelope = {0.002f, 0, 1, 0.002f};
    return voice;
}

/// The root-mean-square level of the samples from `from` to `to` seconds.
double Level(std::span<const float> samples, double from, double to) {
    const auto first = static_cast<std::size_t>(from * Synth::SampleRate);
    // Only the end is held to the samples. A window that starts beyond them is empty and reads as
    // 0, with no division by zero.
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * Synth::SampleRate));
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += samples[i] * samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
}

/// Hz, from the sign changes between `from` and `to` seconds.
double Frequency(std::span<const float> samples, double from, double to) {
    const auto first = static_cast<std::size_t>(from * Synth::SampleRate);
    // The end is not held to the samples here, so `to` must not lie beyond the end of the sound.
    const auto last = static_cast<std::size_t>(to * Synth::SampleRate);
    int changes = 0;
    for (std::size_t i = first + 1; i < last; ++i)
        changes += (samples[i - 1] < 0) != (samples[i] < 0);
    // A wave changes sign twice in each cycle: 80 changes in 0.1 s are 40 cycles, or 400 Hz. One
    // change more or less in a window of 0.05 s moves the result by 10 Hz, which is why short
    // windows need wide tolerances.
    return changes / 2.0 / (to - from);
}

TEST(Synth, ScalesLoudLayersToThePeakWithoutClipping) {
    SoundRecipe recipe;
    // All three voices sound together from 0.1 s to 0.4 s, and with a gain of 6 and a strong echo
    // their sum can go far beyond the peak.
    recipe.Voices = {Tone(Wave::Square, 110, 0, 0.4f), Tone(Wave::Saw, 113, 0, 0.4f), Tone(Wave::Noise, 0, 0.1f, 0.3f)};
    for (SoundVoice& voice : recipe.Voices)
        voice.Gain = 6;
    recipe.echo = {0.05f, 0.9f, 1};

    const std::vector<float> samples = Synth::Render(recipe);

    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The peak must be reached, not just kept to, so a render that comes out too quiet fails as
    // well.
    EXPECT_NEAR(peak, Synth::PeakLevel, 1e-5);
    EXPECT_EQ(samples.back(), 0) << "the tail ends in silence";
}

TEST(Synth, GivesTheSameSamplesForTheSameRecipeAndSeed) {
    SoundRecipe recipe;
    // Noise is the wave to use here, since it is the seed that has to change it.
    recipe.Voices = {Tone(Wave::Noise, 0, 0, 0.2f)};
    recipe.Seed = 7;
    const std::vector<float> first = Synth::Render(recipe);
    const std::string firstKey = recipe.GetKey();

    EXPECT_EQ(Synth::Render(recipe), first);
    recipe.Seed = 8;
    EXPECT_NE(Synth::Render(recipe), first);
    // The key must change along with the samples, or two recipes that sound different would share
    // one key.
    EXPECT_NE(recipe.GetKey(), firstKey);
}

TEST(Synth, APieceAtATimeGivesTheSameSamplesAsAllAtOnce) {
    SoundRecipe recipe;
    // The glide, the moving filter, the noise and the echo all carry something over from one
    // sample to the next, so a piece that began any of them afresh would change what follows the
    // cut.
    SoundVoice glide = Tone(Wave::Saw, 200, 0, 0.3f);
    glide.EndFrequency = 600;
    glide.filter = {FilterKind::LowPass, 4000, 300, 2};
    recipe.Voices = {glide, Tone(Wave::Noise, 0, 0.1f, 0.2f), Tone(Wave::Square, 300, 0.5f, 0.1f)};
    recipe.echo = {0.07f, 0.6f, 0.5f};
    recipe.Seed = 3;
    const std::vector<float> whole = Synth::Render(recipe);

    // Pieces that end inside a voice, between filter retunings and inside the echo.
    for (const int budget : {1, 15, 1000, Synth::SampleRate}) {
        SoundRender render(recipe);
        // Starts at 1 because the call that returns true, and so ends the loop, is not counted in
        // the body.
        int calls = 1;
        while (!render.Advance(budget))
            ++calls;
        // Even the largest budget, Synth::SampleRate, must not finish in one call, so a render
        // that ignores its budget fails here.
        EXPECT_GT(calls, 1) << "a piece stops at its budget";
        EXPECT_EQ(render.TakeSamples(), whole) << "in pieces of " << budget;
    }
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
    SoundRecipe recipe;
    SoundVoice voice = Tone(Wave::Sine, 441, 0, 0.4f);
    voice.envelope = {0.1f, 0.1f, 0.5f, 0.2f};
    recipe.Voices = {voice};

    const std::vector<float> samples = Synth::Render(recipe);

    EXPECT_FLOAT_EQ(recipe.GetLength(), 0.6f);
    // 0.4 s of voice and 0.2 s of release make 0.6 s, which is 26,460 samples at 44,100 a second.
    EXPECT_EQ(samples.size(), 26460u);
    // The root-mean-square level of a sine is its peak divided by the root of two.
    const double full = Synth::PeakLevel / std::sqrt(2.0);
    // The first four windows lie about the middle of a stage. At 0.05 s the attack is half done,
    // at 0.15 s the decay is halfway from 1 to 0.5, at 0.3 s the level holds at 0.5, and at 0.5 s
    // the release is halfway from 0.5 to 0. The last window takes the final 5 ms, where almost
    // nothing is left.
    const struct {
        double from, to, level;
    } windows[] = {
        {0.04, 0.06, 0.5}, {0.14, 0.16, 0.75}, {0.25, 0.35, 0.5}, {0.49, 0.51, 0.25}, {0.595, 0.6, 0},
    };
    for (const auto& window : windows)
        EXPECT_NEAR(Level(samples, window.from, window.to) / full, window.level, 0.04) << "at " << window.from << " s";
}

TEST(Synth, FiltersPassOneSideOfTheCutoff) {
    const struct {
        FilterKind kind;
        // The tones lie three octaves below and above the cutoff of 1000 Hz. A two-pole filter
        // falls to about a quarter for each octave, and three octaves make 1/64.
        double highOverLow;
    } cases[] = {{FilterKind::LowPass, 1.0 / 64}, {FilterKind::HighPass, 64}, {FilterKind::None, 1}};
    for (const auto& filterCase : cases) {
        SoundRecipe recipe;
        // The tones follow one another in a single render, so both are scaled by the same factor
        // and their ratio shows the filter alone.
        recipe.Voices = {Tone(Wave::Sine, 125, 0, 0.5f), Tone(Wave::Sine, 8000, 0.5f, 0.5f)};
        for (SoundVoice& voice : recipe.Voices)
            voice.filter = {filterCase.kind, 1000, 0, 0.7f};

        const std::vector<float> samples = Synth::Render(recipe);

        const double ratio = Level(samples, 0.6, 0.9) / Level(samples, 0.1, 0.4);
        // Compared in powers of two, so the tolerance is the same factor, about 1.4, whether the
        // ratio is 1/64 or 64.
        EXPECT_NEAR(std::log2(ratio), std::log2(filterCase.highOverLow), 0.5) << EnumName(filterCase.kind);
    }
}

TEST(Synth, BandPassKeepsItsBandAtItsOwnLevel) {
    SoundRecipe recipe;
    recipe.Voices = {Tone(Wave::Sine, 125, 0, 0.5f), Tone(Wave::Sine, 1000, 0.5f, 0.5f),
                     Tone(Wave::Sine, 8000, 1, 0.5f)};
    for (SoundVoice& voice : recipe.Voices)
        voice.filter = {FilterKind::BandPass, 1000, 0, 4};

    const std::vector<float> samples = Synth::Render(recipe);

    const double band = Level(samples, 0.6, 0.9);
    EXPECT_NEAR(band, Synth::PeakLevel / std::sqrt(2), 0.02) << "the band is the loudest part and passes whole";
    // At eight times the centre frequency, or an eighth of it, a two-pole band-pass with a Q of 4
    // passes about 1 / (4 × 7.875), or 1/31, so the limit of 1/16 leaves room.
    EXPECT_LT(Level(samples, 0.1, 0.4), band / 16);
    EXPECT_LT(Level(samples, 1.1, 1.4), band / 16);
}

TEST(Synth, BrownNoiseRumblesWherePlainNoiseHisses) {
    SoundRecipe plain, brown;
    plain.Voices = {Tone(Wave::Noise, 0, 0, 1)};
    brown.Voices = {Tone(Wave::BrownNoise, 0, 0, 1)};

    const std::vector<float> hiss = Synth::Render(plain);
    const std::vector<float> rumble = Synth::Render(brown);

    // Samples that do not depend on each other change sign about every second time, which reads as
    // 44,100 / 4, or some 11,000 Hz.
    EXPECT_GT(Frequency(hiss, 0.1, 0.9), 8000);
    EXPECT_LT(Frequency(rumble, 0.1, 0.9), 1000);
    EXPECT_GT(Level(rumble, 0.1, 0.9), 0.1) << "it wanders about zero and does not drift off to one side";
}

TEST(Synth, VibratoAndModulationBendTheWave) {
    SoundRecipe wobbling;
    SoundVoice voice = Tone(Wave::Sine, 400, 0, 1);
    voice.envelope.Release = 0;
    // Two wobbles a second, 12 semitones each way: the top comes at 0.125 s, the bottom at 0.375 s
    // and the return to 400 Hz at 0.5 s, which are the middles of the three windows.
    voice.vibrato = {2, 12};
    wobbling.Voices = {voice};
    const std::vector<float> samples = Synth::Render(wobbling);
    // A whole octave up a quarter of the way through a wobble, and down at three quarters.
    EXPECT_NEAR(Frequency(samples, 0.1, 0.15), 800, 60);
    EXPECT_NEAR(Frequency(samples, 0.35, 0.4), 200, 30);
    EXPECT_NEAR(Frequency(samples, 0.475, 0.525), 400, 60);

    SoundRecipe struck;
    // The voice is used again, so the vibrato has to go before the modulation is measured alone.
    voice.vibrato = {};
    voice.fm = {3, 6, 0};
    struck.Voices = {voice};
    const std::vector<float> bell = Synth::Render(struck);
    EXPECT_GT(Frequency(bell, 0, 0.05), 2 * 400) << "bright at first, with overtones";
    EXPECT_NEAR(Frequency(bell, 0.95, 1), 400, 40) << "a plain sine once the index has died away";
}

TEST(Synth, ALoopLaysItsTailOverItsStart) {
    SoundRecipe recipe;
    SoundVoice voice = Tone(Wave::Sine, 100, 0, 1);
    // Attack and release are equally long, and the release runs from 1 s to 1.25 s, past the end
    // of the loop. Laid over the start, it meets the attack: at 0.1 s they stand at 0.6 and 0.4,
    // which add up to 1. A 100 Hz sine makes whole cycles in 1 s, so the two are also in step.
    voice.envelope = {0.25f, 0, 1, 0.25f};
    recipe.Voices = {voice};
    recipe.LoopLength = 1;
    recipe.echo = {0.3f, 0.5f, 0.5f};

    const std::vector<float> samples = Synth::Render(recipe);

    ASSERT_EQ(samples.size(), static_cast<std::size_t>(Synth::SampleRate));
    EXPECT_FLOAT_EQ(recipe.GetLength(), 1);
    EXPECT_NEAR(Level(samples, 0, 0.2) / Level(samples, 0.4, 0.6), 1, 0.1) << "the release fills in the attack";
    float largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // The step from the last sample back to the first may be no larger than the steps the wave
    // itself takes.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << "no click where it joins";
}

TEST(Synth, FilterCutoffGlides) {
    SoundRecipe recipe;
    SoundVoice voice = Tone(Wave::Noise, 0, 0, 1);
    voice.envelope.Release = 0;
    voice.filter = {FilterKind::LowPass, 8000, 100, 0.7f};
    recipe.Voices = {voice};

    const std::vector<float> samples = Synth::Render(recipe);

    EXPECT_GT(Frequency(samples, 0, 0.1), 4 * Frequency(samples, 0.9, 1)) << "open at first, dull at the end";
}

TEST(Synth, PitchGlidesEvenlyToTheEndFrequency) {
    SoundRecipe recipe;
    SoundVoice voice = Tone(Wave::Sine, 200, 0, 1);
    voice.envelope.Release = 0;
    voice.EndFrequency = 800;
    recipe.Voices = {voice};

    const std::vector<float> samples = Synth::Render(recipe);

    // Even means even to the ear, by equal ratios: from 200 to 800 Hz is a factor of 4, so halfway
    // stands at 400 Hz and not at 500.
    for (const double at : {0.1, 0.5, 0.9})
        EXPECT_NEAR(Frequency(samples, at - 0.05, at + 0.05), 200 * std::pow(4, at), 12) << "at " << at << " s";
}

TEST(Synth, EchoRepeatsAreEachQuieterAndLengthenTheSound) {
    SoundRecipe recipe;
    recipe.Voices = {Tone(Wave::Sine, 1000, 0, 0.05f)};
    recipe.echo = {0.2f, 0.5f, 0.5f};

    const std::vector<float> samples = Synth::Render(recipe);

    const double sound = Level(samples, 0.005, 0.045);
    // The windows are the first one moved by one and by two delays of 0.2 s, and each repeat has
    // half the level of the one before.
    EXPECT_NEAR(Level(samples, 0.205, 0.245) / sound, 0.5, 0.02);
    EXPECT_NEAR(Level(samples, 0.405, 0.445) / sound, 0.25, 0.02);
    EXPECT_NEAR(Level(samples, 0.1, 0.15), 0, 1e-6) << "silence between repeats";
    // After nine halvings a repeat is down to 1/512 of the sound.
    EXPECT_GT(recipe.GetLength(), 0.2f * 9) << "repeats last until they are below hearing";
}

TEST(Synth, BearsRecipesOutOfRange) {
    SoundRecipe empty;
    EXPECT_TRUE(Synth::Render(empty).empty());

    SoundRecipe endless;
    endless.Voices = {Tone(Wave::Sine, 440, 0, 1e9f)};
    // Only the length is asked for, so the test does not render a sound that long.
    EXPECT_FLOAT_EQ(endless.GetLength(), Synth::MaxSeconds);

    SoundRecipe broken;
    SoundVoice voice = Tone(Wave::Saw, std::nanf(""), 0, 0.1f);
    voice.EndFrequency = -5;
    voice.filter = {FilterKind::LowPass, std::nanf(""), 1e9f, 0};
    voice.envelope.Attack = -1;
    broken.Voices = {voice, Tone(Wave::Square, 1e9f, 0, 0.1f)};
    broken.echo = {std::nanf(""), 5, -1};
    // An ASSERT ends the test at the first bad sample, where an EXPECT could report thousands.
    for (const float sample : Synth::Render(broken))
        ASSERT_TRUE(std::isfinite(sample) && std::abs(sample) <= Synth::PeakLevel);
}

} // namespace
} // namespace gatewake
