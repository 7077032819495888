#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Sends a group to the nearest station of a faction that is not hostile to it.
class MoveToNearestFriendlyStationObjective : public AIObjective {
public:
    bool CompleteOnReachTarget = true;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::MoveToNearestFriendlyStation; }
    std::string GetDescription() const override { return "Move"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
