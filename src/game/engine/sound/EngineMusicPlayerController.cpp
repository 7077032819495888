#include "game/engine/sound/EngineMusicPlayerController.h"

#include "game/combat/active/ActiveSectorData.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "game/engine/world/WorldBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace gatewake {

GATEWAKE_COMPONENT(EngineMusicPlayerController);

namespace {

// The engine and the game controller are reached through plain pointers: their accessors are inline, and following a
// reference would need type information that only their sources give.

bool IsIdle(const SimpleMusicPlayer& player) {
    return !player.GetPlayingTrack() && player.GetQueuedTracks().empty();
}

/// The playing track, when it is of that kind. Each kind is final, so its exact type tells it without the search of a
/// cast, which this would otherwise make every frame.
template <class Kind>
const Kind* PlayingTrackAs(const SimpleMusicPlayer& player) {
    static_assert(std::is_final_v<Kind>);
    const auto& playing = player.GetPlayingTrack();
    const Track* track = playing ? playing->track.get() : nullptr;
    return track && typeid(*track) == typeid(Kind) ? static_cast<const Kind*>(track) : nullptr;
}

/// Queues the track alone, to be played once and dropped.
template <class Kind>
void QueueOnly(SimpleMusicPlayer& player, const std::string& trackName) {
    auto track = std::make_shared<Kind>();
    track->TrackName = trackName;
    track->FinishMode = TrackFinishMode::Discard;
    track->Loop = false;
    // Nothing plays here, so this only empties the queue.
    player.ClearAllTracksWithFadeOut();
    player.EnqueueTrack(std::move(track));
}

/// Starts making the samples of every combat piece, so that whichever follows the fade plays from its first beat.
/// Only the fade's start asks: making a piece is on a worker, but asking again would compose it anew each frame.
void PrepareCombatMusic() {
    for (const std::string& name : EngineWQD::GetInstance().Get()->CombatAudioSourceNames)
        if (const Ref<AudioSource> source = EngineWQD::LoadMusicAudioSource(name); source && source->Clip)
            source->Clip->Prepare();
}

bool IsChoosingMusic(const WorldBase& world) {
    const ScenarioState state = world.GetObjectiveState();
    return state == ScenarioState::Intro || state == ScenarioState::Playing;
}

} // namespace

void EngineMusicPlayerController::Update() {
    const EngineWQD* engine = EngineWQD::GetInstance().Get();
    if (!EngineWQD::LoadedAndReady || !engine)
        return;
    const WorldBase* world = engine->world.Get();
    const ActiveSectorData* sectorData = engine->GetActiveSectorData().Get();
    if (!world || !IsChoosingMusic(*world) || !engine->GetActiveSector() || !sectorData)
        return;
    const GameController* controller = GameController::GetInstance().Get();
    SimpleMusicPlayer* player = controller ? controller->MusicPlayer.Get() : nullptr;
    if (!player)
        return;

    if (engine->PlayerInCombat()) {
        updateCombatMusic(*player);
        return;
    }
    if (!world->UseScenarioMusic)
        return;
    if (!sectorData->BackgroundMusicResourceName.empty())
        updateSectorMusic(*player, sectorData->BackgroundMusicResourceName);
    else
        updateJukeboxMusic(*player);
}

void EngineMusicPlayerController::updateCombatMusic(SimpleMusicPlayer& player) {
    if (IsIdle(player)) {
        const std::vector<std::string>& names = EngineWQD::GetInstance().Get()->CombatAudioSourceNames;
        if (names.empty())
            return;
        QueueOnly<CombatTrack>(player, names[Random::Cosmetic().Range(0, static_cast<int>(names.size()))]);
        return;
    }
    if (PlayingTrackAs<CombatTrack>(player))
        return;
    const auto& playing = player.GetPlayingTrack();
    if (playing && playing->State == SimpleMusicPlayer::PlayerState::Playing)
        PrepareCombatMusic();
    player.FadeOutIfPlaying();
}

void EngineMusicPlayerController::updateSectorMusic(SimpleMusicPlayer& player, const std::string& trackName) {
    if (IsIdle(player)) {
        countPlay(trackName);
        QueueOnly<SectorTrack>(player, trackName);
        return;
    }
    const SectorTrack* playing = PlayingTrackAs<SectorTrack>(player);
    if (!playing || playing->TrackName != trackName)
        player.FadeOutIfPlaying();
}

void EngineMusicPlayerController::updateJukeboxMusic(SimpleMusicPlayer& player) {
    if (IsIdle(player)) {
        const std::optional<std::string> trackName = chooseJukeboxTrack();
        if (!trackName)
            return;
        countPlay(*trackName);
        QueueOnly<JukeboxTrack>(player, *trackName);
        return;
    }
    if (!PlayingTrackAs<JukeboxTrack>(player))
        player.FadeOutIfPlaying();
}

std::optional<std::string> EngineMusicPlayerController::chooseJukeboxTrack() const {
    const std::vector<std::string>& names = EngineWQD::GetInstance().Get()->JukeboxAudioSourceNames;
    if (names.empty())
        return std::nullopt;
    const auto countOf = [this](const std::string& name) {
        const int* count = trackPlayCounts.Find(name);
        return count ? *count : 0;
    };
    int leastCount = std::numeric_limits<int>::max();
    for (const std::string& name : names)
        leastCount = std::min(leastCount, countOf(name));
    // A name listed twice stays twice as likely among its equals.
    std::vector<const std::string*> leastPlayed;
    for (const std::string& name : names)
        if (countOf(name) == leastCount)
            leastPlayed.push_back(&name);
    return *leastPlayed[Random::Cosmetic().Range(0, static_cast<int>(leastPlayed.size()))];
}

void EngineMusicPlayerController::countPlay(const std::string& trackName) {
    ++trackPlayCounts[trackName];
}

} // namespace gatewake
