/*
 * Runs the periodic mission check, announces the results of objectives and missions, pays rewards
 * and turns mission results into the scenario's outcome. A win can come from a primary mission's
 * success or from having no unfinished mission left, a loss here from a primary mission's failure;
 * each goes through OnScenarioCompleting. Switches in the game settings and the mission data
 * silence messages only, never the reward or the outcome. The static text builders depend on
 * nothing but the result and the title.
 */
#include "game/engine/world/WorldBase.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace gatewake {

int WorldBase::GetActiveMissionCount() const {
    int count = 0;
    // A finished mission still counts here as long as its object is active.
    for (const Ref<Mission>& mission : engine->GetMissions())
        if (const Mission* found = mission.Get(); found && found->GetGameObject().IsActiveInHierarchy())
            ++count;
    return count;
}

bool WorldBase::HasIncompleteMissions() const {
    // Missions with inactive objects count too, unlike in UpdateActiveMissions. Without missions
    // the answer is false.
    return std::ranges::any_of(engine->GetMissions(),
                               [](const Ref<Mission>& mission) { return mission && !mission->IsFinished(); });
}

void WorldBase::UpdateActiveMissions() {
    // The missions are gathered before the first update, so an update that adds or removes
    // missions cannot disturb the loop. The list is static and keeps its entries after a check,
    // hence the clearing first.
    missionCache.clear();
    for (const Ref<Mission>& mission : engine->GetMissions())
        if (mission)
            missionCache.push_back(mission);

    int unfinished = 0;
    for (const Ref<Mission>& mission : missionCache) {
        const Mission* found = mission.Get();
        // Tested when the mission's turn comes, since an earlier mission's update may have changed
        // it after the list was filled. An inactive mission is neither updated nor counted as
        // unfinished.
        if (!found || !found->GetGameObject().IsActiveInHierarchy())
            continue;
        mission->UpdateObjectiveState();
        // Asked after the update, so a mission that finishes in this very check no longer holds up
        // the win.
        if (!found->IsFinished())
            ++unfinished;
    }
    // The count is also zero when there are no active missions at all, which then wins the
    // scenario. The state is tested after the loop because OnScenarioCompleting acts in any state:
    // without the test, a loss decided during the updates could be overwritten by a win.
    if (unfinished == 0 && objectiveState == ScenarioState::Playing && CompleteWhenNoObjectivesLeft)
        OnScenarioCompleting(true);
}

bool WorldBase::CanCompleteMission(Mission&) {
    const Ref<Unit> playerUnit = engine->GetPlayerUnit();
    return objectiveState == ScenarioState::Playing && playerUnit && !playerUnit->IsDestroyed();
}

std::string WorldBase::GetObjectiveResultMessage(bool success, const std::string& title) {
    if (title.empty())
        return success ? "Objective Complete" : "Objective Failed";
    return success ? Format("Objective Complete \"{0}\"", title) : Format("Objective Failed  \"{0}\"", title);
}

std::string WorldBase::GetMissionResultMessage(bool success, const std::string& title) {
    if (title.empty())
        return success ? "Mission Complete" : "Mission Failed";
    return Format(success ? "Mission Complete \"{0}\"" : "Mission Failed \"{0}\"", title);
}

std::string WorldBase::GetMissionFailedReason(const std::string& title) {
    // The title "Escort" gives "Escort" failed, with the quotes; an empty title falls back to the
    // general reason.
    return title.empty() ? std::string(MissionFailedReason) : Format("\"{0}\" failed", title);
}

void WorldBase::OnMissionObjectiveComplete(Mission& mission, MissionObjective& objective, bool success) {
    const GameSettings* settings = findGameSettings();
    if (!settings || !settings->ShowObjectiveMsgs)
        return;
    const MissionData* data = mission.missionData.Get();
    if (!data || !data->BroadcastMessages || !objective.ShowInJournal)
        return;
    // An objective without data is still announced, just without a title.
    const Ref<MissionObjectiveData> objectiveData = objective.GetData();
    if (HudQuickMsg* quickMsg = findQuickMsg())
        quickMsg->AddMessage(GetObjectiveResultMessage(success, objectiveData ? objectiveData->Title : std::string()));
}

void WorldBase::OnMissionComplete(Mission& mission, bool success) {
    const MissionData* data = mission.missionData.Get();
    const GameSettings* settings = findGameSettings();
    const bool showMessage = data && data->BroadcastMessages && settings && settings->ShowMissionMsgs;
    const bool isPrimary = data && data->IsPrimary;
    if (success) {
        if (showMessage)
            showMissionResult(mission, true);
        // The reward is earned whether or not the mission is announced.
        if (mission.MissionRewardCredits > 0)
            engine->AddCreditsToPlayerFactionWithMsg(mission.MissionRewardCredits, FactionTransactionType::Mission,
                                                     mission.MissionGiverFaction.Get(), nullptr, nullptr);
        // A primary mission's success wins the scenario even while other missions are unfinished.
        if (isPrimary)
            OnScenarioCompleting(true);
        return;
    }
    // A mission without data is never primary, so its failure leaves the scenario running.
    if (isPrimary)
        OnScenarioCompleting(false, GetMissionFailedReason(mission.CalculateTitle()));
    if (showMessage)
        showMissionResult(mission, false);
}

void WorldBase::showMissionResult(Mission& mission, bool success) {
    if (HudQuickMsg* quickMsg = findQuickMsg())
        quickMsg->AddMessage(GetMissionResultMessage(success, mission.CalculateTitle()), MissionMessageDelay);
}

} // namespace gatewake
