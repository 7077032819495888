#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ManualRepairGroupObjective);

void ManualRepairGroupObjective::Describe(Fields& fields) {
    RepairGroupObjective::Describe(fields);
    fields("SpecificRepairLocation", SpecificRepairLocation, Optional);
}

Ref<AIActiveObjective> ManualRepairGroupObjective::createActiveObject() {
    // TODO(economy): add an AIActiveManualRepairGroupObjective to this object and hand it this definition both as its
    // repair and as its manual repair definition.
    return {};
}

} // namespace gatewake
