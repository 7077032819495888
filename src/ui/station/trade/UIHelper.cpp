/*
 * Sorts a copy of the bay's entries by load: loads of 5, 9 and 5 give 9, then both fives in their
 * old order.
 */
#include "ui/station/trade/UIHelper.h"

#include "game/universe/components/cargo/CargoBayComponent.h"

#include <algorithm>

namespace gatewake {

std::vector<CargoBayItem> UIHelper::GetCargoItems(const CargoBayComponent& bay) {
    std::vector<CargoBayItem> items = bay.GetCargoItems();
    std::stable_sort(items.begin(), items.end(),
                     [](const CargoBayItem& a, const CargoBayItem& b) { return a.GetLoad() > b.GetLoad(); });
    return items;
}

} // namespace gatewake
