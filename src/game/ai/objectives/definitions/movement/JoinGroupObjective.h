#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class AIGroup;

/// Sends a group to another one, whose members it joins on arrival.
class JoinGroupObjective : public AIObjective {
public:
    /// World units from the other group at which the members join it.
    float ArrivalThreshold = 300;
    Ref<AIGroup> TargetGroup;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::JoinGroup; }
    std::string GetDescription() const override { return "Join fleet"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
