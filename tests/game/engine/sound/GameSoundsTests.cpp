/*
 * Loads the sounds of the game's content, makes their samples and holds their levels, pitch and
 * loop joins against fixed limits. The tests get their sounds from one list of folders, and small
 * measuring functions turn samples into the figures compared. Most checks read the samples
 * directly; one plays each sound through a device that mixes into memory. Content is mounted
 * before each test and the audio closed after it.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/AutoRecycleAudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

// Every sound and piece of music of the game's own content, made from its recipe and heard as the device plays it.

namespace gatewake {
namespace {

constexpr int MixRate = 44100;
// 44100 / 60, so each game frame draws a sixtieth of a second from the mixer.
constexpr int FramesPerGameFrame = 735;
/// The mix clips at full scale; a sound must stay clear of it.
constexpr double Clipping = 0.99;
/// Below this level (-46 dB) a sound is as good as silent.
constexpr double Audible = 0.005;
/// Seconds of each sound that are heard through the device; music is checked whole from its samples.
constexpr double HeardSeconds = 2;
/// Hz. Where the energy of a sound lies, on average, above this it is a whine or a hiss.
constexpr double HarshFrequency = 4000;

// Figures for one run of samples, with 1 as full scale. Measure leaves the loudness at 0, and Hear
// fills it in afterwards.
struct Level {
    double peak = 0;
    double rms = 0;
    /// Of the loudest tenth of a second.
    double loudness = 0;
};

// The name already contains the folder; the folder is kept separately so that a test can pick out
// one group.
struct Sound {
    std::string folder;
    std::string name;
    Ref<AudioSource> source;
};

// The folders are listed by hand, so sounds in a new folder are not tested until it is added here.
std::vector<Sound> LoadSounds() {
    std::vector<Sound> sounds;
    for (const char* folder : {"Sounds/Weapons", "Sounds/Hits", "Sounds/Explosions", "Sounds/Ships", "Sounds/Places",
                               "Sounds/Ui", "Audio/AudioSources"})
        for (const Ref<AudioSource>& source : Resources::LoadAll<AudioSource>(folder))
            sounds.push_back({folder, Format("{0}/{1}", folder, source->GetGameObject().GetName()), source});
    return sounds;
}

/// The level of the loudest tenth of a second, which is how loud a sound seems however long its tail.
double LoudestStretch(std::span<const float> samples, std::size_t stretch) {
    // A sound shorter than the stretch is measured as a whole.
    stretch = std::min(stretch, samples.size());
    double loudest = 0;
    // Windows overlap by half, so a burst cut by the edge of one lies further inside the next. A
    // stretch of 8820 starts at 0, 4410, 8820 and so on; a remainder too short for a window is
    // left out.
    for (std::size_t from = 0; from + stretch <= samples.size(); from += stretch / 2) {
        double sum = 0;
        for (std::size_t i = from; i < from + stretch; ++i)
            sum += samples[i] * samples[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(stretch)));
    }
    return loudest;
}

Level Measure(std::span<const float> samples) {
    Level level;
    double sum = 0;
    for (const float sample : samples) {
        level.peak = std::max<double>(level.peak, std::abs(sample));
        sum += sample * sample;
    }
    // No samples give 0 and avoid a division by zero.
    level.rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    return level;
}

/// Hz: where the sound's energy lies, from how much it changes from one sample to the next against its level.
double MeanFrequency(std::span<const float> samples) {
    double level = 0, change = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        level += samples[i] * samples[i];
        change += (samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
    }
    // For a pure tone, the step between samples has 2 * sin(pi * f / rate) times the level of the
    // tone, so half the ratio is a sine and its arcsine gives f. If change equals level, the ratio
    // is 0.5, the arcsine pi / 6 and the result 44100 / 6 = 7350 Hz. The cap at 1 keeps the
    // arcsine defined, and silence gives 0.
    const double ratio = level > 0 ? std::min(1.0, std::sqrt(change / level) / 2) : 0;
    return std::asin(ratio) * MixRate / Pi;
}

/// The largest step from one sample to the next, leaving out the loudest thousandth, which a click would be.
double TypicalLargestStep(std::span<const float> samples) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // With 10000 steps this is index 9989, which leaves the 10 largest above it; under 1000 steps
    // it is simply the largest. There must be at least two samples, which the caller's size check
    // ensures.
    const std::size_t at = steps.size() - 1 - steps.size() / 1000;
    // Puts only this one element in its sorted place, which is enough here and cheaper than a full
    // sort.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at), steps.end());
    return steps[at];
}

class GameSounds : public testing::Test {
protected:
    void SetUp() override { MountContent(); }

    // Also runs after a test that stopped at a failed assertion, so an open device does not carry
    // over into the next one.
    void TearDown() override { Audio::Close(); }

    /// Plays a copy of the template flat, at its own volume, and measures what the device mixes.
    static Level Hear(const AudioSource& original) {
        // Created inactive so that the flags below are set before the source is enabled. Otherwise
        // it could start by itself, or be placed in space and lose level with distance.
        const Ref<GameObject> copy = InstantiateInactive(Ref<GameObject>(original.GetGameObject()));
        const Ref<AudioSource> source = copy->GetComponent<AudioSource>();
        source->Positional = false;
        source->PlayOnEnable = false;
        copy->SetActive(true);
        source->Play();
        // One game frame for two channels: 2 * 735 = 1470 values, left and right in turn.
        std::vector<float> mixed(static_cast<std::size_t>(2) * FramesPerGameFrame);
        std::vector<float> heard;
        const double seconds = std::min<double>(HeardSeconds, source->Clip->GetLength());
        for (double elapsed = 0; elapsed < seconds; elapsed += TestFrameSeconds) {
            // Each pass advances the game by one frame and then draws the same length of sound,
            // which keeps the two in step.
            RunFrames(1);
            Audio::RenderLoopback(mixed);
            heard.insert(heard.end(), mixed.begin(), mixed.end());
        }
        Destroy(copy);
        RunFrames(2);
        // This block is drawn after the copy is gone and is not added to what was heard, so
        // leftovers of this sound stay out of the next measurement.
        Audio::RenderLoopback(mixed);
        Level level = Measure(heard);
        // The samples are interleaved, so a tenth of a second is 2 * 44100 / 10 = 8820 values.
        level.loudness = LoudestStretch(heard, 2 * MixRate / 10);
        return level;
    }
};

TEST_F(GameSounds, EveryCatalogueSoundIsThere) {
    const char* const names[] = {"Sounds/Weapons/PulseLaser",
                                 "Sounds/Weapons/BeamLaser",
                                 "Sounds/Weapons/Autocannon",
                                 "Sounds/Weapons/Railgun",
                                 "Sounds/Weapons/Flak",
                                 "Sounds/Weapons/MissileLaunch",
                                 "Sounds/Weapons/TorpedoLaunch",
                                 "Sounds/Weapons/MineDrop",
                                 "Sounds/Weapons/DecoyLaunch",
                                 "Sounds/Weapons/MiningLaser",
                                 "Sounds/Weapons/Tractor",
                                 "Sounds/Weapons/LaserCharge",
                                 "Sounds/Weapons/MissileLock",
                                 "Sounds/Hits/Hull",
                                 "Sounds/Hits/Shield",
                                 "Sounds/Hits/ShieldDown",
                                 "Sounds/Hits/ShieldUp",
                                 "Sounds/Hits/Asteroid",
                                 "Sounds/Explosions/Small",
                                 "Sounds/Explosions/Medium",
                                 "Sounds/Explosions/Large",
                                 "Sounds/Explosions/Station",
                                 "Sounds/Explosions/Missile",
                                 "Sounds/Ships/EngineSmall",
                                 "Sounds/Ships/EngineMedium",
                                 "Sounds/Ships/EngineLarge",
                                 "Sounds/Ships/CloakOn",
                                 "Sounds/Ships/CloakOff",
                                 "Sounds/Ships/Afterburn",
                                 "Sounds/Places/GateHum",
                                 "Sounds/Places/StationHum",
                                 "Sounds/Places/DockedHum",
                                 "Sounds/Places/Wormhole",
                                 "Sounds/Places/Dock",
                                 "Sounds/Places/Undock",
                                 "Sounds/Places/Collect",
                                 "Sounds/Ui/Click",
                                 "Sounds/Ui/Hover",
                                 "Sounds/Ui/Confirm",
                                 "Sounds/Ui/Back",
                                 "Sounds/Ui/Error",
                                 "Sounds/Ui/Message",
                                 "Sounds/Ui/Alarm",
                                 "Sounds/Ui/LevelUp",
                                 "Audio/AudioSources/Travel1",
                                 "Audio/AudioSources/Travel2",
                                 "Audio/AudioSources/Travel3",
                                 "Audio/AudioSources/Combat1",
                                 "Audio/AudioSources/Combat2",
                                 "Audio/AudioSources/Win",
                                 "Audio/AudioSources/Loss",
                                 "Audio/AudioSources/Menu"};
    for (const char* name : names)
        EXPECT_TRUE(Resources::Load<AudioSource>(name)) << name;
    // Each listed name loads, so an equal total means that the folders hold nothing unlisted. A
    // new sound has to be added to the names above.
    EXPECT_EQ(LoadSounds().size(), std::size(names)) << "and no others";
}

// The world's one-shots are played from the engine's pool, which only gets them back when they say they are over.
TEST_F(GameSounds, OneShotsOfTheWorldGoBackToTheirPoolAndHeldOnesStay) {
    for (const Sound& sound : LoadSounds()) {
        if (sound.source->Category != SoundCategory::Effects)
            continue;
        SCOPED_TRACE(sound.name);
        // Works both ways: a one-shot without the component fails, and so does a loop that has it.
        EXPECT_EQ(static_cast<bool>(sound.source->GetComponent<AutoRecycleAudioSource>()), !sound.source->Loop);
    }
}

TEST_F(GameSounds, AreNeitherSilentNorClippingNorShrill) {
    for (const Sound& sound : LoadSounds()) {
        SCOPED_TRACE(sound.name);
        ASSERT_TRUE(sound.source->Clip);
        // The making time is only recorded with the test results; no limit is set on it.
        const auto started = std::chrono::steady_clock::now();
        const std::span<const float> samples = sound.source->Clip->GetSamples();
        const double makingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        RecordProperty(sound.name, Format("{0}", makingSeconds));
        const Level made = Measure(samples);
        // The samples are taken before the source's volume applies, so peak and level are scaled
        // by it. The frequency below comes from a ratio, in which the volume would cancel out.
        EXPECT_LT(made.peak * sound.source->Volume, Clipping);
        EXPECT_GT(made.rms * sound.source->Volume, Audible);
        EXPECT_LT(MeanFrequency(samples), HarshFrequency);
    }
}

TEST_F(GameSounds, AreHeardThroughTheDeviceWithoutClipping) {
    if (!Audio::OpenLoopback(MixRate))
        GTEST_SKIP() << "the sound library cannot mix into memory";
    // Starting values that the first sound of each group replaces: 0 for a maximum and 1, full
    // scale, for a minimum.
    double loudestInterface = 0, quietestExplosion = 1;
    for (const Sound& sound : LoadSounds()) {
        SCOPED_TRACE(sound.name);
        // Makes the samples beforehand. Left to playback they are made beside the running frames,
        // and the first blocks heard could be silent.
        sound.source->Clip->GetSamples();
        const Level heard = Hear(*sound.source);
        EXPECT_LT(heard.peak, Clipping);
        EXPECT_GT(heard.rms, Audible);
        if (sound.source->Category == SoundCategory::Interface)
            loudestInterface = std::max(loudestInterface, heard.loudness);
        if (sound.folder == "Sounds/Explosions")
            quietestExplosion = std::min(quietestExplosion, heard.loudness);
    }
    // If the quietest explosion measures 0.2, each interface sound has to stay below 0.12.
    EXPECT_LT(loudestInterface, 0.6 * quietestExplosion) << "the interface stays quiet beside the battle";
}

TEST_F(GameSounds, TheLongestPieceIsMadeOffTheFrameThatPlaysIt) {
    Ref<AudioSource> longest;
    for (const Sound& sound : LoadSounds())
        if (!longest || sound.source->Clip->GetLength() > longest->Clip->GetLength())
            longest = sound.source;
    // The piece must be long enough for its making to stand out clearly against a single frame.
    ASSERT_GT(longest->Clip->GetLength(), 60);
    // Nothing here calls Play: the active copy is expected to start on its own within the next
    // frame.
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(longest->GetGameObject()));

    const auto started = std::chrono::steady_clock::now();
    RunFrames(1);
    const auto framed = std::chrono::steady_clock::now();
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->IsPlaying());
    // Returns once the whole piece is there, so the last time stamp covers all of the making.
    copy->GetComponent<AudioSource>()->Clip->GetSamples();
    const auto made = std::chrono::steady_clock::now();

    // If the piece takes one second in all, the frame may use less than 0.2 of it.
    EXPECT_LT(framed - started, (made - started) / 5) << "the frame goes on while the piece is made";
}

TEST_F(GameSounds, LoopsJoinThemselvesWithoutAClickOrADip) {
    int loops = 0;
    for (const Sound& sound : LoadSounds()) {
        if (!sound.source->Loop)
            continue;
        SCOPED_TRACE(sound.name);
        // Counted before music is passed over below, so the total includes looping music.
        ++loops;
        EXPECT_GT(sound.source->Clip->recipe.GetLoopLength(), 0) << "a loop's recipe says where it joins";
        const std::span<const float> samples = sound.source->Clip->GetSamples();
        ASSERT_GT(samples.size(), 4410u);
        // On repeating, the last sample is followed by the first, so that step is held to the
        // sound's own usual steps. With a typical largest step of 0.04, up to 0.06 passes.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5 * TypicalLargestStep(samples));
        // Music has a beat, whose level comes and goes; a held sound must not.
        if (sound.source->Category == SoundCategory::Music)
            continue;
        // A quarter of a second, 11025 samples, is compared at each end.
        const std::size_t edge = MixRate / 4;
        const double end = Measure(samples.last(edge)).rms;
        const double start = Measure(samples.first(edge)).rms;
        // The start may have between half and one and a half times the level of the end.
        EXPECT_NEAR(start / end, 1, 0.5) << "the level runs on across the join";
    }
    EXPECT_GE(loops, 11);
}

} // namespace
} // namespace gatewake
