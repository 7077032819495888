#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class AIGroup;
class Sector;
class Unit;

/// Looks for the nearest station at which a group is welcome, one sector per step, in order of gate jumps from the
/// group's home: the first sector with such a station decides. Not saved; a loaded game starts a new search.
class AIActiveMoveToNearestFriendlyStationSearch {
public:
    /// A station is skipped unless the group's faction thinks better of its faction than this.
    static constexpr float MinOpinionWithStationFaction = -0.5f;

    bool IsComplete() const { return isComplete; }
    Ref<Unit> GetBestUnit() const { return bestUnit; }

    void Init(AIGroup& group, int maxJumpDist);
    /// One sector a call.
    void Search();

private:
    bool isAcceptable(const Unit& station) const;

    bool isComplete = false;
    Ref<Unit> bestUnit;
    float bestDistance = 0;
    std::vector<Ref<Sector>> queuedSectors;
    Ref<AIGroup> sourceGroup;
    /// The station or gate nearest to the group's home; distances are measured from it.
    Ref<Unit> nearestReferenceUnit;
};

} // namespace gatewake
