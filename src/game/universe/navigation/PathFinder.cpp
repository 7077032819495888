/*
 * Searches the sector graph outward from the start and records in `pathNodes` which node each
 * sector was reached from. When the end sector turns up, `buildPath` follows those records back to
 * the start and turns each hop into a gate to fly to and a point to arrive at. The scratch
 * containers are static, so the nodes must be used up before another search begins. The caller's
 * list is touched only once a route is complete.
 */
#include "game/universe/navigation/PathFinder.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/PriorityQueue.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PathFinder);

PriorityQueue<PathFinder::SectorPathNode, float> PathFinder::gateQueue;
std::vector<PathFinder::SectorPathNode> PathFinder::pathNodes;
std::unordered_set<int> PathFinder::visitedSectorIds;

const StaticReset PathFinder::staticReset{[] {
    gateQueue.Clear();
    pathNodes.clear();
    visitedSectorIds.clear();
}};

bool PathFinder::GetWaypoints(const Sector& startSector, [[maybe_unused]] const Vec3& startPosition,
                              const Sector& endSector, const Vec3& endPosition, std::vector<WorldNavpoint>& navpoints) {
    if (&startSector == &endSector) {
        navpoints.emplace_back(const_cast<Sector*>(&endSector), endPosition);
        return true;
    }
    // A search that finds its end returns with nodes still queued, so the scratch is emptied on
    // entry, not on exit.
    gateQueue.Clear();
    pathNodes.clear();
    pathNodes.reserve(PathNodesCapacity);
    visitedSectorIds.clear();
    // The route hands the sectors out in its points.
    pathNodes.push_back({-1, const_cast<Sector*>(&startSector), 0});
    gateQueue.Enqueue(pathNodes.back(), 0);
    while (gateQueue.GetCount() > 0) {
        const auto [node, priority] = gateQueue.Dequeue();
        if (!node.sector)
            continue;
        // Sectors are marked when expanded, not when queued, so one sector may have several nodes,
        // each with its own predecessor.
        visitedSectorIds.insert(node.sector->UniqueId);
        for (const SceneNeighbor& link : node.sector->GetNeighbors()) {
            const Sector* next = link.sector.Get();
            if (!next || visitedSectorIds.contains(next->UniqueId))
                continue;
            // `Index` is the size before the push, hence the node's own place. Links are indices
            // because growth of the vector would invalidate pointers. For A to B to C the nodes
            // are A (previous -1, index 0), B (0, 1) and C (1, 2).
            const SectorPathNode reached{node.Index, link.sector, static_cast<int>(pathNodes.size())};
            pathNodes.push_back(reached);
            // Expansion goes by jump count, so the first sight of the end sector already has the
            // fewest jumps. The result of `buildPath` is final: if it is false, no other route is
            // tried.
            if (next == &endSector)
                return buildPath(reached, endSector, endPosition, navpoints);
            // Priorities fall by one a jump, so sectors are expanded by their jump count from the start.
            gateQueue.Enqueue(reached, priority - 1);
        }
    }
    if (!DisconnectedGraphErrorShow) {
        Log::Error("Could not calculate a path from scenes \"{0}\" to \"{1}\". Scene connections are stale and need "
                   "recompiling or the world graph is disconnected ({2})",
                   startSector, endSector, GetGameObject().GetPath());
        DisconnectedGraphErrorShow = true;
    }
    return false;
}

bool PathFinder::buildPath(const SectorPathNode& endNode, const Sector& endSector, const Vec3& endPosition,
                           std::vector<WorldNavpoint>& navpoints) {
    // Built aside first: a hop without a gate back (a pairing broken in a save) gives no path at all.
    std::vector<WorldNavpoint> route;
    route.emplace_back(const_cast<Sector*>(&endSector), endPosition);
    SectorPathNode current = endNode;
    // The route grows from the end: for A to B to C it holds end, arrival in C, gate in B, arrival
    // in B, gate in A. The reverse iterators below put it in travel order. Only the start node has
    // a negative previous index.
    while (current.PreviousNodeIndex >= 0) {
        const SectorPathNode previous = pathNodes[current.PreviousNodeIndex];
        const Ref<JumpGate> returnGate = current.sector->GetConnectingGate(*previous.sector);
        const Ref<JumpGate> departureGate = previous.sector->GetConnectingGate(*current.sector);
        if (!returnGate || !departureGate)
            return false;
        route.emplace_back(current.sector, departureGate->GetSafeTargetPosition(0.0f));
        WorldNavpoint departure(previous.sector, departureGate->GetTransform().GetPosition());
        departure.TargetSceneObject = departureGate->GetUnit();
        departure.TargetType = WorldNavpointTargetType::Gate;
        route.push_back(departure);
        current = previous;
    }
    navpoints.insert(navpoints.begin(), route.rbegin(), route.rend());
    return true;
}

} // namespace gatewake
