/*
 * Answers distance queries from the pair cache, and on a miss has the path finder lay a route and
 * adds up its legs. `GetDistance` is the cached way in; the `CalculateDistance` overloads measure
 * afresh. Both the route and its legs live in members that the next measurement overwrites.
 */
#include "game/universe/navigation/StationDistanceCalculator.h"

#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/StationDistanceCache.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(StationDistanceCalculator);

// The leg array is created with its full size because it is written by index; the route list only
// reserves room because points are appended to it.
StationDistanceCalculator::StationDistanceCalculator() : waypointDistanceCache(InitialWaypointCapacity) {
    waypointCache.reserve(InitialWaypointCapacity);
}

void StationDistanceCalculator::Describe(Fields& fields) {
    fields("StationDistanceCache", stationDistanceCache);
    fields("PathFinder", pathFinder);
}

std::optional<float> StationDistanceCalculator::GetDistance(const Unit* unit1, const Unit* unit2) {
    if (!unit1 || !unit2) {
        if (LogWrapper::LogMsgs())
            Log::Error("StationDistanceCalculator: Provided with null unit");
        return std::nullopt;
    }
    if (unit1 == unit2)
        return 0.0f;
    if (const std::optional<float> cached = stationDistanceCache->GetCachedDistance(*unit1, *unit2))
        return cached;
    const std::optional<float> distance = CalculateDistance(*unit1, *unit2);
    // A failure is not cached, so the next query for the pair searches again.
    if (!distance) {
        if (LogWrapper::LogMsgs())
            Log::Error("StationDistanceCalculator: Failed to calculate distance from {0} to {1} ({2})", *unit1, *unit2,
                       GetGameObject().GetPath());
        return std::nullopt;
    }
    stationDistanceCache->CacheDistance(*unit1, *unit2, *distance);
    return distance;
}

std::optional<float> StationDistanceCalculator::CalculateDistance(const Unit& unit1, const Unit& unit2) {
    // Both units must be in a sector, as the references are dereferenced here.
    return CalculateDistance(*unit1.GetSector(), unit1.GetTransform().GetPosition(), *unit2.GetSector(),
                             unit2.GetTransform().GetPosition());
}

std::optional<float> StationDistanceCalculator::CalculateDistance(const Sector& startScene, const Vec3& startPosition,
                                                                  const Sector& endScene, const Vec3& endPosition) {
    // The path finder adds to what the list holds, so points of an earlier route would be counted
    // again without this.
    waypointCache.clear();
    if (!pathFinder->GetWaypoints(startScene, startPosition, endScene, endPosition, waypointCache))
        return std::nullopt;
    // Must come before the measuring, which writes one entry per waypoint without checking the
    // size.
    ExtendDistanceCacheAsNeeded(waypointCache);
    return CalculateWaypointsDistance(startPosition, waypointCache, waypointDistanceCache);
}

float StationDistanceCalculator::CalculateWaypointsDistance(const Vec3& startPosition,
                                                            const std::vector<WorldNavpoint>& waypoints,
                                                            std::span<float> waypointDistanceCache) {
    float total = 0;
    // Example: a gate 300 from the start, the arrival point beyond it and an end point 200 further
    // on give legs 300, 0 and 200, total 500. The first leg takes the start position to be in the
    // first waypoint's sector.
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        float leg = 0;
        if (i == 0)
            leg = static_cast<float>(Distance(startPosition, waypoints[0].Position));
        else if (waypoints[i].GetTargetScene() == waypoints[i - 1].GetTargetScene())
            leg = static_cast<float>(Distance(waypoints[i - 1].Position, waypoints[i].Position));
        // Otherwise the leg is a jump, which costs no distance.
        waypointDistanceCache[i] = leg;
        total += leg;
    }
    return total;
}

void StationDistanceCalculator::ExtendDistanceCacheAsNeeded(const std::vector<WorldNavpoint>& waypoints) {
    // A route of 60 points replaces an array of 50 entries by one of 120. Old legs are not carried
    // over, and spans taken earlier no longer point to valid memory.
    if (waypointDistanceCache.size() < waypoints.size())
        waypointDistanceCache = std::vector<float>(waypoints.size() * 2);
}

} // namespace gatewake
