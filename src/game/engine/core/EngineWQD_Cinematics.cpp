#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "game/engine/sound/TrackFinishMode.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

void EngineWQD::SetIntroCinematicPlayer(Ref<IntroCinematic> player) {
    if (player == introCinematicPlayer)
        return;
    if (introCinematicPlayer)
        introCinematicPlayer->Finished.Unsubscribe(*this, &EngineWQD::onIntroCinematicFinished);
    introCinematicPlayer = player;
    if (introCinematicPlayer)
        introCinematicPlayer->Finished.Subscribe(*this, &EngineWQD::onIntroCinematicFinished);
}

void EngineWQD::StartCinematic() {
    if (!activeSector)
        Log::Warning("Engine changing to Cinematic state but does not have an ActiveScene");
    hideHud();
    if (!introCinematicPlayer)
        return;
    introCinematicPlayer->Play();
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<ScreenNavigator> navigator = ui->GetScreenNavigator())
            navigator->NavigateToRootScreen(introCinematicPlayer.Get());
}

void EngineWQD::StartCinematicOnPlayerUnit() {
    if (const Ref<Unit> unit = GetPlayerUnit())
        CameraStartSpectateUnit(unit.Get(), false, false, true);
    else
        Log::Warning("Engine changed to Cinematic state but there is no target unit");
    StartCinematic();
}

void EngineWQD::StartCinematicOnUnit() {
    StartCinematicOnPlayerUnit();
    enqueueOpeningTexts();
    CreateIntroFader();
}

void EngineWQD::enqueueOpeningTexts() {
    if (!introCinematicPlayer)
        return;
    introCinematicPlayer->ClearMsgQueue();
    introCinematicPlayer->EnqueueSceneName();
    introCinematicPlayer->EnqueueShipClass(true);
    introCinematicPlayer->EnqueuePlayerUnitName(true);
}

void EngineWQD::StartCustomMessageCinematic(std::string message, float duration) {
    StartCustomMessageCinematicWithMsgs({std::move(message)}, duration);
}

void EngineWQD::StartCustomMessageCinematicWithMsgs(const std::vector<std::string>& messages, float duration) {
    StartCinematicOnPlayerUnit();
    if (introCinematicPlayer) {
        introCinematicPlayer->ClearMsgQueue();
        for (const std::string& message : messages)
            introCinematicPlayer->EnqueueMessage(message, duration);
    }
    CreateIntroFader();
}

void EngineWQD::CreateIntroFader() {
    if (IntroFaderPrefab)
        Instantiate(IntroFaderPrefab);
}

void EngineWQD::onIntroCinematicFinished(IntroCinematic&) {
    OnIntroCinematicFinished();
}

void EngineWQD::OnIntroCinematicFinished() {
    if (!world)
        return;
    if (world->GetObjectiveState() == ScenarioState::Intro)
        world->SetObjectiveState(ScenarioState::Playing);
    // In mid-jump the sector left behind must stay retired: the exit from the wormhole sets the screens.
    if (IsShowingJumpGateAnimation())
        return;
    const ScenarioState state = world->GetObjectiveState();
    if (state == ScenarioState::Intro || state == ScenarioState::Playing)
        SetUIFromPlayerStatus();
}

void EngineWQD::PlayWinAudio() {
    playEndMusic(WinAudioSourceNames);
}

void EngineWQD::PlayLoseAudio() {
    playEndMusic(LoseAudioSourceNames);
}

void EngineWQD::playEndMusic(const std::vector<std::string>& trackNames) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->MusicPlayer || trackNames.empty())
        return;
    const std::string trackName = CollectionExtensions::GetRandom(trackNames);
    if (trackName.empty())
        return;
    SimpleMusicPlayer& player = *controller->MusicPlayer;
    player.ClearAllTracksWithFadeOut();
    player.EnqueueTrack(trackName, TrackFinishMode::Discard, false);
}

} // namespace gatewake
