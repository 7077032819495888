#pragma once

#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/economy/AITradeRoute.h"

#include <memory>

namespace gatewake {

/// Has a group run a trade route that was set for it.
class ManualTradeObjective : public TradeObjective {
public:
    /// The running objective uses this very route, so validation refreshes its multipliers here.
    std::shared_ptr<AITradeRoute> CustomTradeRoute;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::ManualTrade; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
