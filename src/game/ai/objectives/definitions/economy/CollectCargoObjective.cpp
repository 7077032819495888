#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CollectCargoObjective);

void CollectCargoObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("OresOnly", OresOnly);
    fields("CollectOwnerMode", CollectOwnerMode);
    fields("CompleteWhenCargoFull", CompleteWhenCargoFull);
    fields("MaxCargoDistance", MaxCargoDistance);
}

Ref<AIActiveObjective> CollectCargoObjective::createActiveObject() {
    // TODO(economy): add an AIActiveCollectCargoObjective to this object and hand it this definition.
    return {};
}

} // namespace gatewake
