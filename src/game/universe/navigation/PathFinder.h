#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <unordered_set>
#include <vector>

namespace gatewake {

template <class TValue, class TPriority>
class PriorityQueue;
class Sector;
class StaticReset;
struct WorldNavpoint;

/// Finds a route of fewest jumps from a point in one sector to a point in another, as navigation points gate by
/// gate. The engine owns one.
class PathFinder : public Component {
public:
    /// The disconnected-graph error has been logged by this finder; it is logged once a game.
    bool DisconnectedGraphErrorShow = false;

    static constexpr int PathNodesCapacity = 100;

    /// Departure gate and arrival point for every hop, then the end point; the start position plays no part. Within
    /// one sector the end point is appended; a longer route is inserted in front of what the list holds, so callers
    /// clear it first. False, with the list unchanged, when the end cannot be reached. Not re-entrant.
    bool GetWaypoints(const Sector& startSector, const Vec3& startPosition, const Sector& endSector,
                      const Vec3& endPosition, std::vector<WorldNavpoint>& navpoints);

private:
    struct SectorPathNode {
        int PreviousNodeIndex = -1;
        Ref<Sector> sector;
        /// The node's own place in `pathNodes`.
        int Index = 0;
    };

    /// Puts the route that ends at the node in front of `navpoints`; false, with the list unchanged, when a hop has
    /// no gate back.
    bool buildPath(const SectorPathNode& endNode, const Sector& endSector, const Vec3& endPosition,
                   std::vector<WorldNavpoint>& navpoints);

    // Scratch of the search, shared by every finder. Reset between games.
    /// Highest priority first; priorities fall by one a jump.
    static PriorityQueue<SectorPathNode, float> gateQueue;
    static std::vector<SectorPathNode> pathNodes;
    static std::unordered_set<int> visitedSectorIds;
    static const StaticReset staticReset;
};

} // namespace gatewake
