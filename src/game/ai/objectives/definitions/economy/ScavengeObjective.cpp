/*
 * Adds a roaming time limit to the cargo collection fields and creates the scavenging objective in
 * place of the plain collecting one.
 */
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"

#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScavengeObjective);

void ScavengeObjective::Describe(Fields& fields) {
    CollectCargoObjective::Describe(fields);
    fields("RoamMaxTime", RoamMaxTime);
}

Ref<AIActiveObjective> ScavengeObjective::createActiveObject() {
    return addActiveForm<AIActiveScavengeObjective>();
}

} // namespace gatewake
