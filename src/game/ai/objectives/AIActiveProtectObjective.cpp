/*
 * Guards the target of a move-to definition: the group docks with it or moves to it, and pilots
 * get extra score for enemies that attack it. The update keeps the objective idle, so the base
 * class's time-out clock runs throughout the guard.
 */
#include "game/ai/objectives/AIActiveProtectObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <optional>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveProtectObjective);

Ref<ProtectObjective> AIActiveProtectObjective::GetProtectObjective() const {
    return GetObjectiveData().As<ProtectObjective>();
}

void AIActiveProtectObjective::update(float /*elapsedTime*/) {
    // Init and a return from combat clear the flag, so the update after either one starts the full
    // allowance again; otherwise the clock is left running.
    if (!IsIdle())
        SetIsIdle(true);
}

void AIActiveProtectObjective::resetTargetPosition() {
    AIGroup& group = *GetGroup();
    // The scene target's object is its unit whenever it has one.
    const Ref<Unit> unit = GetMoveToObjective()->Target ? GetMoveToObjective()->Target->TargetUnit : nullptr;
    const bool prefersToDock = group.Settings && group.Settings->PreferToDock;
    if (prefersToDock && unit && unit->IsDockable()) {
        group.SetTargetToDock(this, *unit);
        return;
    }
    // A target without a unit, or one that cannot be docked with, is followed as in a plain move.
    AIActiveMoveToObjective::resetTargetPosition();
}

float AIActiveProtectObjective::GetAdditionalCombatTargetPriority(const Unit& combatTarget) const {
    const Ref<Unit> protectedUnit = GetMoveToObjective()->Target ? GetMoveToObjective()->Target->TargetUnit : nullptr;
    if (!protectedUnit || !combatTarget.IsAttackingUnit(*protectedUnit) || !engine || !engine->recentAttacksLog)
        return 0;
    const std::optional<double> attackTime =
        engine->recentAttacksLog->GetLastTimeOfAttack(*protectedUnit, combatTarget);
    if (!attackTime)
        return 0;
    const float age = static_cast<float>(Time::Now() - *attackTime);
    // An attack 15 seconds ago scores 10 + 15 * 0.5 = 17.5; from 30 seconds on the score stays at
    // 10, as the clamp stops it from falling further.
    return AttackerBasePriority + AttackerRecentPriority * (1 - std::clamp(age / AttackerPriorityFadeTime, 0.0f, 1.0f));
}

bool AIActiveProtectObjective::RequestInterception(AIUnitController& requestor, Unit& target, float distance,
                                                   float requestorsTargetScore, bool priorityTarget) {
    // Pilots are not drawn out of the guarded sector; with no target set, the base rules alone
    // decide.
    if (GetMoveToObjective()->Target && GetMoveToObjective()->Target->GetTargetSector() != target.GetSector())
        return false;
    return AIActiveObjective::RequestInterception(requestor, target, distance, requestorsTargetScore, priorityTarget);
}

} // namespace gatewake
