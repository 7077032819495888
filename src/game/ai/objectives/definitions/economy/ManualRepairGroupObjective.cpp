/*
 * Extends the general repair order with a chosen repair location and creates the manual form of
 * the running objective.
 */
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"

#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ManualRepairGroupObjective);

void ManualRepairGroupObjective::Describe(Fields& fields) {
    // The base call keeps the setting for insufficient credits part of this order too.
    RepairGroupObjective::Describe(fields);
    fields("SpecificRepairLocation", SpecificRepairLocation, Optional);
}

Ref<AIActiveObjective> ManualRepairGroupObjective::createActiveObject() {
    return addActiveForm<AIActiveManualRepairGroupObjective>();
}

} // namespace gatewake
