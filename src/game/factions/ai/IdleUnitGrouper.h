#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class Unit;

/// Forms idle ships of one faction into groups: greedy, each group around a seed ship, members compared with the seed
/// only.
class IdleUnitGrouper {
public:
    struct IdleUnitGroup {
        std::vector<Ref<Unit>> Units;
    };

    /// Candidates smaller than `minInGroup` are dropped; their units stay ungrouped.
    static std::vector<IdleUnitGroup> GetIdleUnitGroups(const std::vector<Ref<Unit>>& units, int minInGroup,
                                                        int maxInGroup, float maxDistance, bool groupStealthShips);
    static bool CanGroupUnits(const Unit& unit1, const Unit& unit2, float maxDistance, bool groupStealthShips);

private:
    /// Reused by every call to spare the copy's allocation. Reset between games.
    static std::vector<Ref<Unit>> cache;
};

} // namespace gatewake
