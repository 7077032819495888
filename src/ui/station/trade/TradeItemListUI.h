#pragma once

#include "game/economy/cargo/CargoClass.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <vector>

namespace gatewake {

class CargoTradeScreen;

/// The cargo classes of the cargo trade screen: those the station trades with the player's faction (or all with the
/// screen's setting) and whatever the ship carries, through the screen's type filter, in the screen's sort order.
class TradeItemListUI : public ItemListUI<Ref<CargoClass>> {
public:
    Ref<CargoTradeScreen> TradeMenuUI;

    void Describe(Fields& fields) override;

    /// Stable, by the screen's sort mode and direction.
    void SortItems(std::vector<Ref<CargoClass>>& items) const;
    /// Countermeasures, mines, missiles, then other ammunition; 0 for a class that stands for no projectile.
    static int GetEquipmentSortOrder(const CargoClass& cargoClass);

protected:
    bool DetermineIsStale() override;
    /// True when shown.
    bool IsItemFiltered(const Ref<CargoClass>& item) override;
    void OnRefreshing() override;

private:
    std::vector<Ref<CargoClass>> buildItems();
};

} // namespace gatewake
