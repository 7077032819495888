/*
 * Runs sources on game time alone and asks IsPlaying at chosen moments, so no sound is measured.
 * The tests cover when a sound ends under pitch, looping, pauses and fades, how a source follows
 * the state of its object, and which content is refused. End times are checked from both sides:
 * still playing two frames before, over two frames after.
 */
#include "AudioTestSupport.h"

#include "platform/audio/BakedSound.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

// Without a device: sounds must still start and end on the game's clocks.

namespace gatewake {
namespace {

constexpr double Frame = TestFrameSeconds;

struct TimingCase {
    const char* name;
    float pitch;
    bool loop;
    SoundCategory category;
    float timeScale;
    /// Seconds; 0 for a sound that must still be playing long after the clip's length.
    double endsAfter;
};

TEST(AudioSource, EndsOnTimeWithoutADevice) {
    // The clip lasts 0.5 s and pitch divides that: 0.5 / 2 = 0.25 s and 0.5 / 0.5 = 1 s. Game time
    // at four times the speed does not shorten a sound. A scale of 0 holds an effect for as long
    // as it lasts, while music and interface sounds run on.
    const TimingCase cases[] = {
        {"plain", 1, false, SoundCategory::Effects, 1, 0.5},
        {"higher pitch", 2, false, SoundCategory::Effects, 1, 0.25},
        {"lower pitch", 0.5f, false, SoundCategory::Effects, 1, 1},
        {"fast game time", 1, false, SoundCategory::Effects, 4, 0.5},
        {"loop", 1, true, SoundCategory::Effects, 1, 0},
        {"effect in a pause", 1, false, SoundCategory::Effects, 0, 0},
        {"music in a pause", 1, false, SoundCategory::Music, 0, 0.5},
        {"interface in a pause", 1, false, SoundCategory::Interface, 0, 0.5},
    };
    const Ref<AudioClip> clip = MakeTone(0.5f);
    for (const TimingCase& timing : cases) {
        SCOPED_TRACE(timing.name);
        Time::SetScale(timing.timeScale);
        RunFrames(1);
        const Ref<AudioSource> source = MakeSource(clip, timing.category);
        source->Pitch = timing.pitch;
        source->Loop = timing.loop;
        source->Play();
        if (timing.endsAfter == 0) {
            // Six times the length of the clip, so a sound that ended late would be caught as
            // well.
            RunSeconds(3);
            EXPECT_TRUE(source->IsPlaying());
        } else {
            // Stops two frames short of the end; the four frames run below then finish two frames
            // past it.
            RunSeconds(timing.endsAfter - 2 * Frame);
            EXPECT_TRUE(source->IsPlaying());
            RunSeconds(4 * Frame);
            EXPECT_FALSE(source->IsPlaying());
        }
        Destroy(&source->GetGameObject());
    }
}

TEST(AudioSource, MakesNoSamplesWithoutADeviceUntilTheyAreAskedFor) {
    const Ref<AudioClip> clip = MakeTone(0.5f);
    const Ref<AudioSource> source = MakeSource(clip, SoundCategory::Effects);
    source->Play();
    RunSeconds(0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(clip->GetBaked()->isStandIn);

    EXPECT_FALSE(clip->GetSamples().empty());
    EXPECT_FALSE(clip->GetBaked()->isStandIn);
}

TEST(AudioSource, FadeOutEndsAfterItsSecondsOfPlayingTime) {
    const Ref<AudioSource> source = MakeSource(MakeTone(0.2f));
    // The clip is shorter than the fade, so it has to loop for the fade to be what ends it.
    source->Loop = true;
    source->Play();
    RunFrames(1);

    source->FadeOut(0.5f);
    RunSeconds(0.2);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying()) << "an effect's fade waits out a pause";
    Time::SetScale(1);
    // 0.2 s before the pause and 0.3 s after it make up the 0.5 s of the fade; the 2 s of pause do
    // not count.
    RunSeconds(0.3 - 2 * Frame);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(4 * Frame);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, PlaysOnEnableAndStopsWithItsObject) {
    const Ref<GameObject> beacon = SpawnYaml(R"(
name: Beacon
AudioSource:
  PlayOnEnable: true
  Loop: true
  Clip: {Voices: [{Wave: Triangle, Frequency: 330, Length: 0.2}]}
)");
    const Ref<AudioSource> source = beacon->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());

    beacon->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "a source that is switched off stays silent";
    // PlayOnEnable takes effect each time the object is switched on, not just when it is first
    // made.
    beacon->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());

    Destroy(beacon);
    RunFrames(2);
    // The reference is still in scope yet tests false: holding one does not keep a destroyed
    // component alive.
    EXPECT_FALSE(source);
}

TEST(AudioSource, OneShotsPlayOverTheClipAndStopWithIt) {
    const Ref<AudioSource> source = MakeSource(MakeTone(0.2f), SoundCategory::Interface);
    const Ref<AudioClip> click = MakeTone(1);

    source->PlayOneShot(*click);
    source->Play();
    RunSeconds(0.5);
    EXPECT_TRUE(source->IsPlaying()) << "the clip is over, the one-shot is not";
    // Starts the clip again beside the one-shot, so that both are sounding and Stop has to end the
    // two together.
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, ContentOutOfRangeIsAnError) {
    // The distances are wrong as a pair, the minimum lying above the maximum. The last two cases
    // sit in a nested clip, so errors there must come through as well.
    for (const char* fields : {"{Volume: 2}", "{Pitch: 0}", "{MinDistance: 50, MaxDistance: 20}",
                               "{Clip: {Voices: [{Frequency: 0}]}}", "{Clip: {Voices: [{Length: 400}]}}"}) {
        SCOPED_TRACE(fields);
        EXPECT_THROW(LoadYaml(std::string("AudioSource: ") + fields), ContentError);
    }
}

} // namespace
} // namespace gatewake
