/*
 * Decides whether an attack order can be given and, on request, hands the ordered ship's group an
 * attack objective. Both steps ask the virtual `GetTargetUnit`, so a derived button only has to
 * supply a target.
 */
#include "ui/hud/orders/AttackOrderButton.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(AttackOrderButton);
GATEWAKE_COMPONENT(AttackMyTargetOrderButton);

bool AttackOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<Unit> target = GetTargetUnit();
    if (!target || !target->IsValidAndNotDestroyed())
        return false;
    const Ref<UnitClass> unitClass = target->GetUnitClass();
    if (!unitClass || !unitClass->CanFireAt)
        return false;
    // A target of the ordered ship's own faction is refused, and so is one that cannot be
    // destroyed.
    return target->GetFaction() != GetOrderedUnitFaction() && target->GetDestructable();
}

void AttackOrderButton::StartOrder() {
    // Target and ship are fetched afresh, as the interactable test stores neither of them.
    const Ref<Unit> target = GetTargetUnit();
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!target || !ordered)
        return;
    const Ref<AttackTargetObjective> objective = VarnObjectHelper::NewGameObject<AttackTargetObjective>();
    // The objective is configured fully before it is handed to the group below.
    objective->AllowTimeout = false;
    objective->TargetUnit = target;
    objective->CompleteWhenNotHostile = false;
    objective->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(*ordered, true), *objective);
}

} // namespace gatewake
