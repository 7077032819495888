/*
 * Steers a group at another group. The target comes from the objective's data on init or from
 * SetTarget, and either way a change asks for a new target position, which resetTargetPosition
 * turns into a group order. While running, update repeats that request whenever the group falls
 * idle, and the pilots get the enemy ships through AddSpecificTargets.
 */
#include "game/ai/objectives/AIActiveAttackGroupObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/ai/objectives/definitions/combat/AttackGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveAttackGroupObjective);

Ref<AttackGroupObjective> AIActiveAttackGroupObjective::GetAttackGroupObjective() const {
    return GetObjectiveData().As<AttackGroupObjective>();
}

void AIActiveAttackGroupObjective::SetTarget(AIGroup* value) {
    // Setting the same group again does not restart the approach.
    if (target == value)
        return;
    target = value;
    ResetTargetPosition();
}

void AIActiveAttackGroupObjective::onInit() {
    SetTarget(GetAttackGroupObjective()->Target.Get());
}

bool AIActiveAttackGroupObjective::IsValid() const {
    return target && target->IsValid();
}

void AIActiveAttackGroupObjective::resetTargetPosition() {
    if (!IsValid())
        return;
    GetGroup()->SetTargetToGroup(this, *target);
}

void AIActiveAttackGroupObjective::update(float /*elapsedTime*/) {
    if (GetGroup()->IsIdle() && target)
        ResetTargetPosition();
}

void AIActiveAttackGroupObjective::AddSpecificTargets(std::vector<AISpecificTarget>& targets) {
    if (!target)
        return;
    for (const Ref<AIUnitController>& pilot : target->GetControllers()) {
        const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : nullptr;
        if (!unit)
            continue;
        // Each ship gets the full AttackPriority, so the bonus doesn't favour one ship of the
        // group over another.
        targets.push_back({.unit = unit, .AdditionalPriority = GetAttackGroupObjective()->AttackPriority});
    }
}

} // namespace gatewake
