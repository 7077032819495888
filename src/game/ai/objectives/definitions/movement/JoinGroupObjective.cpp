/*
 * Describes the arrival distance and the optional target of an order to join another group, and
 * creates the active objective that carries it out.
 */
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveJoinGroupObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(JoinGroupObjective);

void JoinGroupObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("ArrivalThreshold", ArrivalThreshold);
    fields("TargetGroup", TargetGroup, Optional);
}

Ref<AIActiveObjective> JoinGroupObjective::createActiveObject() {
    return addActiveForm<AIActiveJoinGroupObjective>();
}

} // namespace gatewake
