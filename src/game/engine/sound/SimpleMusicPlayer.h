#pragma once

#include "game/engine/sound/TrackFinishMode.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gatewake {

class AudioSource;

/// A piece of music to play: the name of an audio-source template among the music sources. The subclasses add
/// nothing and are final; they tell what kind of music is playing.
struct Track {
    virtual ~Track() = default;

    std::string TrackName;
    TrackFinishMode FinishMode = TrackFinishMode::Discard;
    bool Loop = false;
};

/// Music for combat.
struct CombatTrack final : Track {};

/// The active sector's own music.
struct SectorTrack final : Track {};

/// Music chosen when nothing more fitting plays.
struct JukeboxTrack final : Track {};

/// Plays the game's music, one track at a time from a queue, and fades tracks out in real time. It belongs to the game
/// controller, so the queue and the playing track carry over from scene to scene.
class SimpleMusicPlayer : public Component {
public:
    enum class PlayerState : int {
        Playing = 0,
        FadingOut = 1,
    };

    struct PlayingTrack {
        /// Made from the track's template as a child of the player.
        Ref<AudioSource> audioSource;
        std::shared_ptr<Track> track;
        PlayerState State = PlayerState::Playing;
    };

    /// Real seconds.
    float FadeOutDuration = 2;

    void Describe(Fields& fields) override;

    const std::vector<std::shared_ptr<Track>>& GetQueuedTracks() const { return queuedTracks; }
    const std::optional<PlayingTrack>& GetPlayingTrack() const { return playingTrack; }

    float GetVolume() const { return maxVolume; }
    /// Applies at once to the playing track, even while it fades.
    void SetVolume(float volume);

    void EnqueueTrack(std::shared_ptr<Track> track);
    void EnqueueTrack(std::string audioSourceResourceName, TrackFinishMode finishMode, bool loop);
    /// At the front of the queue.
    void InsertInQueue(std::shared_ptr<Track> track);

    /// Starts the fade again even when one is running.
    void StartFadeOut();
    /// Only when a track plays and does not fade yet.
    void FadeOutIfPlaying();
    void ClearAllTracksWithFadeOut();

    /// Destroys the track's audio source and requeues the track when its finish mode says so.
    void StopPlayingTrack();
    void DestroyCurrentTrackAudioSource();
    void SetTrackVolumeToMax();

private:
    void Update() override;

    void startNextTrack();
    void updateFadeOut();
    void updatePlaying();

    std::vector<std::shared_ptr<Track>> queuedTracks;
    std::optional<PlayingTrack> playingTrack;
    float maxVolume = 1;
    /// Real time.
    double fadeOutStartTime = 0;
};

} // namespace gatewake
