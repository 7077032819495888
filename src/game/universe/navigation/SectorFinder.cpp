/*
 * Walks the gate links breadth first from the start sector, using a queue of sectors with their
 * jump counts. The static containers are emptied at the start of each call, and the result stays
 * in `sectors` until the next one.
 */
#include "game/universe/navigation/SectorFinder.h"

#include "game/universe/sectors/Sector.h"
#include "platform/core/StaticReset.h"

namespace gatewake {

std::vector<Ref<Sector>> SectorFinder::sectors;
std::unordered_set<int> SectorFinder::visitedSectors;
std::deque<SectorFinder::QueueItem> SectorFinder::queue;

const StaticReset SectorFinder::staticReset{[] {
    sectors.clear();
    visitedSectors.clear();
    queue.clear();
}};

const std::vector<Ref<Sector>>&
SectorFinder::FindSectorsWithinJumpDistanceOf(const Sector& startSector, int jumpDist,
                                              const std::unordered_set<int>* allowableSectors) {
    sectors.clear();
    sectors.reserve(SectorsCapacity);
    visitedSectors.clear();
    queue.clear();
    // The result hands the start sector out with the others.
    queue.push_back({const_cast<Sector*>(&startSector), 0});
    while (!queue.empty()) {
        const QueueItem item = queue.front();
        queue.pop_front();
        // A sector can be queued from several neighbours before it is visited. The first entry out
        // has the smallest distance, and the failed insert drops the rest.
        if (!item.sector || !visitedSectors.insert(item.sector->UniqueId).second)
            continue;
        sectors.push_back(item.sector);
        // Sectors at the limit are listed but not expanded; a limit of 0 gives the start alone.
        if (item.Distance >= jumpDist)
            continue;
        for (const SceneNeighbor& link : item.sector->GetNeighbors()) {
            const Sector* next = link.sector.Get();
            if (!next || visitedSectors.contains(next->UniqueId))
                continue;
            // A sector left out here also blocks the routes that lead through it.
            if (allowableSectors && !allowableSectors->contains(next->UniqueId))
                continue;
            queue.push_back({link.sector, item.Distance + 1});
        }
    }
    return sectors;
}

} // namespace gatewake
