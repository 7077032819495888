#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScavengeObjective);

void ScavengeObjective::Describe(Fields& fields) {
    CollectCargoObjective::Describe(fields);
    fields("RoamMaxTime", RoamMaxTime);
}

Ref<AIActiveObjective> ScavengeObjective::createActiveObject() {
    // TODO(economy): add an AIActiveScavengeObjective to this object and hand it this definition both as its collecting
    // and as its scavenging definition.
    return {};
}

} // namespace gatewake
