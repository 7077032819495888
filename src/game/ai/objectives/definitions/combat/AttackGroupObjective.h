#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class AIGroup;

/// Orders a group to attack another group.
class AttackGroupObjective : public AIObjective {
public:
    /// Added to the score of the target group's ships.
    float AttackPriority = 8;
    Ref<AIGroup> Target;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::AttackGroup; }
    std::string GetDescription() const override { return "Attack fleet"; }
    bool IsOffensive() const override { return true; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
