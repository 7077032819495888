#pragma once

#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/economy/CollectCargoOwnerMode.h"

namespace gatewake {

/// Has a group tractor in loose cargo.
class CollectCargoObjective : public AIObjective {
public:
    /// Saved for this class only, not for its subclasses.
    bool OresOnly = false;
    CollectCargoOwnerMode CollectOwnerMode = CollectCargoOwnerMode::OwnedOrNoFaction;
    bool CompleteWhenCargoFull = true;
    /// World units; the scan range caps it too.
    float MaxCargoDistance = 1500;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::CollectCargo; }
    std::string GetDescription() const override { return "Collect cargo"; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
