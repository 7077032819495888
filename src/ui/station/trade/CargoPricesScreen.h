#pragma once

#include "platform/scene/Routine.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/station/trade/CargoPriceItemList.h"

#include <memory>
#include <vector>

namespace gatewake {

class Button;
class CargoClass;
class GameObject;
class Image;
class Label;
class OrderShipDockAtButtonController;
class ToggleWaypointButtonController;
class Unit;

/// Where a cargo class can be bought and sold: the classes on one side, and for the chosen one the known stations
/// that buy it and those that sell it, with their prices, stock and distance. A chosen station can be marked with a
/// waypoint or given as the ship's next dock.
class CargoPricesScreen : public EngineScreenUI<> {
public:
    Ref<CargoClass> cargoClass;
    /// Also list the classes that are not traded.
    bool IncludeEquipment = true;
    /// Game seconds between redraws of the station rows.
    float RefreshPriceListInterval = 3;
    Ref<CargoPriceTypeList> CargoTypeList;
    Ref<CargoPriceItemList> BuyersGrid;
    Ref<CargoPriceItemList> SellersGrid;
    Ref<GameObject> SelectedCargoClassRoot;
    Ref<Image> CargoIconImage;
    Ref<Label> CargoClassLabel;
    Ref<Button> CargoInfoButton;
    Ref<OrderShipDockAtButtonController> orderShipDockAtButtonController;
    Ref<ToggleWaypointButtonController> TogglePriceLocationWaypointController;

    void Describe(Fields& fields) override;

    Ref<Unit> GetSelectedLocation() const { return selectedLocation; }

    void CargoInfoButtonClick();
    /// Built once, when the screen is created.
    void RefreshSelectableCargoTypes();
    /// The classes that are not reserved and are traded (any, with `IncludeEquipment`): plain cargo, then
    /// equipment, then packed stations, each by name.
    std::vector<std::shared_ptr<CargoPriceTypeData>> GetCargoPriceTypeDataItems() const;
    void RefreshCurrentCargoClassDisplay();
    void RefreshPriceLists();
    void RefreshPriceListsActiveItems();
    void ResetScrollPositions();

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    void selectCargoClassIfNull();
    void syncTypeListSelectedItem();
    Routine scrollTypeListToSelected();
    void refreshPriceListsPeriodically();
    void onCargoTypeSelected(const std::shared_ptr<CargoPriceTypeData>& item);
    void onStationSelected(CargoPriceItemList& other, const std::shared_ptr<CargoPriceData>& item);

    Ref<Unit> selectedLocation;
    double nextRefreshPriceListsTime = 0;
};

/// Orders the player's ship to dock at the station chosen on the prices screen.
class OrderShipDockAtButtonController : public Component {
public:
    Ref<Button> button;
    /// Written by the screen every frame.
    Ref<Unit> TargetUnit;

    void Describe(Fields& fields) override;

    void ButtonClick();
    /// The ship can be ordered to dock at the target and is not docked there already.
    bool CanOrderMoveToTarget() const;

private:
    void Awake() override;
    void Update() override;
};

} // namespace gatewake
