#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Sends a group to sectors its faction has not yet seen.
class ExploreObjective : public AIObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Explore; }
    std::string GetDescription() const override { return "Explore"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
