#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Unit;

/// Orders a group to dock at a station or carrier.
class DockObjective : public AIObjective {
public:
    Ref<Unit> TargetDock;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Dock; }
    std::string GetDescription() const override;

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
