#pragma once

#include "platform/core/Ref.h"

#include <deque>
#include <unordered_set>
#include <vector>

namespace gatewake {

class Sector;
class StaticReset;

/// Finds the sectors within a number of jumps of a sector, breadth first over the gate links.
class SectorFinder {
public:
    static constexpr int SectorsCapacity = 30;

    /// The start sector and every sector at most `jumpDist` jumps away, nearest first, each once. With
    /// `allowableSectors`, only sectors whose ids it holds are entered beyond the start. The list is shared and the
    /// next call overwrites it: copy it to keep it. Not re-entrant.
    static const std::vector<Ref<Sector>>&
    FindSectorsWithinJumpDistanceOf(const Sector& startSector, int jumpDist,
                                    const std::unordered_set<int>* allowableSectors = nullptr);

private:
    struct QueueItem {
        Ref<Sector> sector;
        int Distance = 0;
    };

    // Scratch of the search, shared by every caller. Reset between games.
    static std::vector<Ref<Sector>> sectors;
    static std::unordered_set<int> visitedSectors;
    static std::deque<QueueItem> queue;
    static const StaticReset staticReset;
};

} // namespace gatewake
