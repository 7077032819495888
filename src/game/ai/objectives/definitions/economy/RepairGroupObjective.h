/*
 * Declares the common base of the repair orders, which share its credit setting and description
 * and differ in the running objective they create.
 */
#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/economy/RepairGroupInsufficientCreditsMode.h"

namespace gatewake {

/// Has a group repair its ships at a station.
class RepairGroupObjective : public AIObjective {
public:
    RepairGroupInsufficientCreditsMode InsufficientCreditsMode = RepairGroupInsufficientCreditsMode::Wait;

    void Describe(Fields& fields) override;

    // A subclass that does not override this reports the same type.
    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::RepairAtNearest; }
    std::string GetDescription() const override { return "Repair"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
