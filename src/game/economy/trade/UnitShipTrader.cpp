/*
 * Answers which ship classes a dealer sells, from a shared profile or from its own list. Sells
 * goes through GetShipItems, so a profile hides the dealer's own entries, while TrimDuplicates
 * works on the own list alone.
 */
#include "game/economy/trade/UnitShipTrader.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitShipTraderProfile);
GATEWAKE_COMPONENT(UnitShipTrader);

void UnitShipTraderItem::Describe(Fields& fields) {
    fields("SellMultiplier", SellMultiplier);
    fields("UnitClass", unitClass, Optional);
}

void UnitShipTraderProfile::Describe(Fields& fields) {
    fields("ShipTradeItems", ShipTradeItems);
}

void UnitShipTrader::Describe(Fields& fields) {
    fields("Profile", Profile, Optional);
    fields("ShipTradeItems", ShipTradeItems);
}

// The lists are not merged, so an empty profile means nothing for sale. The result refers to the
// live list, not a copy.
const std::vector<UnitShipTraderItem>& UnitShipTrader::GetShipItems() const {
    return Profile ? Profile->ShipTradeItems : ShipTradeItems;
}

bool UnitShipTrader::Sells(const UnitClass& unitClass) const {
    return std::ranges::any_of(GetShipItems(),
                               [&](const UnitShipTraderItem& item) { return item.unitClass.Get() == &unitClass; });
}

void UnitShipTrader::TrimDuplicates() {
    std::vector<UnitShipTraderItem> kept;
    kept.reserve(ShipTradeItems.size());
    // Classes A, B, A become A, B; the later A is dropped together with its SellMultiplier.
    for (const UnitShipTraderItem& item : ShipTradeItems) {
        const bool seen = std::ranges::any_of(
            kept, [&](const UnitShipTraderItem& earlier) { return earlier.unitClass == item.unitClass; });
        if (!seen)
            kept.push_back(item);
    }
    ShipTradeItems = std::move(kept);
}

} // namespace gatewake
