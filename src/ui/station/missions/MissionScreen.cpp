/*
 * Shows one mission and carries the player's actions to it. The navigator extension opens the
 * screen and hands it the mission. After that, refresh writes the mission's state into the
 * widgets, and update repeats this when the mission's state time moves on or the mission
 * disappears. The click and toggle handlers test the same rules that refresh uses to enable the
 * widgets, then act on the mission or the local player. The widgets are optional fields, so code
 * that dereferences one checks it first.
 */
#include "ui/station/missions/MissionScreen.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionStage.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/missions/MissionObjectivesGrid.h"
#include "ui/station/missions/MissionOptionsController.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissionScreen);

void ScreenNavigatorExtensions::ShowActiveMissionScreen(UIScreenNavigator& uiController, Mission& mission) {
    // The callback holds its own Ref, since it takes the mission into the new screen rather than
    // using the reference passed in. Stamping the state time here keeps the first update from
    // taking the mission's existing state for a fresh change.
    uiController.Open<MissionScreen>([shown = Ref<Mission>(mission)](MissionScreen& screen) {
        screen.SetMission(shown.Get());
        screen.RefreshMissionStateChangeTime();
    });
}

void MissionScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("TitleLabel", TitleLabel, Optional);
    fields("StageLabel", StageLabel, Optional);
    fields("FactionLabel", FactionLabel, Optional);
    fields("RewardText", RewardText, Optional);
    fields("CompleteMissionButton", CompleteMissionButton, Optional);
    fields("AbortMissionButton", AbortMissionButton, Optional);
    fields("ActivateGuidanceToggle", ActivateGuidanceToggle, Optional);
    fields("ActivateGuidanceButtonLabel", ActivateGuidanceButtonLabel, Optional);
    fields("ActiveGuidanceLabel", ActiveGuidanceLabel, Optional);
    fields("ObjectivesGrid", ObjectivesGrid, Optional);
    fields("MissionOptionsController", MissionOptionsController, Optional);
}

// Only stores the mission; the widgets follow at the next refresh. The flag remembers that there
// was one, because a Ref whose object has gone reads the same as one that was never set.
void MissionScreen::SetMission(Mission* value) {
    mission = value;
    showsMission = value != nullptr;
}

// ---- Rules ----

bool MissionScreen::IsMissionRunning() const {
    // The order matters: the Ref is tested before it is dereferenced. The other rules start from
    // this one, so they may use the mission without a null check of their own.
    return mission && mission->GetEngine() && !mission->IsFinished();
}

bool MissionScreen::ShouldShowCompleteMissionButton() const {
    return IsMissionRunning() && mission->GetManualCompletionEnabled();
}

bool MissionScreen::CanCompleteMission() const {
    // The mission must both allow completion by hand and agree that it can be done now. Refresh
    // uses this to enable the button, and the click handler asks again.
    return ShouldShowCompleteMissionButton() && mission->CanPlayerManualComplete();
}

bool MissionScreen::CanAbortMission() const {
    return IsMissionRunning() && mission->GetAllowAbortMission();
}

// ---- Creation and refresh ----

void MissionScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, CompleteMissionButton, [this] { CompleteMissionButtonClick(); });
    DockWidgets::BindClick(*this, AbortMissionButton, [this] { AbortMissionButtonClick(); });
    if (ActivateGuidanceToggle)
        ActivateGuidanceToggle->ValueChanged.Subscribe(*this, [this](bool on) { OnGuidanceToggleChanged(on); });
}

void MissionScreen::refresh() {
    // The options controller gets the mission before anything else is drawn, and is refreshed
    // again at the end, because the same mission may have moved to a new state without SetMission
    // seeing a change.
    if (MissionOptionsController)
        MissionOptionsController->SetMission(mission.Get());
    WidgetExtensions::SetInteractable(CompleteMissionButton, CanCompleteMission());
    WidgetExtensions::SetInteractable(AbortMissionButton, CanAbortMission());
    if (ActivateGuidanceToggle)
        ActivateGuidanceToggle->Interactable = IsMissionRunning();
    if (mission) {
        refreshGuidance(mission->IsGuidanceActive());
        const Ref<MissionStage> stage = mission->CurrentStage;
        WidgetExtensions::SetText(StageLabel, stage ? stage->JournalEntry : std::string());
        WidgetExtensions::SetText(TitleLabel, mission->CalculateTitle());
        const Ref<Faction> giver = mission->MissionGiverFaction;
        WidgetExtensions::SetText(FactionLabel, giver ? giver->Name : std::string());
        // A reward of 0 or less shows as "-"; 1 is the first amount to be formatted as credits.
        const int reward = mission->MissionRewardCredits;
        WidgetExtensions::SetText(RewardText,
                                  reward < 1 ? std::string("-") : TextFormattingHelper::FormatCredits(reward, true));
    } else {
        refreshGuidance(false);
    }
    if (ObjectivesGrid) {
        // The grid is given the mission even when it is null, so it does not hold on to an earlier
        // one.
        ObjectivesGrid->mission = mission;
        ObjectivesGrid->Refresh();
    }
    if (MissionOptionsController)
        MissionOptionsController->Refresh();
}

void MissionScreen::refreshGuidance(bool guided) {
    // Set without its handler: showing the state must not clear another mission's guidance.
    if (ActivateGuidanceToggle)
        ActivateGuidanceToggle->SetOnSilently(guided);
    WidgetExtensions::SetText(ActivateGuidanceButtonLabel, std::string(guided ? GuidanceOnText : GuidanceOffText));
    VarnObjectHelper::SetShown(ActiveGuidanceLabel, guided);
}

void MissionScreen::RefreshMissionStateChangeTime() {
    if (mission)
        lastMissionStateChangeTime = mission->GetLastChangedStateTime();
}

void MissionScreen::update() {
    // A dynamic mission that ends goes with its object: the screen shows it as over once, and offers nothing more.
    if (showsMission && !mission) {
        // Cleared before the refresh, so that the next frame does not come through here again.
        showsMission = false;
        Refresh();
        return;
    }
    // Strictly later: with a stamp of 12.0, a state time of 12.0 does nothing and 12.5 refreshes
    // once. The stamp is taken after the refresh, so a state change made during it does not cause
    // another.
    if (mission && mission->GetLastChangedStateTime() > lastMissionStateChangeTime) {
        Refresh();
        RefreshMissionStateChangeTime();
    }
}

// ---- Actions ----

void MissionScreen::AbortMissionButtonClick() {
    // Asked again at the click, since the mission may have ended after the button was last
    // enabled.
    if (!CanAbortMission())
        return;
    mission->AbortMission();
    if (const Ref<EngineWQD> engine = GetEng())
        engine->SetUIFromPlayerStatus();
}

void MissionScreen::CompleteMissionButtonClick() {
    if (!CanCompleteMission())
        return;
    mission->ManualComplete();
    if (const Ref<EngineWQD> engine = GetEng())
        engine->SetUIFromPlayerStatus();
}

void MissionScreen::OnGuidanceToggleChanged(bool on) {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // Guidance to a mission that is over would point at nothing, or take another mission's guidance away.
    if (player && (IsMissionRunning() || !on)) {
        if (on)
            player->SetActiveMission(mission.Get());
        else if (mission && player->GetActiveMission() == mission)
            player->SetActiveMission(nullptr);
        // A player can only have been found through an engine, so the engine needs no check of its
        // own here.
        if (const Ref<PlayerWaypointController> waypoints = engine->WaypointController) {
            waypoints->UpdateMissionPathWaypoints();
            waypoints->RefreshMissionPaths();
        }
    }
    // Runs even when the request was refused: the toggle has already flipped on screen, and
    // refreshGuidance sets it back to the mission's real state.
    Refresh();
}

} // namespace gatewake
