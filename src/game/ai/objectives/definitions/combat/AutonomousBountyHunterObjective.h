#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Lets a group hunt the targets of the bounty boards on its own.
class AutonomousBountyHunterObjective : public AIObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::AutonomousBountyHunterObjective; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
