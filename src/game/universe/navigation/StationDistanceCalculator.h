#pragma once

#include "game/universe/navigation/WorldNavpoint.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>
#include <vector>

namespace gatewake {

class PathFinder;
class Sector;
class StationDistanceCache;
class Unit;

/// Travel distance between two units across sectors: the length of the gate-by-gate route with the jumps counted
/// as nothing, cached per pair for the whole game. The engine owns one.
class StationDistanceCalculator : public Component {
public:
    Ref<StationDistanceCache> stationDistanceCache;
    Ref<PathFinder> pathFinder;

    static constexpr int InitialWaypointCapacity = 50;

    StationDistanceCalculator();

    void Describe(Fields& fields) override;

    /// 0 for the same unit; none for a missing unit or when there is no route. The first answer for a pair stands.
    std::optional<float> GetDistance(const Unit* unit1, const Unit* unit2);
    /// Uncached, from the units' sectors and positions now.
    std::optional<float> CalculateDistance(const Unit& unit1, const Unit& unit2);
    std::optional<float> CalculateDistance(const Sector& startScene, const Vec3& startPosition, const Sector& endScene,
                                           const Vec3& endPosition);
    /// Writes the leg ending at each point into its entry of `waypointDistanceCache`, which must hold at least one
    /// entry a point, and returns their sum. A leg between two sectors is a jump and counts 0.
    static float CalculateWaypointsDistance(const Vec3& startPosition, const std::vector<WorldNavpoint>& waypoints,
                                            std::span<float> waypointDistanceCache);
    /// Replaces a leg array shorter than the route by one of twice the route's count; it never shrinks.
    void ExtendDistanceCacheAsNeeded(const std::vector<WorldNavpoint>& waypoints);
    /// The leg array, shared with every route measured through this calculator.
    std::span<float> GetWaypointDistanceCache() { return waypointDistanceCache; }

private:
    std::vector<float> waypointDistanceCache;
    std::vector<WorldNavpoint> waypointCache;
};

} // namespace gatewake
