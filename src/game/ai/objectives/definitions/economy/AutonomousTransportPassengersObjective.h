#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Lets a group carry passengers between stations on its own.
class AutonomousTransportPassengersObjective : public AIObjective {
public:
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::AutonomousTransportPassengers; }
    std::string GetDescription() const override { return "Transport Passengers"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
