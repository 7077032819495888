#pragma once

#include "game/ai/objectives/definitions/combat/PatrolObjectiveBase.h"
#include "platform/core/Ref.h"

namespace gatewake {

class AIPatrolPath;

/// A patrol along a path placed in a scenario. Without its path it has no nodes, so the patrol ends as invalid.
class PatrolPathObjective : public PatrolObjectiveBase {
public:
    Ref<AIPatrolPath> PatrolPath;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::PatrolPath; }
    std::string GetDescription() const override { return "Patrolling"; }
    bool IsPathALoop() const override;
    int GetNodeCount() const override;
    const IPatrolPathNode* GetNodeAtIndex(int index) const override;
};

} // namespace gatewake
