/*
 * Runs the panel for the unit the player is in while docked. Refresh asks the rule methods which
 * actions are open and sets the buttons, name texts and condition display to match; it also passes
 * the current unit to the docking bay and cargo transfer controllers. Awake ties the buttons to
 * their click handlers, which open a screen through the navigator or change the game through the
 * engine, the player or DockUI. The rules take the unit from DockUI, while several clicks ask the
 * engine for the player's unit, so both have to be there for the panel to work fully.
 */
#include "ui/station/dock/ShipUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/dock/DockingBayButtonController.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipUI);

namespace {

// Callers name their local variable docked, since one named dock would hide this function in its
// own initializer.
Ref<DockUI> dock() {
    return DockUI::GetInstance();
}

// Null without a DockUI as well as when it names no current unit, so callers need one check for
// both.
Ref<Unit> currentUnit() {
    const Ref<DockUI> docked = dock();
    return docked ? docked->GetPlayerCurrentUnit() : nullptr;
}

/// The engine, the local player and a living player unit, without which the panel has nothing to show.
bool hasLivingPlayer() {
    // Refresh leans on this test: once it passes, the engine and the local player are used there
    // without another check.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !engine->GetLocalPlayer())
        return false;
    const Ref<Unit> unit = engine->GetLocalUnit();
    return unit && unit->IsValidAndNotDestroyed();
}

void setPaused(bool paused) {
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->SetPaused(paused);
}

} // namespace

void ShipUI::Describe(Fields& fields) {
    Component::Describe(fields);
    // The key starts with a capital but the member with a small letter, as a member spelled like
    // the key would hide the name of its own type.
    fields("DockingBayButtonController", dockingBayButtonController, Optional);
    fields("ShipConditionController", ShipConditionController, Optional);
    fields("ShipNameText", ShipNameText, Optional);
    fields("UnitNameText", UnitNameText, Optional);
    fields("CargoTransferButtonController", CargoTransferButtonController, Optional);
    fields("RenameShipButton", RenameShipButton, Optional);
    fields("ClearWaypointButton", ClearWaypointButton, Optional);
    fields("EquipmentButton", EquipmentButton, Optional);
    fields("ExitShipButton", ExitShipButton, Optional);
    fields("OrdersButton", OrdersButton, Optional);
    fields("PassengersButton", PassengersButton, Optional);
    fields("PilotShipButton", PilotShipButton, Optional);
    fields("RepairButton", RepairButton, Optional);
    fields("SellShipButton", SellShipButton, Optional);
    fields("ShipCargoButton", ShipCargoButton, Optional);
    fields("ShipComponentsButton", ShipComponentsButton, Optional);
    fields("ShipInfoButton", ShipInfoButton, Optional);
    fields("TradeButton", TradeButton, Optional);
    fields("UndockButton", UndockButton, Optional);
    fields("JobBoardLabel", JobBoardLabel, Optional);
}

void ShipUI::Awake() {
    DockWidgets::BindClick(*this, SellShipButton, [this] { SellShipButtonClick(); });
    DockWidgets::BindClick(*this, TradeButton, [this] { TradeButtonClick(); });
    DockWidgets::BindClick(*this, EquipmentButton, [this] { EquipmentButtonClick(); });
    DockWidgets::BindClick(*this, RepairButton, [this] { RepairButtonClick(); });
    DockWidgets::BindClick(*this, ShipCargoButton, [this] { ShipCargoButtonClick(); });
    DockWidgets::BindClick(*this, PassengersButton, [this] { PassengersButtonClick(); });
    DockWidgets::BindClick(*this, ExitShipButton, [this] { ExitShipButtonClick(); });
    DockWidgets::BindClick(*this, ShipInfoButton, [this] { ShipInfoButtonClick(); });
    DockWidgets::BindClick(*this, ClearWaypointButton, [this] { ClearWaypointButtonClick(); });
    DockWidgets::BindClick(*this, OrdersButton, [this] { OrdersButtonClick(); });
    DockWidgets::BindClick(*this, PilotShipButton, [this] { PilotShipButtonClick(); });
    DockWidgets::BindClick(*this, UndockButton, [this] { UndockButtonClick(); });
    DockWidgets::BindClick(*this, RenameShipButton, [this] { RenameShipButtonClick(); });
    DockWidgets::BindClick(*this, ShipComponentsButton, [this] { ShipComponentsButtonClick(); });
}

// ---- Rules ----

bool ShipUI::ShouldShowSellShipButton() {
    const Ref<DockUI> docked = dock();
    if (!docked || !docked->CanDockedShipTrade())
        return false;
    const Ref<Unit> unit = docked->GetPlayerCurrentUnit();
    // Looks at the unit the ship is docked in directly, not at the root of the dock chain as
    // ShouldShowEquipment does. For a ship in a carrier that is itself docked at a station, this
    // asks the carrier for a ship trader, while ShouldShowEquipment asks the station for its
    // trader.
    const Ref<Unit> dockUnit = unit->GetComponents() ? unit->GetComponents()->GetDockUnit() : nullptr;
    return dockUnit && dockUnit->GetShipTrader() &&
           DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIShipTrader);
}

// Leaves the trading partner to DockUI's cargo test, CanDockedShipTradeCargo, which is separate
// from the CanDockedShipTrade that selling, equipment and repair ask.
bool ShipUI::ShouldShowTrader() {
    const Ref<DockUI> docked = dock();
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUITrade) && docked &&
           docked->CanDockedShipTradeCargo();
}

bool ShipUI::ShouldShowEquipment() {
    const Ref<DockUI> docked = dock();
    if (!DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIEquipment) || !docked ||
        !docked->CanDockedShipTrade())
        return false;
    const Ref<Unit> root = docked->GetPlayerCurrentUnit()->GetRootUnit();
    return root && root->HasComponentTrader();
}

bool ShipUI::ShouldShowRepair() {
    const Ref<DockUI> docked = dock();
    if (!docked || !docked->CanDockedShipTrade())
        return false;
    const Ref<Unit> unit = docked->GetPlayerCurrentUnit();
    if (!unit->IsOwnedByPlayer() || !unit->IsDocked() || !unit->GetComponents())
        return false;
    // The facilities are a property of the dock unit's class, so all units of one class answer
    // alike. As with selling, only the direct dock unit counts, not a station further up the
    // chain.
    const Ref<Unit> dockUnit = unit->GetComponents()->GetDockUnit();
    const Ref<UnitClass> dockClass = dockUnit ? dockUnit->GetUnitClass() : nullptr;
    return dockClass && dockClass->HasRepairFacilities &&
           DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIRepair);
}

bool ShipUI::ShouldShowShipCargo() {
    const Ref<Unit> unit = currentUnit();
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIShipCargo) && unit && unit->IsOwnedByPlayer() &&
           unit->GetComponents() && unit->GetComponents()->cargoBayComponent;
}

// Depends on the permission alone, so the button can be live without a current unit; the click
// then checks for the units itself.
bool ShipUI::ShouldShowPassengerInfo() {
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockPassengerModule);
}

bool ShipUI::CanExitCurrentShip() {
    const Ref<Unit> unit = currentUnit();
    return unit && unit->IsDocked();
}

// Once the player has stepped out into the station, the current unit is the station itself and the
// button goes dead.
bool ShipUI::ShouldShowShipInfo() {
    const Ref<Unit> unit = currentUnit();
    return unit && unit->GetUnitType() != UnitType::Station;
}

// ---- Refresh ----

void ShipUI::Refresh() {
    // Returning here leaves the panel as it last looked rather than clearing it.
    if (!hasLivingPlayer())
        return;
    // May still be null past the test above, which looks at the engine's local unit and not at
    // DockUI's; the code below therefore keeps checking it.
    const Ref<Unit> unit = currentUnit();
    if (CargoTransferButtonController) {
        // The unit has to be set before Refresh, which searches the dock chain from it.
        CargoTransferButtonController->TransferringUnit = unit;
        CargoTransferButtonController->Refresh();
    }
    WidgetExtensions::SetInteractable(SellShipButton, ShouldShowSellShipButton());
    WidgetExtensions::SetInteractable(TradeButton, ShouldShowTrader());
    WidgetExtensions::SetInteractable(EquipmentButton, ShouldShowEquipment());
    WidgetExtensions::SetInteractable(RepairButton, ShouldShowRepair());
    WidgetExtensions::SetInteractable(ShipCargoButton, ShouldShowShipCargo());
    WidgetExtensions::SetInteractable(PassengersButton, ShouldShowPassengerInfo());
    WidgetExtensions::SetInteractable(ExitShipButton, CanExitCurrentShip());
    WidgetExtensions::SetInteractable(ShipInfoButton, ShouldShowShipInfo());
    // Both the engine and the player are used unchecked here, on the strength of hasLivingPlayer
    // at the top.
    const Ref<GamePlayer> player = EngineWQD::GetInstance()->GetLocalPlayer();
    WidgetExtensions::SetInteractable(ClearWaypointButton, player->HasCustomWaypoint());
    if (ShipConditionController)
        ShipConditionController->SetLocalUnit(unit.Get());
    WidgetExtensions::SetInteractable(OrdersButton, true);
    // Only the unit is passed on; that controller refreshes its own button and count every frame.
    if (dockingBayButtonController)
        dockingBayButtonController->Unit = unit;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    if (UnitNameText && holder)
        UnitNameText->Text = holder->GetClassAndSeriesName(false, true);
    if (ShipNameText) {
        // Only a ship with a name of its own shows this text, in quotes: one named Aurora reads
        // "Aurora", while a station or an unnamed ship hides the label. When named is true, unit
        // and holder are both set, which the Format line needs.
        const bool named = unit && holder && unit->GetUnitType() == UnitType::Ship && !holder->GetShipName().empty();
        ShipNameText->GetGameObject().SetActive(named);
        if (named)
            ShipNameText->Text = Format("\"{0}\"", holder->GetShipName());
    }
    const Ref<DockUI> docked = dock();
    // The pilot button is hidden when it cannot be used; the other buttons set here only stop
    // reacting.
    VarnObjectHelper::SetShown(PilotShipButton, docked && docked->CanPilotCurrentShip());
    WidgetExtensions::SetInteractable(UndockButton, docked && docked->CanUndockCurrentShip());
}

// ---- Clicks ----

void ShipUI::SellShipButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowSellShipScreen(*navigator);
}

void ShipUI::TradeButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    // The partner in the trade is the root of the dock chain, so from inside a docked carrier the
    // player trades with the station.
    const Ref<Unit> root = engine ? engine->GetPlayerRootUnit() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit && root)
        ScreenNavigatorExtensions::ShowCargoTradeScreen(*navigator, *unit, *root);
}

void ShipUI::EquipmentButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    const Ref<Unit> root = engine ? engine->GetPlayerRootUnit() : nullptr;
    // The trader comes from the root unit, the same place ShouldShowEquipment looks; without a
    // root or a trader no screen opens.
    const Ref<UnitComponentTrader> trader = root ? root->GetComponentTrader() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit && trader)
        ScreenNavigatorExtensions::ShowEquipmentTradeScreen(*navigator, *unit, *trader);
}

void ShipUI::RepairButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowRepairScreen(*navigator);
}

void ShipUI::ShipCargoButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit)
        ScreenNavigatorExtensions::ShowUnitCargoScreen(*navigator, *unit);
}

void ShipUI::PassengersButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    const Ref<Unit> root = engine ? engine->GetPlayerRootUnit() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit && root)
        ScreenNavigatorExtensions::ShowPassengerInfoScreen(*navigator, *unit, *root);
}

// Steps one level up the dock chain: from a ship in a carrier docked at a station, the player
// moves to the carrier.
void ShipUI::ExitShipButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<Unit> unit = player && player->GetPerson() ? player->GetPerson()->GetCurrentUnit() : nullptr;
    const Ref<Unit> dockUnit = unit && unit->GetComponents() ? unit->GetComponents()->GetDockUnit() : nullptr;
    // A dock unit can only have been found through the engine, so engine needs no check of its own
    // below.
    if (!dockUnit)
        return;
    engine->ChangePlayerUnit(*dockUnit);
    engine->PlayChangeShipAudio();
}

void ShipUI::ShipInfoButtonClick() {
    const Ref<DockUI> docked = dock();
    // Taken from DockUI, as in ShouldShowShipInfo, so that the button and the screen speak of the
    // same unit.
    const Ref<Unit> unit = docked ? docked->GetPlayerCurrentUnit() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*navigator, *unit);
}

void ShipUI::ClearWaypointButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (!player)
        return;
    player->ClearCustomWaypoint();
    UIController::AddQuickMessage("Waypoint Removed");
    // Refreshes at once, so the button goes dead without waiting for the panel's next refresh.
    Refresh();
}

void ShipUI::OrdersButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit)
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *unit);
}

void ShipUI::PilotShipButtonClick() {
    // The pause ends before DockUI is asked to pilot the ship, and also when there is no DockUI.
    setPaused(false);
    if (const Ref<DockUI> docked = dock())
        docked->PilotCurrentShip();
}

void ShipUI::UndockButtonClick() {
    // As with piloting, the game is set running first and DockUI is asked second.
    setPaused(false);
    if (const Ref<DockUI> docked = dock())
        docked->UndockCurrentShip();
}

void ShipUI::RenameShipButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    // Both tests come before the pause: with the game paused and no rename screen open, no
    // callback would set it running again.
    if (!holder || !navigator)
        return;
    setPaused(true);
    // The ship the screen was opened for, whatever the player has done since; the pause ends either way.
    ScreenNavigatorExtensions::ShowRenameShipScreen(
        *navigator, *holder, [holder](RenameUnitScreen& /*sender*/, bool rename, const std::string& name) {
            if (rename && holder)
                holder->SetShipName(name);
            setPaused(false);
        });
}

// Refresh does not touch this button, nor the rename button, so the check for a player unit
// happens only at the click.
void ShipUI::ShipComponentsButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit)
        ScreenNavigatorExtensions::ShowUnitComponentsScreen(*navigator, *unit);
}

} // namespace gatewake
