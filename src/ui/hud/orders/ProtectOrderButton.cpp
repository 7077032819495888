/*
 * Lights a protect button when its target qualifies and, on a click, gives the ordered unit's
 * group an objective to protect that target. The check and the order both ask the virtual
 * GetTargetUnit, so the derived buttons differ only in the unit they return.
 */
#include "ui/hud/orders/ProtectOrderButton.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(ProtectOrderButton);
GATEWAKE_COMPONENT(ProtectMeOrderButton);
GATEWAKE_COMPONENT(ProtectMyTargetOrderButton);

bool ProtectOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<Unit> target = GetTargetUnit();
    return IsOtherGroupTarget(target.Get()) && GetOrderedUnitIsMobile() && !GetOrderedUnit()->IsHostileTo(target.Get());
}

void ProtectOrderButton::StartOrder() {
    // Both units are fetched again at the click, and if either is missing the order ends before an
    // objective is created.
    const Ref<Unit> target = GetTargetUnit();
    const Ref<Unit> ordered = GetOrderedUnit();
    if (!target || !ordered)
        return;
    const Ref<ProtectObjective> objective = VarnObjectHelper::NewGameObject<ProtectObjective>();
    objective->AllowTimeout = false;
    objective->Target = std::make_shared<SceneTarget>();
    objective->Target->TargetUnit = target;
    objective->Target->HadSceneObject = true;
    objective->MatchTargetOrientation = true;
    OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(*ordered, true), *objective);
}

} // namespace gatewake
