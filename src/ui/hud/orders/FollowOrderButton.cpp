/*
 * Lights the button for a moving target of another group and gives the ordered ship's group a move
 * objective that keeps after it. Derived buttons differ only in the target they supply.
 */
#include "ui/hud/orders/FollowOrderButton.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(FollowOrderButton);
GATEWAKE_COMPONENT(FollowMeOrderButton);
GATEWAKE_COMPONENT(FollowMyTargetOrderButton);

bool FollowOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<Unit> target = GetTargetUnit();
    // The group test guards the dereference of the target that follows it.
    return IsOtherGroupTarget(target.Get()) && !target->IsStatic() && GetOrderedUnitIsMobile();
}

void FollowOrderButton::StartOrder() {
    const Ref<Unit> target = GetTargetUnit();
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!target || !ordered)
        return;
    const Ref<MoveToObjective> objective = VarnObjectHelper::NewGameObject<MoveToObjective>();
    objective->AllowTimeout = false;
    objective->Target = std::make_shared<SceneTarget>();
    // The objective is given the unit itself and not a position, so the destination is tied to the
    // unit.
    objective->Target->TargetUnit = target;
    objective->Target->HadSceneObject = true;
    objective->MatchTargetOrientation = true;
    // The group keeps following: the move never completes by arriving.
    objective->CompleteOnReachTarget = false;
    // The group is created when the ship has none, so a lone ship can follow too.
    OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(*ordered, true), *objective);
}

} // namespace gatewake
