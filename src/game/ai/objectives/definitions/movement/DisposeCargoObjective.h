#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Has a group jettison what its holds carry.
class DisposeCargoObjective : public AIObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::DisposeCargo; }
    std::string GetDescription() const override { return "Dispose cargo"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
