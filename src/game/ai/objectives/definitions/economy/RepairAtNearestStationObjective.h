#pragma once

#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"

namespace gatewake {

/// Has a group repair at the nearest station that can.
class RepairAtNearestStationObjective : public RepairGroupObjective {
public:
protected:
    Ref<AIActiveObjective> createActiveObject() override;
};

} // namespace gatewake
