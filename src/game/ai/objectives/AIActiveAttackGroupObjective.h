#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class AIGroup;
class AttackGroupObjective;

/// Sends its group after another group and asks the pilots to prefer that group's ships. It never completes: it
/// ends when the target group is gone or another objective replaces it.
class AIActiveAttackGroupObjective : public AIActiveObjective {
public:
    /// The definition being run.
    Ref<AttackGroupObjective> GetAttackGroupObjective() const;

    Ref<AIGroup> GetTarget() const { return target; }
    /// A different group also sends the group after it.
    void SetTarget(AIGroup* value);

    bool IsValid() const override;
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) override;

protected:
    void onInit() override;
    void update(float elapsedTime) override;
    void resetTargetPosition() override;

private:
    /// Saved as the group's id.
    Ref<AIGroup> target;
};

} // namespace gatewake
