#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"
#include "platform/scene/KeptFinds.h"

namespace gatewake {

class PatrolObjectiveBase;

/// Flies its group from node to node along a patrol route: round a ring, or back and forth along a line.
class AIActivePatrolObjective : public AIActiveObjective {
public:
    /// The node the group is heading for; saved.
    int NodeIndex = 0;
    /// +1 or -1; saved. The definition's own direction is not read.
    int PathDirection = 1;
    /// The definition being run.
    Ref<PatrolObjectiveBase> GetPatrolObjective() const;

    /// The route has nodes and `NodeIndex` is one of them.
    bool IsValid() const override;
    void OnNodeChanged();

protected:
    void onInit() override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

private:
    /// Read several times a frame.
    mutable KeptCast<PatrolObjectiveBase> patrolDefinition;
};

} // namespace gatewake
