#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Lets a group roam between places of interest on its own.
class AutonomousRoamLocationsObjective : public AIObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::AutonomousRoamLocationsObjective; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
