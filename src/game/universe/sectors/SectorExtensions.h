#pragma once

#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Layer.h"

#include <vector>

namespace gatewake {

class Faction;
class PlayerWaypointPath;
class Sector;
class Unit;

/// Questions about a sector that combine it with factions, the local player and the player's waypoints.
class SectorExtensions {
public:
    /// False without a local faction.
    static bool IsDiscoveredByLocalFaction(const Sector& sector);
    /// A living unit of the local faction is in the sector; false without a local faction.
    static bool ContainsPlayerProperty(const Sector& sector);
    static bool HasPlanets(const Sector& sector);
    static bool HasAsteroidClusters(const Sector& sector);
    static bool HasStationsHostileToFaction(const Sector& sector, const Faction& faction);
    /// Every listed ship counts.
    static int GetValidShipCount(const Sector& sector);
    /// The sector's live list of exactly that type; empty before the sector's `Init`. Read it at once.
    static const std::vector<Ref<Unit>>& GetUnitsOfType(const Sector& sector, UnitType type);

    // The local player's waypoints.

    /// The path has a path and its goal lies in the sector.
    static bool ContainsPlayerWaypointTarget(const Sector& sector, const PlayerWaypointPath& path);
    static bool ContainsPlayerCustomWaypointTarget(const Sector& sector);
    static bool ContainsPlayerMissionWaypointTarget(const Sector& sector);
    /// The custom or any mission waypoint.
    static bool ContainsPlayerWaypointTarget(const Sector& sector);
    /// One of the path's points lies in the sector.
    static bool IsOnPlayerWaypointPath(const Sector& sector, const PlayerWaypointPath& path);
    /// The custom path or any mission path.
    static bool IsOnPlayerWaypointPath(const Sector& sector);

    /// A free spot in the horizontal plane of the sector, at a random distance from its centre between the two
    /// multiples of its gate distance.
    static Vec3 GetRandomSafeDeploymentPosition(const Sector& sector, float minGateDistanceMultiplier,
                                                float maxGateDistanceMultiplier, float objectRadius,
                                                LayerMask layerMask);
};

} // namespace gatewake
