#pragma once

#include "game/economy/cargo/CargoClass.h"
#include "platform/core/OrderedMap.h"
#include "ui/framework/EngineScreenUI.h"

#include <optional>

namespace gatewake {

class AdvancedCargoUsageSlider;
class Button;
class CargoBayComponent;
class CargoTrader;
class Label;
class Toggle;
class TradeItemListUI;
class TradeMenuColumnHeader;
class Unit;

/// The station's cargo market: every cargo class the station trades or the ship carries, with the station's and
/// the ship's stock, the two prices, and buttons that buy or sell as much as possible at once. A row opens the
/// single-cargo trade screen.
class CargoTradeScreen : public EngineScreenUI<> {
public:
    enum class SortPriceMode : int {
        Name = 0,
        BuyPrice = 1,
        SellPrice = 2,
        ShipQuantity = 3,
        DockQuantity = 4,
    };

    enum class TraderFilterCargoType : int {
        All = 0,
        Cargo = 1,
        Ammo = 2,
    };

    static constexpr std::string_view LostContactMessage = "Lost contact with target";

    /// Leave the screen once the units are no longer docked together; the opener sets it.
    bool InvalidateWhenUnitsNull = false;
    /// List every cargo class, not only those the trader prices.
    bool ShowAllCargos = true;
    SortPriceMode SortMode = SortPriceMode::ShipQuantity;
    /// 1 or -1.
    int SortDirection = -1;
    TraderFilterCargoType CargoTypeFilter = TraderFilterCargoType::All;

    Ref<TradeItemListUI> ItemList;
    Ref<Label> TitleLabel;
    Ref<Label> TradingShipLabel;
    Ref<Label> FilterModeLabel;
    Ref<Button> FilterModeButton;
    Ref<Toggle> ShowCompatibleAmmoOnlyToggle;
    Ref<AdvancedCargoUsageSlider> PlayerCargoUsageSlider;
    Ref<AdvancedCargoUsageSlider> DockCargoUsageSlider;

    void Describe(Fields& fields) override;

    Ref<Unit> GetDockedUnit() const { return dockedUnit; }
    void SetDockedUnit(Unit* value);
    Ref<Unit> GetDockUnit() const { return dockUnit; }
    void SetDockUnit(Unit* value);
    /// Taken afresh from the dock unit on each refresh.
    Ref<CargoTrader> GetUnitTrader() const { return unitTrader; }
    bool IsStale() const { return isStale; }
    void SetIsStale(bool value) { isStale = value; }
    const OrderedMap<SortPriceMode, Ref<TradeMenuColumnHeader>>& GetColumnHeaders() const { return columnHeaders; }

    void CargoBayComponent_CargoAddRemove(CargoBayComponent& bay, CargoClass& cargoClass, int change);

    /// -1 when the station does not sell the class.
    int GetBuyPrice(const CargoClass& cargoClass) const;
    std::optional<int> GetBuyPrice(const CargoClass& cargoClass, int quantity) const;
    /// -1 when the station does not buy the class.
    int GetSellPrice(const CargoClass& cargoClass) const;
    std::optional<int> GetSellPrice(const CargoClass& cargoClass, int quantity) const;
    /// Plain cargo always is; equipment when some component of the docked unit can use it.
    bool IsCargoClassCompatible(const CargoClass& cargoClass) const;

    /// As a click on that column's header, without moving the sort arrow.
    void SortItems(SortPriceMode sortMode);
    /// The class `movement` places after `current` among the listed classes, wrapping; none for an empty list.
    Ref<CargoClass> SwitchCargo(const CargoClass* current, int movement) const;
    void RegisterColumnHeader(SortPriceMode sortMode, TradeMenuColumnHeader& header);
    void ChangeFilterMode();
    void ShowCompatibleAmmoOnlyToggleValueChanged(bool value);
    /// Either unit is gone, or the docked unit's outermost carrier is not the dock unit.
    bool IsInvalid() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void refresh() override;
    void onDestroy() override;

private:
    void refreshFilterLabel();
    void subscribe(Unit* unit);
    void unsubscribe(Unit* unit);

    Ref<Unit> dockedUnit;
    Ref<Unit> dockUnit;
    Ref<CargoTrader> unitTrader;
    bool isStale = true;
    OrderedMap<SortPriceMode, Ref<TradeMenuColumnHeader>> columnHeaders;
};

} // namespace gatewake
