/*
 * Measures how loud sources are in each stereo channel while the game runs frame by frame. The
 * fixture opens the loopback before a test and closes it afterwards, and Hear advances the game
 * and the mixer in step. The tests change a source, the listener or the time scale between calls
 * to Hear and compare the levels. Many calls throw their result away: they only let time pass, so
 * that a change has settled before the next measurement.
 */
#include "AudioTestSupport.h"

#include "platform/audio/Audio.h"
#include "platform/audio/OneShots.h"
#include "platform/core/Time.h"

#include <cmath>

// What the device really plays, heard through a loopback device that mixes a frame's worth of sound per frame.

namespace gatewake {
namespace {

constexpr int MixRate = 44100;
// 735 / 44100 is 1/60 of a second, which has to equal one game frame. If either constant changes
// alone, the sound runs ahead of the game clock or falls behind it.
constexpr int FramesPerGameFrame = 735;
/// A level that only a playing sound reaches; silence is exactly 0.
constexpr double Audible = 0.01;

// Level takes the louder channel, so a sound that stands wholly to one side still counts as heard.
struct Heard {
    double left = 0;
    double right = 0;

    double Level() const { return std::max(left, right); }
};

class AudioLoopback : public testing::Test {
protected:
    void SetUp() override {
        if (!Audio::OpenLoopback(MixRate))
            GTEST_SKIP() << "the sound library cannot mix into memory";
    }

    // Runs after a skipped SetUp too, so Close is also called when the loopback could not be
    // opened.
    void TearDown() override { Audio::Close(); }

    /// Runs the game for that many seconds and gives the level of what was mixed meanwhile.
    static Heard Hear(double seconds) {
        // Left and right samples alternate, so one frame needs 2 * 735 = 1470 values.
        std::vector<float> mixed(static_cast<std::size_t>(2) * FramesPerGameFrame);
        double left = 0, right = 0;
        int frames = 0;
        // The small margin stops rounding in the sum from adding a frame: 0.1 s is six frames, not
        // seven.
        for (double elapsed = 0; elapsed < seconds - 1e-9; elapsed += TestFrameSeconds) {
            // The game moves first, so the mix that follows already contains what this frame
            // changed.
            RunFrames(1);
            Audio::RenderLoopback(mixed);
            for (std::size_t i = 0; i < static_cast<std::size_t>(FramesPerGameFrame); ++i) {
                left += mixed[2 * i] * mixed[2 * i];
                right += mixed[2 * i + 1] * mixed[2 * i + 1];
            }
            frames += FramesPerGameFrame;
        }
        // Root mean square for each channel. The time asked for must be above 0, or this divides
        // by zero frames.
        return {std::sqrt(left / frames), std::sqrt(right / frames)};
    }

    /// A source whose samples are made before it is played, so that the device plays it at once.
    static Ref<AudioSource> MakeReadySource(float seconds, SoundCategory category = SoundCategory::Effects) {
        const Ref<AudioClip> clip = MakeTone(seconds);
        clip->GetSamples();
        return MakeSource(clip, category);
    }
};

TEST_F(AudioLoopback, APlayingSourceIsHeardUntilItStops) {
    const Ref<AudioSource> source = MakeReadySource(1);
    EXPECT_EQ(Hear(0.1).Level(), 0);

    source->Play();
    EXPECT_GT(Hear(0.2).Level(), Audible);
    source->Stop();
    // Skips the moment right after the stop, since the next check wants exact silence.
    Hear(0.05);
    EXPECT_EQ(Hear(0.1).Level(), 0);
}

TEST_F(AudioLoopback, ALoopGoesOnAndAClipEnds) {
    const Ref<AudioSource> looped = MakeReadySource(0.2f);
    looped->Loop = true;
    looped->Play();
    // By now the 0.2 s clip has been through more than two turns, so what is heard next can only
    // come from looping.
    Hear(0.5);
    EXPECT_GT(Hear(0.3).Level(), Audible);

    looped->Stop();
    const Ref<AudioSource> once = MakeReadySource(0.2f);
    once->Play();
    Hear(0.3);
    EXPECT_EQ(Hear(0.3).Level(), 0);
}

TEST_F(AudioLoopback, AFadeGrowsQuieterAndEndsInSilence) {
    const Ref<AudioSource> source = MakeReadySource(0.25f, SoundCategory::Music);
    // The clip lasts 0.25 s and the fade 0.5 s, so without the loop the clip's own end would
    // silence the source before the fade did.
    source->Loop = true;
    source->Play();
    const double full = Hear(0.25).Level();

    source->FadeOut(0.5f);
    const double early = Hear(0.1).Level();
    // The fade is sampled from 0 to 0.1 s and from 0.3 to 0.4 s. Falling in a straight line, it
    // would average about 0.9 and 0.3 of full level there, which leaves room for the factor of 2
    // below. The last wait reaches 0.55 s, just past the end.
    Hear(0.2);
    const double late = Hear(0.1).Level();
    Hear(0.15);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_GT(full, early);
    EXPECT_GT(early, 2 * late);
    EXPECT_GT(late, 0);
    EXPECT_EQ(Hear(0.1).Level(), 0);
}

TEST_F(AudioLoopback, APausePausesEffectsButNotMusicOrTheInterface) {
    const struct {
        SoundCategory category;
        bool isHeardInAPause;
    } cases[] = {{SoundCategory::Effects, false}, {SoundCategory::Music, true}, {SoundCategory::Interface, true}};
    for (const auto& pause : cases) {
        SCOPED_TRACE(EnumName(pause.category));
        // The 0.6 s length decides both checks. Music is heard from 0.3 s to its end at 0.6 s and
        // is over when the pause ends at 0.8 s. An effect stands still at 0.2 s, so 0.4 s of it
        // remains to be heard afterwards.
        const Ref<AudioSource> source = MakeReadySource(0.6f, pause.category);
        source->Play();
        Hear(0.2);
        Time::SetScale(0);
        Hear(0.1);
        EXPECT_EQ(Hear(0.5).Level() > Audible, pause.isHeardInAPause);
        Time::SetScale(1);
        EXPECT_EQ(Hear(0.2).Level() > Audible, !pause.isHeardInAPause) << "an effect takes up where it stopped";
        source->Stop();
        Hear(0.1);
    }
}

TEST_F(AudioLoopback, APositionalSoundStandsWhereItIsSeenFromTheListener) {
    // Far from the origin, so that panning or distance worked out from world positions instead of
    // relative to the listener would show up.
    const Vec3 farOut(48000, 0, 16000);
    const Ref<AudioListener> listener = MakeListener(farOut);
    const Ref<AudioSource> source = MakeReadySource(2);
    source->Positional = true;
    source->GetTransform().SetPosition(farOut + Vec3(30, 0, 0));
    source->Play();

    const Heard onTheRight = Hear(0.2);
    EXPECT_GT(onTheRight.right, 2 * onTheRight.left);
    // Half a turn about the vertical axis brings the source from the right to the left without
    // moving it.
    listener->GetTransform().SetRotation(Quat::Euler(0, 180, 0));
    const Heard turnedAway = Hear(0.2);
    EXPECT_GT(turnedAway.left, 2 * turnedAway.right);

    source->GetTransform().SetPosition(farOut + Vec3(0, 0, 200));
    const double farther = Hear(0.2).Level();
    EXPECT_LT(farther, onTheRight.Level() / 2);
    EXPECT_GT(farther, 0);
    source->GetTransform().SetPosition(farOut + Vec3(0, 0, 600));
    Hear(0.05);
    EXPECT_EQ(Hear(0.1).Level(), 0) << "beyond the maximum distance";
}

TEST_F(AudioLoopback, ListenerVolumesScaleWhatIsHeard) {
    const Ref<AudioSource> music = MakeReadySource(2, SoundCategory::Music);
    music->Play();
    // Later levels are divided by this one, which cancels the loudness of the tone itself and
    // leaves the volumes: 0.5, then 0.5 * 0.5 = 0.25.
    const double full = Hear(0.2).Level();

    AudioListener::SetMusicVolume(0.5f);
    EXPECT_NEAR(Hear(0.2).Level() / full, 0.5, 0.05);
    AudioListener::SetMasterVolume(0.5f);
    EXPECT_NEAR(Hear(0.2).Level() / full, 0.25, 0.05);
    AudioListener::SetMasterVolume(0);
    Hear(0.05);
    EXPECT_EQ(Hear(0.1).Level(), 0);
    // Volume 0 silences the sound but does not end it.
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioLoopback, ASoundStillBeingMadeStartsWhereItsClockHasGot) {
    // Long enough to be still in the making after the first second; silent from 0.5 s to 1.5 s.
    const Ref<AudioClip> clip = MakeTone(0.5f);
    SoundVoice later = clip->recipe.Voices[0];
    later.Start = 1.5f;
    later.Length = 20;
    clip->recipe.Voices.push_back(later);
    // Made with MakeSource and not MakeReadySource, because the samples must not exist yet when
    // Play is called.
    const Ref<AudioSource> source = MakeSource(clip, SoundCategory::Music);

    source->Play();
    Hear(1);
    // Waits for the samples with the clock at 1 s. The next window, 1.0 to 1.4 s, lies in the gap,
    // whereas a sound begun from its start would be heard there. The last window, 1.6 to 1.9 s,
    // lies inside the second voice.
    clip->GetSamples();
    EXPECT_EQ(Hear(0.4).Level(), 0);
    Hear(0.2);
    EXPECT_GT(Hear(0.3).Level(), Audible);
}

} // namespace
} // namespace gatewake
