#include "game/engine/RunningWorld.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <chrono>
#include <thread>

// The music of the first flight on the game's own content: travel music at first, the fight's once it starts.

namespace gatewake {
namespace {

class WorldMusic : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        world->SetObjectiveState(ScenarioState::Playing);
        player = controller->MusicPlayer;
        ASSERT_TRUE(player);
        // The first flight's sectors have no scenes of their own yet; music is chosen only in a sector that has one.
        if (!engine->GetActiveSectorData())
            SpawnYaml("ActiveSectorData: {}");
    }

    /// The kind of the playing track, or none.
    template <class Kind>
    bool isPlaying() const {
        const auto& playing = player->GetPlayingTrack();
        return playing && dynamic_cast<const Kind*>(playing->track.get());
    }

    Ref<SimpleMusicPlayer> player;
};

TEST_F(WorldMusic, TravelMusicGivesWayToTheFightsWhichIsMadeDuringTheFade) {
    ASSERT_TRUE(RunUntil([&] { return isPlaying<JukeboxTrack>(); }, 2));
    EXPECT_THAT(player->GetPlayingTrack()->track->TrackName, testing::StartsWith("Travel"));

    engine->NotifyPlayerInCombat();
    RunFrames(1);
    ASSERT_EQ(player->GetPlayingTrack()->State, SimpleMusicPlayer::PlayerState::FadingOut);
    // Frames here pass faster than the clock on the wall, so the worker is given real time, as the fade would give
    // it; a loaded machine may need more of it than the fade's two seconds.
    for (const std::string& name : engine->CombatAudioSourceNames) {
        const Ref<AudioSource> source = EngineWQD::LoadMusicAudioSource(name);
        ASSERT_TRUE(source) << name;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!source->Clip->IsReady() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(source->Clip->IsReady()) << name;
    }

    ASSERT_TRUE(RunUntil([&] { return isPlaying<CombatTrack>(); }, player->FadeOutDuration + 1));
    const Ref<AudioSource> combat = player->GetPlayingTrack()->audioSource;
    EXPECT_TRUE(combat->Loop) << "the fight's music lasts as long as the fight";
    EXPECT_TRUE(combat->IsPlaying());
}

} // namespace
} // namespace gatewake
