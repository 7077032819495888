#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class Button;
class DockedShipItemList;
class ICommsHandler;
class Label;
class UnitComponentHolder;
class UnitHangar;
class UnitHangarBay;

/// The units docked in one hangar, of a station or of a carrier: the player may undock one, step into one of their
/// own, give it orders, call its pilot or move cargo to it. Every docking and undocking there refreshes the list.
class DockedShipsScreen : public EngineScreenUI<> {
public:
    Ref<DockedShipItemList> ItemList;
    /// Leave the screen once the hangar's unit is lost.
    bool NavigateBackWhenUnitInvaild = false;
    Ref<Label> TitleText;
    Ref<Button> UndockButton;
    Ref<Button> EnterShipButton;
    Ref<Button> OrdersButton;
    Ref<Button> CargoTransferButton;
    Ref<Button> CommsButton;

    void Describe(Fields& fields) override;

    Ref<UnitHangar> GetHangar() const { return hangar; }
    /// Listens to the docked units of the new hangar only.
    void SetHangar(UnitHangar* value);

    Ref<UnitComponentHolder> GetSelectedUnit() const;
    void RefreshSelectedUnitButtons();
    void RefreshCommsButton();

    bool CanShowOrders() const;
    bool CanUndock() const;
    bool CanEnterShip() const;
    bool CanTransferCargo() const;
    bool CanComms() const;

    void OrdersButtonClick();
    void UndockButtonClick();
    void EnterShipButtonClick();
    void CargoTransferButtonClick();
    void CommsButtonClick();

protected:
    void onDestroy() override;
    void update() override;
    void awake() override;
    void refresh() override;

private:
    bool hasLostHangar() const;
    /// The handler that answers for the selected unit; none while a comms stage shows.
    bool tryGetSelectedCommsHandler(Ref<ICommsHandler>& handler) const;
    void onDockedUnitsChanged(UnitHangar& changed, UnitHangarBay& bay, UnitComponentHolder* oldUnit,
                              UnitComponentHolder* newUnit);

    Ref<UnitHangar> hangar;
};

} // namespace gatewake
