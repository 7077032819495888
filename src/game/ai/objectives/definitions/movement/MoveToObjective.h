#pragma once

#include "game/ai/objectives/AIObjective.h"

#include <memory>

namespace gatewake {

class SceneTarget;

/// Sends a group to a unit, a group or a place in a sector.
class MoveToObjective : public AIObjective {
public:
    /// World units; 0 leaves the group's own threshold.
    float ArrivalThreshold = 0;
    bool CompleteOnReachTarget = false;
    bool MatchTargetOrientation = false;
    std::shared_ptr<SceneTarget> Target;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::MoveTo; }
    std::string GetDescription() const override;

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
