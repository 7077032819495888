#pragma once

#include "game/universe/player/PlayerWaypoint.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class EngineWQD;
class GamePlayer;
class Mission;
class PlayerWaypointPath;
class StaticReset;

/// Holds the path of the player's custom waypoint and the paths of the active mission's waypoints, which it copies
/// from the mission every frame. The engine owns one.
class PlayerWaypointController : public Component {
public:
    Ref<PlayerWaypointPath> CustomPath;
    Ref<EngineWQD> Engine;

    void Describe(Fields& fields) override;

    /// The mission slots in order, as the scene gives them.
    const std::vector<Ref<PlayerWaypointPath>>& GetMissionPaths() const { return missionPaths; }
    /// The engine's local player.
    Ref<GamePlayer> GetPlayer() const;

    void UpdateMissionPathWaypoints();
    void RepopulateWaypointCache(GamePlayer* player);
    void PopulateWaypointCacheFromMission(Mission& mission);
    /// Slot i takes the i-th waypoint; slots beyond the waypoints get none, waypoints beyond the slots are dropped.
    void ApplyWaypointsToMissionPaths();
    void RefreshMissionPaths();
    void RefreshCustomPath();
    /// Mission paths first.
    void RefreshAllPaths();

private:
    void Update() override;

    std::vector<Ref<PlayerWaypointPath>> missionPaths;

    /// The active mission's waypoints, rebuilt every frame. Reset between games.
    static std::vector<PlayerWaypoint> waypointCache;
    static const StaticReset staticReset;
};

} // namespace gatewake
