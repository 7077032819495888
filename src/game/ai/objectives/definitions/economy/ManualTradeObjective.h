#pragma once

#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class AITradeRoute;

/// Has a group run a trade route that was set for it.
class ManualTradeObjective : public TradeObjective {
public:
    Ref<AITradeRoute> CustomTradeRoute;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::ManualTrade; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
