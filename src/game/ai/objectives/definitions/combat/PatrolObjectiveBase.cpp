#include "game/ai/objectives/definitions/combat/PatrolObjectiveBase.h"

#include "game/ai/objectives/AIActivePatrolObjective.h"
#include "game/ai/patrols/IPatrolPathNode.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"

namespace gatewake {

namespace {

/// Each gate jump weighs as much as this many world units.
constexpr double JumpScore = 10000;

/// Lower is nearer; unreachable nodes come after every reachable one.
struct NodeRank {
    bool unreachable = false;
    double score = 0;

    bool operator<(const NodeRank& other) const {
        if (unreachable != other.unreachable)
            return !unreachable;
        return score < other.score;
    }
};

NodeRank rankNode(const IPatrolPathNode& node, const Sector& sector, const Vec3& position) {
    const double distance = Distance(position, node.GetPosition());
    const Sector* nodeSector = node.GetSector().Get();
    const int jumps = nodeSector ? sector.GetJumpDistanceTo(*nodeSector) : -1;
    if (jumps < 0)
        return {true, distance};
    return {false, jumps * JumpScore + distance};
}

} // namespace

void PatrolObjectiveBase::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("IsLooping", IsLooping);
    fields("PathDirection", PathDirection);
}

int PatrolObjectiveBase::FindNearestNodeIndex(const Sector& sector, const Vec3& position) const {
    int best = -1;
    NodeRank bestRank;
    for (int i = 0; i < GetNodeCount(); ++i) {
        const IPatrolPathNode* node = GetNodeAtIndex(i);
        if (!node)
            continue;
        const NodeRank rank = rankNode(*node, sector, position);
        // Only a strictly better node replaces the best, so a tie keeps the lower index.
        if (best < 0 || rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

bool PatrolObjectiveBase::IsValidIndex(int index) const {
    return index >= 0 && index < GetNodeCount();
}

Ref<AIActiveObjective> PatrolObjectiveBase::createActiveObject() {
    return addActiveForm<AIActivePatrolObjective>();
}

} // namespace gatewake
