/*
 * Describes the limits on which loose cargo a group collects and creates the running objective
 * that applies them.
 */
#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"

#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"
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

// Subclasses override this to start their own running form while still sharing the collecting
// settings above.
Ref<AIActiveObjective> CollectCargoObjective::createActiveObject() {
    return addActiveForm<AIActiveCollectCargoObjective>();
}

} // namespace gatewake
