#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <string>
#include <vector>

namespace gatewake {

class Button;
class CargoFactoryItemListUI;
class CargoUsageSlider;
class DockedShipItemList;
class HullSlider;
class Label;
class Person;
class ShipCargoItemList;
class ShipComponentsItemList;
class Toggle;
class Unit;
class UnitConditionControllerUI;

/// What the scanner learns of another unit at the moment of the scan: its name, faction, pilot, order, hull, shields,
/// cargo load and passengers, and in panels its cargo, fittings, docked ships and factory. Unlike the unit
/// information it reads the live unit.
class ShipScanScreen : public EngineScreenUI<> {
public:
    std::vector<Ref<GameObject>> Panels;
    Ref<GameObject> DefaultPanel;
    std::vector<Ref<Toggle>> PanelToggles;
    Ref<Toggle> DefaultPanelToggle;
    Ref<Toggle> DockedShipsToggle;
    Ref<Toggle> FactoryToggle;
    Ref<Button> FactionInfoButton;
    Ref<GameObject> PilotRoot;
    Ref<Label> PilotText;
    Ref<GameObject> CurrentOrderRoot;
    Ref<Label> PassengersLabel;
    Ref<Label> FactionLabel;
    Ref<Label> ShipNameLabel;
    /// The scanned unit.
    Ref<gatewake::Unit> Unit;
    Ref<ShipCargoItemList> CargoItemList;
    Ref<ShipComponentsItemList> ComponentsList;
    Ref<DockedShipItemList> DockedShipsList;
    Ref<CargoFactoryItemListUI> CargoFactoryList;
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<gatewake::HullSlider> HullSlider;
    Ref<CargoUsageSlider> CargoSlider;
    Ref<Label> CurrentOrderText;

    void Describe(Fields& fields) override;

    void FactionInfoButtonClick();
    std::string GetPilotText(const gatewake::Unit& unit) const;
    std::string GetPilotExtraInfoText(const Person& pilot) const;
    std::string GetPassengersText() const;
    void RefreshPassengersText();
    void RefreshComponentsList();
    void RefreshDockedShipsList();
    void RefreshCargoFactoryList();

protected:
    void awake() override;
    void refresh() override;
};

} // namespace gatewake
