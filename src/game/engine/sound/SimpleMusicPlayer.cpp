/*
 * Runs a queue of music tracks through a single playing slot. Each frame the update fills an empty
 * slot from the front of the queue, watches a playing source for its end, or lowers its volume
 * along a fade. Queueing a track does not start it; that waits for a frame that finds the slot
 * empty. Fades are measured in real time from one shared start time, and the fade's end stops the
 * track, which empties the slot again for the next one.
 */
#include "game/engine/sound/SimpleMusicPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SimpleMusicPlayer);

namespace {

/// Where the music's audio-source templates live; a track names one of them.
constexpr std::string_view MusicSourceFolder = "Audio/AudioSources/";

} // namespace

void SimpleMusicPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("FadeOutDuration", FadeOutDuration);
}

void SimpleMusicPlayer::SetVolume(float volume) {
    maxVolume = volume;
    SetTrackVolumeToMax();
}

void SimpleMusicPlayer::EnqueueTrack(std::shared_ptr<Track> track) {
    queuedTracks.push_back(std::move(track));
}

void SimpleMusicPlayer::EnqueueTrack(std::string audioSourceResourceName, TrackFinishMode finishMode, bool loop) {
    auto track = std::make_shared<Track>();
    track->TrackName = std::move(audioSourceResourceName);
    track->FinishMode = finishMode;
    track->Loop = loop;
    EnqueueTrack(std::move(track));
}

// Tracks put in one after the other come out in reverse: after inserting A and then B, B plays
// first.
void SimpleMusicPlayer::InsertInQueue(std::shared_ptr<Track> track) {
    queuedTracks.insert(queuedTracks.begin(), std::move(track));
}

// The fade's volume is worked out from this start time alone, so a second call during a fade
// begins again from full volume.
void SimpleMusicPlayer::StartFadeOut() {
    if (!playingTrack)
        return;
    playingTrack->State = PlayerState::FadingOut;
    fadeOutStartTime = Time::RealNow();
}

void SimpleMusicPlayer::FadeOutIfPlaying() {
    if (playingTrack && playingTrack->State == PlayerState::Playing)
        StartFadeOut();
}

void SimpleMusicPlayer::ClearAllTracksWithFadeOut() {
    queuedTracks.clear();
    FadeOutIfPlaying();
}

// The slot is emptied last, because both steps before it still read the source and the track from
// it.
void SimpleMusicPlayer::StopPlayingTrack() {
    if (!playingTrack)
        return;
    DestroyCurrentTrackAudioSource();
    if (playingTrack->track->FinishMode == TrackFinishMode::Requeue)
        EnqueueTrack(playingTrack->track);
    playingTrack.reset();
}

void SimpleMusicPlayer::DestroyCurrentTrackAudioSource() {
    if (!playingTrack)
        return;
    // The whole copied object goes, not just its audio source, since `startNextTrack` made one
    // object for each track.
    if (AudioSource* source = playingTrack->audioSource.Get())
        Destroy(Ref<GameObject>(source->GetGameObject()));
}

void SimpleMusicPlayer::SetTrackVolumeToMax() {
    if (!playingTrack)
        return;
    if (AudioSource* source = playingTrack->audioSource.Get())
        source->Volume = maxVolume;
}

void SimpleMusicPlayer::Update() {
    if (!playingTrack) {
        startNextTrack();
        return;
    }
    if (playingTrack->State == PlayerState::FadingOut)
        updateFadeOut();
    else
        updatePlaying();
}

void SimpleMusicPlayer::startNextTrack() {
    if (queuedTracks.empty())
        return;
    // The track leaves the queue before its template is loaded, so a name that cannot be loaded is
    // dropped with one warning and the next frame moves on to the following track.
    std::shared_ptr<Track> track = queuedTracks.front();
    queuedTracks.erase(queuedTracks.begin());

    const Ref<AudioSource> prefab = Resources::Load<AudioSource>(std::string(MusicSourceFolder) + track->TrackName);
    if (!prefab) {
        Log::Warning("MusicPlayer could not load up audiosource from prefab: {0}", track->TrackName);
        return;
    }
    // Made switched off, so that the music's settings hold before the template starts it playing.
    const Ref<GameObject> copy = InstantiateInactive(Ref<GameObject>(prefab->GetGameObject()), GetGameObject());
    copy->GetTransform().SetLocalPosition(Vec3{});
    const Ref<AudioSource> source = copy->GetComponent<AudioSource>();
    // Music goes on while the game is paused.
    source->Category = SoundCategory::Music;
    source->Volume = maxVolume;
    copy->SetActive(true);
    playingTrack = PlayingTrack{source, std::move(track), PlayerState::Playing};
    SetTrackVolumeToMax();
}

void SimpleMusicPlayer::updateFadeOut() {
    if (!playingTrack)
        return;
    const double elapsed = Time::RealNow() - fadeOutStartTime;
    if (elapsed > FadeOutDuration) {
        StopPlayingTrack();
        return;
    }
    AudioSource* source = playingTrack->audioSource.Get();
    if (!source)
        return;
    // With a duration of 2 and a maximum volume of 0.8, half a second gives a progress of 0.25 and
    // a volume of 0.6. The test for zero avoids a division by zero in the frame where the fade
    // starts.
    const float progress =
        FadeOutDuration > 0 ? std::clamp(static_cast<float>(elapsed) / FadeOutDuration, 0.0f, 1.0f) : 1;
    source->Volume = (1 - progress) * maxVolume;
}

void SimpleMusicPlayer::updatePlaying() {
    if (!playingTrack)
        return;
    AudioSource* source = playingTrack->audioSource.Get();
    // The source was destroyed from elsewhere: the slot is freed without requeueing the track.
    if (!source) {
        playingTrack.reset();
        return;
    }
    if (source->IsPlaying())
        return;
    if (playingTrack->track->Loop) {
        // A looping track keeps its source and its slot, so the queue waits until something fades
        // or stops it.
        source->Play();
        return;
    }
    StopPlayingTrack();
}

} // namespace gatewake
