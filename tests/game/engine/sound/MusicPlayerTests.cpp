/*
 * Runs SimpleMusicPlayer frame by frame on small tracks mounted as text, and checks how it orders,
 * loops, requeues and fades them. The fixture mounts the tracks before it makes the player; a test
 * then queues them by name, lets frames or seconds pass, and reads back the queue, the playing
 * track and its AudioSource. A queued track starts in a later frame, so tests run one before they
 * look at the source.
 */
#include "support/TestSupport.h"

#include "game/engine/sound/SimpleMusicPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"

namespace gatewake {
namespace {

/// A music player with a few tracks of known lengths among the music sources.
class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // Short ends well within the one-second waits below, while the 10-second tracks outlast
        // the fades, so a Long that stops was stopped by the player.
        mountTrack("Short", 0.3);
        mountTrack("Long", 10);
        mountTrack("Other", 10);
        player = GameObject::Create("Music")->AddComponent<SimpleMusicPlayer>();
    }

    void TearDown() override { Time::SetScale(1); }

    static void mountTrack(const std::string& name, double seconds) {
        Resources::MountText("Audio/AudioSources/" + name + ".yaml",
                             Format("name: {0}\nAudioSource:\n  PlayOnEnable: true\n  Positional: false\n"
                                    "  Clip: {{Voices: [{{Wave: Sine, Frequency: 220, Length: {1}}]}}\n",
                                    name, seconds));
    }

    std::string playingName() const {
        const auto& playing = player->GetPlayingTrack();
        return playing ? playing->track->TrackName : "";
    }

    // Call it only while a track plays: it has no empty case as playingName has.
    AudioSource& playingSource() const { return *player->GetPlayingTrack()->audioSource; }

    Ref<SimpleMusicPlayer> player;
};

TEST_F(MusicPlayerTest, PlaysTheQueueInOrderAndSkipsAMissingTemplate) {
    player->EnqueueTrack("Missing", TrackFinishMode::Discard, false);
    player->EnqueueTrack("Short", TrackFinishMode::Discard, false);
    // Set before anything plays, and still applied to the source that starts later.
    player->SetVolume(0.6f);

    // The missing template uses up this frame: it is dropped, nothing plays, and Short waits for
    // the next one.
    RunFrames(1);
    EXPECT_EQ(playingName(), "");
    ASSERT_EQ(player->GetQueuedTracks().size(), 1u);

    RunFrames(1);
    ASSERT_EQ(playingName(), "Short");
    AudioSource& source = playingSource();
    EXPECT_TRUE(source.GetGameObject().GetParent() == &player->GetGameObject());
    EXPECT_EQ(source.GetTransform().GetLocalPosition(), Vec3{});
    EXPECT_FLOAT_EQ(source.Volume, 0.6f);
    EXPECT_EQ(source.Category, SoundCategory::Music);
    EXPECT_TRUE(source.IsPlaying());

    // The Ref turns false when its object is destroyed, which makes the removal of the source
    // visible.
    const Ref<AudioSource> kept = &source;
    ASSERT_TRUE(RunUntil([&] { return !player->GetPlayingTrack(); }, 1));
    RunFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(player->GetQueuedTracks().empty());
}

TEST_F(MusicPlayerTest, ARequeuedTrackGoesBehindTracksQueuedMeanwhile) {
    player->EnqueueTrack("Short", TrackFinishMode::Requeue, false);
    RunFrames(1);
    player->EnqueueTrack("Long", TrackFinishMode::Discard, false);
    auto first = std::make_shared<JukeboxTrack>();
    first->TrackName = "Other";
    // Goes in ahead of Long, so the order is Other, Long, and then Short, which rejoins only when
    // it ends.
    player->InsertInQueue(first);

    ASSERT_TRUE(RunUntil([&] { return playingName() == "Other"; }, 1));
    const auto& queue = player->GetQueuedTracks();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->TrackName, "Long");
    EXPECT_EQ(queue[1]->TrackName, "Short");
}

TEST_F(MusicPlayerTest, ALoopingTrackStartsAgain) {
    player->EnqueueTrack("Short", TrackFinishMode::Discard, true);
    RunFrames(1);
    const Ref<AudioSource> source = &playingSource();
    // More than three lengths of the 0.3-second track; the same source must still be playing it.
    RunSeconds(1);
    ASSERT_EQ(playingName(), "Short");
    EXPECT_TRUE(player->GetPlayingTrack()->audioSource == source);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MusicPlayerTest, FadesInRealTimeWhilePausedAndThenStops) {
    player->EnqueueTrack("Long", TrackFinishMode::Discard, false);
    player->SetVolume(0.8f);
    RunFrames(1);
    // Game time now stands still, so a volume that keeps falling shows that the fade counts real
    // time.
    Time::SetScale(0);
    player->FadeOutIfPlaying();
    const Ref<AudioSource> source = &playingSource();

    // Half of the two-second fade: 0.8 * 0.5 = 0.4.
    RunSeconds(1);
    EXPECT_EQ(player->GetPlayingTrack()->State, SimpleMusicPlayer::PlayerState::FadingOut);
    EXPECT_NEAR(source->Volume, 0.4f, 0.02f);

    // Already fading: the fade keeps its start.
    player->FadeOutIfPlaying();
    // A restarted fade would be back near 0.8 here.
    RunFrames(1);
    EXPECT_LT(source->Volume, 0.4f);

    // A new volume holds at once and the next frame scales it down again.
    player->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(source->Volume, 0.2f);
    // Slightly over half the fade has passed, so just under half of 0.2 is left.
    RunFrames(1);
    EXPECT_LT(source->Volume, 0.1f);

    ASSERT_TRUE(RunUntil([&] { return !player->GetPlayingTrack(); }, 1.1));
    RunFrames(1);
    EXPECT_FALSE(source);
}

TEST_F(MusicPlayerTest, StartFadeOutRestartsTheFade) {
    player->EnqueueTrack("Long", TrackFinishMode::Discard, false);
    RunFrames(1);
    player->StartFadeOut();
    RunSeconds(1.5);
    // Unlike FadeOutIfPlaying, this begins again from full volume. The first fade would have ended
    // half a second later; the new one is halfway after a second, at 0.5.
    player->StartFadeOut();
    RunSeconds(1);
    ASSERT_TRUE(player->GetPlayingTrack());
    EXPECT_NEAR(playingSource().Volume, 0.5f, 0.02f);
}

TEST_F(MusicPlayerTest, ClearingEmptiesTheQueueAndFadesThePlayingTrack) {
    player->EnqueueTrack("Long", TrackFinishMode::Requeue, false);
    player->EnqueueTrack("Other", TrackFinishMode::Discard, false);
    RunFrames(1);
    // Only the waiting tracks go at once; Long plays on until its fade ends.
    player->ClearAllTracksWithFadeOut();
    EXPECT_TRUE(player->GetQueuedTracks().empty());
    ASSERT_TRUE(RunUntil([&] { return !player->GetPlayingTrack(); }, 2.2));
    // The requeued track comes back once its fade has stopped it.
    ASSERT_EQ(player->GetQueuedTracks().size(), 1u);
    EXPECT_EQ(player->GetQueuedTracks()[0]->TrackName, "Long");
}

} // namespace
} // namespace gatewake
