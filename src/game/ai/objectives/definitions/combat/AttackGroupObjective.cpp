/*
 * Describes the fields of an order against a whole group, base fields first, and creates the
 * running objective that carries it out. The priority and target stay here in the definition.
 */
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveAttackGroupObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AttackGroupObjective);

void AttackGroupObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("AttackPriority", AttackPriority);
    fields("Target", Target, Optional);
}

Ref<AIActiveObjective> AttackGroupObjective::createActiveObject() {
    return addActiveForm<AIActiveAttackGroupObjective>();
}

} // namespace gatewake
