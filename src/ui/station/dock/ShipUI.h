#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class DockingBayButtonController;
class DynamicCargoTransferButtonController;
class Label;
class UnitConditionControllerUI;

/// The ship panel of the dock main screen: the name and condition of the unit the player is in, and a button for each
/// thing the player can do with it here. Buttons whose rule fails stay in place, disabled; only the pilot button hides.
class ShipUI : public Component {
public:
    Ref<DockingBayButtonController> dockingBayButtonController;
    Ref<UnitConditionControllerUI> ShipConditionController;
    Ref<Label> ShipNameText;
    Ref<Label> UnitNameText;
    Ref<DynamicCargoTransferButtonController> CargoTransferButtonController;
    Ref<Button> RenameShipButton;
    Ref<Button> ClearWaypointButton;
    Ref<Button> EquipmentButton;
    Ref<Button> ExitShipButton;
    Ref<Button> OrdersButton;
    Ref<Button> PassengersButton;
    Ref<Button> PilotShipButton;
    Ref<Button> RepairButton;
    Ref<Button> SellShipButton;
    Ref<Button> ShipCargoButton;
    Ref<Button> ShipComponentsButton;
    Ref<Button> ShipInfoButton;
    Ref<Button> TradeButton;
    Ref<Button> UndockButton;
    /// Never written by the panel.
    Ref<Label> JobBoardLabel;

    void Describe(Fields& fields) override;

    void Refresh();

    /// Sale and repair look at the unit the ship is docked in; trade and equipment at the root of the dock chain.
    static bool ShouldShowSellShipButton();
    static bool ShouldShowTrader();
    static bool ShouldShowEquipment();
    static bool ShouldShowRepair();
    static bool ShouldShowShipCargo();
    static bool ShouldShowPassengerInfo();
    static bool CanExitCurrentShip();
    static bool ShouldShowShipInfo();

    void SellShipButtonClick();
    void TradeButtonClick();
    void EquipmentButtonClick();
    void RepairButtonClick();
    void ShipCargoButtonClick();
    void PassengersButtonClick();
    void ExitShipButtonClick();
    void ShipInfoButtonClick();
    void ClearWaypointButtonClick();
    void OrdersButtonClick();
    void PilotShipButtonClick();
    void UndockButtonClick();
    void RenameShipButtonClick();
    void ShipComponentsButtonClick();

private:
    void Awake() override;
};

} // namespace gatewake
