#pragma once

#include "ui/framework/EngineScreenUI.h"
#include "ui/station/ships/ShipTradeItemList.h"

#include <vector>

namespace gatewake {

class Toggle;
class UnitShipTrader;

/// The ship dealer of the station where the player is docked: one row per ship class on offer, cheapest first, and a
/// switch that adds the bare hulls. Choosing a row opens the purchase of that ship.
class ShipTradeUI : public EngineScreenUI<> {
public:
    Ref<Toggle> ShowBarebonesShipsToggle;
    Ref<ShipTradeItemListUI> ItemList;

    void Describe(Fields& fields) override;

    Ref<UnitShipTrader> GetShipTrader() const { return shipTrader; }

    /// Ordered by the classes' sale cost; classes that cannot be bought are left out.
    std::vector<ShipOffer> GetItems();
    void SetItems();
    void UpdateShipTraderReference();
    void AttemptToBuyShip(const ShipOffer& item);
    void NavigateToBuyShip();
    void ShowBarebonesShipsToggleValueChanged(bool value);
    /// The offer `change` places after `current` among those shown, wrapping; none when none is shown.
    ShipOffer ChangeShip(const ShipOffer& current, int change) const;

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    bool isListed(const UnitShipTraderItem& item) const;

    ShipOffer buyingItem;
    Ref<UnitShipTrader> shipTrader;
};

} // namespace gatewake
