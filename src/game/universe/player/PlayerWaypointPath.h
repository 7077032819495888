#pragma once

#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class PlayerWaypointController;
class Sector;
class Unit;

/// Keeps a gate-by-gate path from the player's sector to one waypoint, refreshed when the player changes sector,
/// the waypoint changes or moves, and at a fixed interval.
class PlayerWaypointPath : public Component {
public:
    /// Clear the waypoint once the player is at it.
    bool AutoRemoveWaypoint = false;
    /// How the maps and the HUD draw this path.
    Color WaypointColor = Color::FromRgb(0xff00ff);
    Ref<PlayerWaypointController> WaypointController;
    /// Seconds between recalculations.
    float WaypointPathCalculationFrequency = 2;

    void Describe(Fields& fields) override;

    const std::optional<PlayerWaypoint>& GetWaypoint() const { return waypoint; }
    /// Every set marks the waypoint changed, also to the same value; none empties the path.
    void SetWaypoint(std::optional<PlayerWaypoint> value);
    bool HasWaypoint() const { return waypoint.has_value(); }
    bool HasPath() const;
    bool HasValidPath() const { return HasPath(); }
    /// The live path, first point first.
    const std::vector<WorldNavpoint>& GetWaypoints() const { return waypointPath; }
    void NotifyWaypointChanged() { waypointHasChanged = true; }
    bool IsFirstNavpoint(const Unit& unit) const;
    /// None without a path.
    std::optional<WorldNavpoint> GetFirstWaypoint() const;
    /// The player's outermost carrier is the unit waypoint's; false for a position. Needs a waypoint.
    bool IsPlayerAtWaypoint() const;
    /// Every frame without forcing; forced, it recalculates at once.
    void UpdatePath(bool forcePathRefresh);

private:
    void Update() override;

    void pathFind();

    Ref<Sector> lastKnownPlayerScene;
    /// Engine time in seconds.
    double nextWaypointPathCalc = 0;
    std::optional<PlayerWaypoint> waypoint;
    bool waypointHasChanged = false;
    std::vector<WorldNavpoint> waypointPath;
};

} // namespace gatewake
