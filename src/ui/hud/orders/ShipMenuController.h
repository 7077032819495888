#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Button;
class DockingBayButtonController;
class HudScreenUI;
class RenameUnitScreen;
class Unit;
class UnitComponentHolder;

/// The ship panel of the HUD's menus: rename, cargo, components, passengers, information, orders and docking bay
/// of the player's own ship.
class ShipMenuController : public Component {
public:
    /// Shows the docking bay of the player's ship.
    Ref<DockingBayButtonController> DockingBayButton;
    Ref<Button> CargoButton;
    Ref<Button> ComponentsButton;
    Ref<Button> PassengersButton;
    Ref<Button> ShipInfoButton;
    Ref<Button> UnitOrdersButton;
    Ref<Button> RenameShipButton;

    void Describe(Fields& fields) override;

    /// Pauses the game and opens the rename screen for the ship; a ship without components is not renamed.
    void RenameShipButtonClick();
    /// Stores the name when confirmed; unpauses in every case.
    void RenameShipConfirmed(RenameUnitScreen& sender, bool rename, const std::string& name);
    void CargoButtonClick();
    void ComponentsButtonClick();
    void PassengersButtonClick();
    void ShipInfoButtonClick();
    void UnitOrdersButtonClick();

private:
    void Awake() override;
    void Update() override;
    Ref<Unit> playerUnit() const;

    Ref<HudScreenUI> hud;
    /// The ship that the open rename screen renames.
    Ref<UnitComponentHolder> renamedShip;
};

} // namespace gatewake
