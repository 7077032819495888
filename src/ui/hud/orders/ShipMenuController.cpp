/*
 * Keeps the ship panel in step with the player's ship and opens a screen for each of its buttons.
 * Awake finds the HUD and binds the clicks, Update passes the ship to the docking bay button and
 * greys out buttons that would have nothing to show, and the click handlers ask the HUD for the
 * ship again. Renaming is the one action that spans time: it pauses the game, remembers the ship,
 * and finishes in a callback from the rename screen.
 */
#include "ui/hud/orders/ShipMenuController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/station/dock/DockingBayButtonController.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipMenuController);

void ShipMenuController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("DockingBayButton", DockingBayButton, Optional);
    fields("CargoButton", CargoButton, Optional);
    fields("ComponentsButton", ComponentsButton, Optional);
    fields("PassengersButton", PassengersButton, Optional);
    fields("ShipInfoButton", ShipInfoButton, Optional);
    fields("UnitOrdersButton", UnitOrdersButton, Optional);
    fields("RenameShipButton", RenameShipButton, Optional);
}

void ShipMenuController::Awake() {
    // The HUD above the panel, or else the world scene's own.
    hud = GetComponentInParent<HudScreenUI>();
    if (!hud)
        hud = HudScreenUI::GetInstance();
    BindLeftClick(*this, CargoButton, &ShipMenuController::CargoButtonClick);
    BindLeftClick(*this, ComponentsButton, &ShipMenuController::ComponentsButtonClick);
    BindLeftClick(*this, PassengersButton, &ShipMenuController::PassengersButtonClick);
    BindLeftClick(*this, ShipInfoButton, &ShipMenuController::ShipInfoButtonClick);
    BindLeftClick(*this, UnitOrdersButton, &ShipMenuController::UnitOrdersButtonClick);
    BindLeftClick(*this, RenameShipButton, &ShipMenuController::RenameShipButtonClick);
    // The orders button's object is switched on here whatever state the scene left it in.
    if (UnitOrdersButton)
        UnitOrdersButton->GetGameObject().SetActive(true);
}

// Asked anew on every call and not stored, so a change of ship shows on the next frame or click.
// Without a HUD the result is null, which the callers treat as having no ship.
Ref<Unit> ShipMenuController::playerUnit() const {
    return hud ? hud->GetPlayerUnit() : nullptr;
}

void ShipMenuController::Update() {
    const Ref<Unit> ship = playerUnit();
    // Comes before the early return so that a null ship reaches the docking bay button too;
    // otherwise it would hold on to the previous ship.
    if (DockingBayButton)
        DockingBayButton->Unit = ship;
    if (!ship)
        return;
    const Ref<UnitComponentHolder> holder = ship->GetComponents();
    // A passenger module alone is not enough: with the module fitted and 0 passengers on board the
    // button stays grey.
    if (PassengersButton)
        PassengersButton->Interactable = holder && holder->PassengerModule && holder->GetPassengerCount() > 0;
    if (CargoButton) {
        // A ship without a component holder counts as having no cargo bay, so the button goes grey
        // just as it does for an empty bay.
        const Ref<CargoBayComponent> bay = holder ? holder->cargoBayComponent : nullptr;
        CargoButton->Interactable = bay && !bay->IsEmpty();
    }
}

void ShipMenuController::RenameShipButtonClick() {
    const Ref<Unit> ship = playerUnit();
    const Ref<UnitComponentHolder> holder = ship ? ship->GetComponents() : nullptr;
    const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance();
    // Both are checked before the pause, because the resume comes from the rename screen's
    // callback. Pausing without being able to open the screen would leave the game stopped.
    if (!holder || !screens)
        return;
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->SetPaused(true);
    // Kept for RenameShipConfirmed, which must not ask for the player's ship again: that may be
    // another one by then.
    renamedShip = holder;
    // The callback can outlive this panel, so it captures a Ref that it can test instead of a bare
    // this. It also holds the components itself, since renamedShip is out of reach once the panel
    // has gone.
    const Ref<ShipMenuController> self = this;
    ScreenNavigatorExtensions::ShowRenameShipScreen(
        *screens, *holder, [self, holder](RenameUnitScreen& sender, bool rename, const std::string& name) {
            if (self) {
                self->RenameShipConfirmed(sender, rename, name);
                return;
            }
            // The HUD has gone, but the name and the pause are the player's still.
            if (rename && holder)
                holder->SetShipName(name);
            if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
                engine->SetPaused(false);
        });
}

void ShipMenuController::RenameShipConfirmed(RenameUnitScreen& /*sender*/, bool rename, const std::string& name) {
    // The ship the screen was opened for, even if the player has changed ship since.
    if (rename && renamedShip)
        renamedShip->SetShipName(name);
    // Cleared on confirm and cancel alike, and the game resumes on both paths.
    renamedShip = nullptr;
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->SetPaused(false);
}

// With no ship or no screen navigator the click does nothing. The handlers below follow the same
// pattern, as a button may still be lit from an earlier frame.
void ShipMenuController::CargoButtonClick() {
    const Ref<Unit> ship = playerUnit();
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance(); ship && screens)
        ScreenNavigatorExtensions::ShowUnitCargoScreen(*screens, *ship);
}

void ShipMenuController::ComponentsButtonClick() {
    const Ref<Unit> ship = playerUnit();
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance(); ship && screens)
        ScreenNavigatorExtensions::ShowUnitComponentsScreen(*screens, *ship);
}

void ShipMenuController::PassengersButtonClick() {
    // In flight the ship is its own root: it is docked nowhere, so a group put off is gone.
    const Ref<Unit> ship = playerUnit();
    const Ref<Unit> root = ship ? ship->GetRootUnit() : nullptr;
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance(); ship && root && screens)
        ScreenNavigatorExtensions::ShowPassengerInfoScreen(*screens, *ship, *root);
}

void ShipMenuController::ShipInfoButtonClick() {
    const Ref<Unit> ship = playerUnit();
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance(); ship && screens)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*screens, *ship);
}

void ShipMenuController::UnitOrdersButtonClick() {
    const Ref<Unit> ship = playerUnit();
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance(); ship && screens)
        ScreenNavigatorExtensions::ShowOrdersScreen(*screens, *ship);
}

} // namespace gatewake
