/*
 * Tests whether the ordered ship may dock at the target a derived button supplies, and passes the
 * order to `OrdersHelper`. The test and the order each fetch the target anew.
 */
#include "ui/hud/orders/DockOrderButton.h"

#include "game/ai/OrdersHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockOrderButton);
GATEWAKE_COMPONENT(DockAtMyStationOrderButton);
GATEWAKE_COMPONENT(DockAtMyTargetOrderButton);
GATEWAKE_COMPONENT(DockAtMyWaypointOrderButton);
GATEWAKE_COMPONENT(DockWithMeOrderButton);

bool DockOrderButton::ShouldBeInteractable() const {
    if (!OrderButton::ShouldBeInteractable())
        return false;
    const Ref<Unit> target = GetTargetUnit();
    const Ref<Unit> ordered = GetOrderedUnit();
    // The group test comes first, and the target is dereferenced only once it has passed.
    if (!IsOtherGroupTarget(target.Get()) || !target->IsDockable())
        return false;
    if (!GetOrderedUnitIsMobile() || !ordered->CanDock() || !MayOrderedUnitDock())
        return false;
    // A ship already docked at this very target gets no order, but one docked elsewhere can be
    // sent on.
    return UnitExtensions::GetDockUnit(*ordered) != target;
}

void DockOrderButton::StartOrder() {
    const Ref<Unit> target = GetTargetUnit();
    if (const Ref<Unit> ordered = GetOrderedUnit(); ordered && target)
        OrderDock(*ordered, *target);
}

void DockOrderButton::OrderDock(Unit& orderedUnit, Unit& targetUnit) {
    OrdersHelper::OrderDockAtTarget(orderedUnit, targetUnit);
}

} // namespace gatewake
