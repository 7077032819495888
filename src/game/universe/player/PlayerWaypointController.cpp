#include "game/universe/player/PlayerWaypointController.h"

#include "game/economy/missions/Mission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(PlayerWaypointController);

std::vector<PlayerWaypoint> PlayerWaypointController::waypointCache;
const StaticReset PlayerWaypointController::staticReset{[] { waypointCache.clear(); }};

void PlayerWaypointController::Describe(Fields& fields) {
    fields("CustomPath", CustomPath);
    fields("Engine", Engine);
    fields("MissionPaths", missionPaths);
}

Ref<GamePlayer> PlayerWaypointController::GetPlayer() const {
    return Engine ? Engine->GetLocalPlayer() : Ref<GamePlayer>();
}

void PlayerWaypointController::Update() {
    UpdateMissionPathWaypoints();
}

void PlayerWaypointController::UpdateMissionPathWaypoints() {
    RepopulateWaypointCache(GetPlayer().Get());
    ApplyWaypointsToMissionPaths();
}

void PlayerWaypointController::RepopulateWaypointCache(GamePlayer* player) {
    waypointCache.clear();
    if (!player)
        return;
    if (Mission* mission = player->GetActiveMission().Get())
        PopulateWaypointCacheFromMission(*mission);
}

void PlayerWaypointController::PopulateWaypointCacheFromMission(Mission& mission) {
    mission.AddWaypointsToList(waypointCache);
}

void PlayerWaypointController::ApplyWaypointsToMissionPaths() {
    const std::size_t assigned = std::min(missionPaths.size(), waypointCache.size());
    for (std::size_t i = 0; i < missionPaths.size(); ++i) {
        if (!missionPaths[i])
            continue;
        if (i < assigned)
            missionPaths[i]->SetWaypoint(waypointCache[i]);
        else
            missionPaths[i]->SetWaypoint(std::nullopt);
    }
}

void PlayerWaypointController::RefreshMissionPaths() {
    for (const Ref<PlayerWaypointPath>& path : missionPaths)
        if (path)
            path->UpdatePath(true);
}

void PlayerWaypointController::RefreshCustomPath() {
    CustomPath->UpdatePath(true);
}

void PlayerWaypointController::RefreshAllPaths() {
    RefreshMissionPaths();
    RefreshCustomPath();
}

} // namespace gatewake
