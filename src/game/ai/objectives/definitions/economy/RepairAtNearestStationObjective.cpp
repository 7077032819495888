/*
 * Changes only which running objective a repair order creates; fields, type and description are
 * inherited from the general repair order.
 */
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"

#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(RepairAtNearestStationObjective);

Ref<AIActiveObjective> RepairAtNearestStationObjective::createActiveObject() {
    return addActiveForm<AIActiveRepairAtNearestStation>();
}

} // namespace gatewake
