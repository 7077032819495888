#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Sends a group back to its home base.
class ReturnToBaseObjective : public AIObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::RTB; }
    std::string GetDescription() const override { return "Return to base"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
