/*
 * Holds patrol nodes by value and answers the base class's queries for count, node and loop, on
 * which its nearest-node search and index check rely.
 */
#pragma once

#include "game/ai/objectives/definitions/combat/PatrolObjectiveBase.h"
#include "game/ai/patrols/AIPatrolPathNode.h"

#include <vector>

namespace gatewake {

/// A patrol along nodes of its own.
class PatrolObjective : public PatrolObjectiveBase {
public:
    // Separate from the inherited `IsLooping`; a patrol can have either one without the other.
    bool IsLoop = false;
    std::vector<AIPatrolPathNode> Nodes;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Patrol; }
    bool IsPathALoop() const override { return IsLoop; }
    int GetNodeCount() const override { return static_cast<int>(Nodes.size()); }
    const IPatrolPathNode* GetNodeAtIndex(int index) const override;
};

} // namespace gatewake
