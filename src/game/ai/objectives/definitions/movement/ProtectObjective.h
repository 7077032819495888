#pragma once

#include "game/ai/objectives/definitions/movement/MoveToObjective.h"

namespace gatewake {

/// Has a group stay with a unit and fight off whoever attacks it; the target is that of the move.
class ProtectObjective : public MoveToObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Protect; }
    std::string GetDescription() const override;

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
