#pragma once

#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Unit;

/// Has a group repair at a station chosen for it.
class ManualRepairGroupObjective : public RepairGroupObjective {
public:
    Ref<Unit> SpecificRepairLocation;

    void Describe(Fields& fields) override;

    AIObjectiveType GetObjectiveType() const override { return AIObjectiveType::ManualRepairGroup; }

protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
