#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class UnitClass;

/// One ship class a dealer sells.
struct UnitShipTraderItem {
    /// Saved with the dealer; pricing does not use it.
    float SellMultiplier = 1;
    Ref<UnitClass> unitClass;

    void Describe(Fields& fields);
};

/// A shared list of ships that dealers can point to.
class UnitShipTraderProfile : public Component {
public:
    std::vector<UnitShipTraderItem> ShipTradeItems;

    void Describe(Fields& fields) override;
};

/// A ship dealer, on a station or on its class object.
class UnitShipTrader : public Component {
public:
    Ref<UnitShipTraderProfile> Profile;
    /// Saved with the station.
    std::vector<UnitShipTraderItem> ShipTradeItems;

    void Describe(Fields& fields) override;

    /// The profile's list when there is a profile, else the dealer's own.
    const std::vector<UnitShipTraderItem>& GetShipItems() const;
    bool Sells(const UnitClass& unitClass) const;
    /// Keeps the first entry of each class in the dealer's own list.
    void TrimDuplicates();
};

} // namespace gatewake
