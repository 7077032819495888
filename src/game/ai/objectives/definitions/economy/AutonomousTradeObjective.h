#pragma once

#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class CargoClass;

/// Lets a group choose its own trades.
class AutonomousTradeObjective : public TradeObjective {
public:
    bool TradeOnlySpecificCargoTypes = false;
    /// The only cargo traded when `TradeOnlySpecificCargoTypes` is set.
    std::vector<Ref<CargoClass>> TradeSpecificCargoTypes;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::AutonomousTrade; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
