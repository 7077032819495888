/*
 * Describes the fields of an order against a single unit, names that unit in the order's text and
 * creates the matching running objective.
 */
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"

#include "game/ai/objectives/AIActiveAttackTargetObjective.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AttackTargetObjective);

void AttackTargetObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("AttackPriority", AttackPriority);
    fields("CompleteWhenNotHostile", CompleteWhenNotHostile);
    fields("TargetUnit", TargetUnit, Optional);
}

std::string AttackTargetObjective::GetDescription() const {
    // The target can be unset, and the name lookup below dereferences it, so this test has to come
    // first.
    if (!TargetUnit)
        return "Attack [Unknown]";
    return Format("Attack [{0}]", UnitExtensions::GetFriendlyName(*TargetUnit, false));
}

Ref<AIActiveObjective> AttackTargetObjective::createActiveObject() {
    return addActiveForm<AIActiveAttackTargetObjective>();
}

} // namespace gatewake
