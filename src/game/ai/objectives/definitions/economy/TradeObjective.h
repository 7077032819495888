#pragma once

#include "game/ai/objectives/AIObjective.h"

namespace gatewake {

/// Has a group buy cargo where it is cheap and sell it where it pays.
class TradeObjective : public AIObjective {
public:
    /// The least share of the group's cargo space that a purchase must fill.
    float MinBuyCargoPercentage = 0.05f;
    int MinBuyQuantity = 1;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::Trade; }
    std::string GetDescription() const override { return "Trade"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
