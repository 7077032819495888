#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(RepairAtNearestStationObjective);

Ref<AIActiveObjective> RepairAtNearestStationObjective::createActiveObject() {
    // TODO(economy): add an AIActiveRepairAtNearestStation to this object and hand it this definition both as its
    // repair and as its nearest-station definition.
    return {};
}

} // namespace gatewake
