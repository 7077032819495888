/*
 * Describes how a repair order treats a lack of credits and creates the general repair objective,
 * which the more specific repair orders replace with their own.
 */
#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"

#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RepairGroupObjective);

void RepairGroupObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("InsufficientCreditsMode", InsufficientCreditsMode);
}

Ref<AIActiveObjective> RepairGroupObjective::createActiveObject() {
    return addActiveForm<AIActiveRepairGroupObjective>();
}

} // namespace gatewake
