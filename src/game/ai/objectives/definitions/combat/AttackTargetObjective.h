#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Unit;

/// Orders a group to attack one unit.
class AttackTargetObjective : public AIObjective {
public:
    /// Added to the score of the target.
    float AttackPriority = 8;
    bool CompleteWhenNotHostile = true;
    Ref<Unit> TargetUnit;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::AttackTarget; }
    std::string GetDescription() const override;
    bool IsOffensive() const override { return true; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
