/*
 * Collects the component bays on a unit's direct children, drops those whose type hides them, and
 * sorts the rest for display.
 */
#include "ui/station/ShipComponentsHelper.h"

#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/units/Unit.h"

#include <algorithm>

namespace gatewake {

std::vector<Ref<ComponentBay>> ShipComponentsHelper::GetUnitVisibleBays(const Unit& unit) {
    std::vector<Ref<ComponentBay>> bays;
    for (const Ref<GameObject>& child : unit.GetGameObject().GetChildren()) {
        const Ref<ComponentBay> bay = child ? child->GetComponent<ComponentBay>() : nullptr;
        // A bay without a type is kept and sorts as order 0, so orders 2, none and 1 come out as
        // none, 1, 2.
        if (!bay || (bay->bayType && bay->bayType->IgnoreInTradeUI))
            continue;
        bays.push_back(bay);
    }
    const auto order = [](const Ref<ComponentBay>& bay) { return bay->bayType ? bay->bayType->OrderInTradeUI : 0; };
    std::ranges::stable_sort(bays, [&](const Ref<ComponentBay>& a, const Ref<ComponentBay>& b) {
        if (order(a) != order(b))
            return order(a) < order(b);
        // Names compare as plain text, so "Bay 10" comes before "Bay 2".
        return a->GetGameObject().GetName() < b->GetGameObject().GetName();
    });
    return bays;
}

} // namespace gatewake
