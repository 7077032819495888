#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Keeps a group where it is for a while.
class WaitObjective : public AIObjective {
public:
    /// Seconds of scenario time.
    float WaitTime = 0;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Wait; }
    std::string GetDescription() const override { return "Wait"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
