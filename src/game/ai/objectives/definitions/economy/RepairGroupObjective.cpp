#include "game/ai/objectives/definitions/economy/RepairGroupObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RepairGroupObjective);

void RepairGroupObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("InsufficientCreditsMode", InsufficientCreditsMode);
}

Ref<AIActiveObjective> RepairGroupObjective::createActiveObject() {
    // TODO(economy): add an AIActiveRepairGroupObjective to this object and hand it this definition.
    return {};
}

} // namespace gatewake
