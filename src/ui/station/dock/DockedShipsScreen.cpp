/*
 * Lists the units docked in one hangar and lets the player act on the selected one. SetHangar
 * passes the hangar to ItemList and subscribes to its docking event, which refreshes the screen.
 * The Can methods decide from the current selection which buttons may be used; update asks them
 * anew each frame while the screen stays open, and a refresh or a change of selection asks all but
 * CanComms as well. The click handlers fetch the selection again and hand the work to the
 * navigator, the engine, DockUI or the comms dialogue.
 */
#include "ui/station/dock/DockedShipsScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/comms/DialogControllerUI.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/dock/DockedShipItemList.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockedShipsScreen);

namespace {

constexpr std::string_view LostContactMessage = "Lost contact with target";

// A holder may have no unit, so callers check the result even when something is selected.
Ref<Unit> unitOf(const Ref<UnitComponentHolder>& holder) {
    return holder ? holder->GetUnit() : nullptr;
}

} // namespace

void DockedShipsScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("NavigateBackWhenUnitInvaild", NavigateBackWhenUnitInvaild);
    fields("TitleText", TitleText, Optional);
    fields("UndockButton", UndockButton, Optional);
    fields("EnterShipButton", EnterShipButton, Optional);
    fields("OrdersButton", OrdersButton, Optional);
    fields("CargoTransferButton", CargoTransferButton, Optional);
    fields("CommsButton", CommsButton, Optional);
}

// Setting the same hangar again returns early, which keeps the screen from subscribing twice. Null
// is allowed and leaves the screen listening to nothing. The list is handed the new hangar but not
// refreshed here, so the rows of the old one stay until the next refresh.
void DockedShipsScreen::SetHangar(UnitHangar* value) {
    if (hangar.Get() == value)
        return;
    // Has to come before the assignment, as the old hangar is reached through this same member.
    if (hangar)
        hangar->DockedUnitsChanged.Unsubscribe(*this, &DockedShipsScreen::onDockedUnitsChanged);
    hangar = value;
    if (ItemList)
        ItemList->Hangar = hangar;
    if (hangar)
        hangar->DockedUnitsChanged.Subscribe(*this, &DockedShipsScreen::onDockedUnitsChanged);
}

void DockedShipsScreen::onDockedUnitsChanged(UnitHangar& /*changed*/, UnitHangarBay& /*bay*/,
                                             UnitComponentHolder* /*oldUnit*/, UnitComponentHolder* /*newUnit*/) {
    Refresh();
}

Ref<UnitComponentHolder> DockedShipsScreen::GetSelectedUnit() const {
    return ItemList ? ItemList->GetSelectedItem() : nullptr;
}

// ---- Creation and refresh ----

void DockedShipsScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, OrdersButton, [this] { OrdersButtonClick(); });
    DockWidgets::BindClick(*this, UndockButton, [this] { UndockButtonClick(); });
    DockWidgets::BindClick(*this, EnterShipButton, [this] { EnterShipButtonClick(); });
    DockWidgets::BindClick(*this, CargoTransferButton, [this] { CargoTransferButtonClick(); });
    DockWidgets::BindClick(*this, CommsButton, [this] { CommsButtonClick(); });
    // Covers the four unit buttons; the comms button waits for the next update.
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(*this,
                                                [this](ItemListUI<Ref<UnitComponentHolder>>&, Ref<UnitComponentHolder>,
                                                       Ref<UnitComponentHolder>) { RefreshSelectedUnitButtons(); });
    VarnObjectHelper::SetShown(OrdersButton, true);
}

void DockedShipsScreen::onDestroy() {
    // Ends the subscription, so the hangar does not call into a destroyed screen.
    SetHangar(nullptr);
}

void DockedShipsScreen::refresh() {
    if (ItemList) {
        const Ref<EngineWQD> engine = GetEng();
        // Must be set before the list refreshes, because OnRefreshing copies it into the rows.
        ItemList->LocalFaction = engine ? engine->GetLocalFaction() : nullptr;
        ItemList->Refresh();
    }
    RefreshSelectedUnitButtons();
    const Ref<UnitComponentHolder> holder = hangar ? hangar->GetUnitComponents() : nullptr;
    if (TitleText && holder && holder->GetUnit())
        TitleText->Text = "Docked Ships - " + UnitExtensions::GetFriendlyName(*holder->GetUnit(), false);
}

// A screen without a hangar counts as lost too, as does a hangar whose holder or unit is gone.
bool DockedShipsScreen::hasLostHangar() const {
    const Ref<UnitComponentHolder> holder = hangar ? hangar->GetUnitComponents() : nullptr;
    const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
    return !unit || !unit->IsValidAndNotDestroyed();
}

void DockedShipsScreen::update() {
    // With the option off or no screen to go back to, this one stays open even over a lost hangar,
    // and its buttons keep being refreshed.
    if (NavigateBackWhenUnitInvaild && GetBackTarget() && hasLostHangar()) {
        const Ref<EngineWQD> engine = GetEng();
        const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
        // The message appears only while the player's own unit lives; the screen goes back either
        // way.
        if (player && player->IsValidAndNotDestroyed())
            UIController::AddQuickMessage(std::string(LostContactMessage));
        NavigateBack();
        return;
    }
    RefreshSelectedUnitButtons();
    RefreshCommsButton();
}

// ---- Selected unit ----

bool DockedShipsScreen::CanShowOrders() const {
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    return unit && HudScreenUI::CanShowOrdersForUnit(*unit);
}

bool DockedShipsScreen::CanUndock() const {
    const Ref<DockUI> dock = GetDockUI();
    const Ref<UnitComponentHolder> selected = GetSelectedUnit();
    return selected && dock && dock->CanUndockShip(selected.Get());
}

bool DockedShipsScreen::CanEnterShip() const {
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    return unit && unit->IsOwnedByPlayer();
}

bool DockedShipsScreen::CanTransferCargo() const {
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> current = dock ? dock->GetPlayerCurrentUnit() : nullptr;
    return unit && WorldHelper::CanTransferCargoToUnit(current.Get(), unit.Get());
}

bool DockedShipsScreen::CanComms() const {
    Ref<ICommsHandler> handler;
    return tryGetSelectedCommsHandler(handler);
}

bool DockedShipsScreen::tryGetSelectedCommsHandler(Ref<ICommsHandler>& handler) const {
    // Cleared first, so that no handler from an earlier call is left in the caller's hands when a
    // comms stage is showing.
    handler = nullptr;
    if (DialogControllerUI::IsStageShowing(GetEng().Get()))
        return false;
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    return unit && CommsHelper::TryGetCommsHandlerFromUnit(unit.Get(), handler);
}

// Without a selection each of the four rules answers false, so these buttons go dead together.
void DockedShipsScreen::RefreshSelectedUnitButtons() {
    WidgetExtensions::SetInteractable(OrdersButton, CanShowOrders());
    WidgetExtensions::SetInteractable(UndockButton, CanUndock());
    WidgetExtensions::SetInteractable(EnterShipButton, CanEnterShip());
    WidgetExtensions::SetInteractable(CargoTransferButton, CanTransferCargo());
}

void DockedShipsScreen::RefreshCommsButton() {
    WidgetExtensions::SetInteractable(CommsButton, CanComms());
}

void DockedShipsScreen::OrdersButtonClick() {
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && unit && CanShowOrders())
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *unit);
}

void DockedShipsScreen::UndockButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    // Returns before touching the pause, so a click without an engine or a dock changes nothing.
    if (!engine || !dock)
        return;
    engine->SetPaused(false);
    dock->UndockShip(GetSelectedUnit().Get());
}

void DockedShipsScreen::EnterShipButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (!unit || !unit->IsOwnedByPlayer() || !player || !player->GetPerson())
        return;
    // The person has to be in the new unit before SetUIFromPlayerStatus runs, or the screen would
    // follow the old one.
    player->GetPerson()->SetCurrentUnit(unit.Get());
    engine->PlayChangeShipAudio();
    // A docked unit keeps the dock screen, which now shows the new ship.
    engine->SetUIFromPlayerStatus();
}

void DockedShipsScreen::CargoTransferButtonClick() {
    const Ref<Unit> unit = unitOf(GetSelectedUnit());
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> current = dock ? dock->GetPlayerCurrentUnit() : nullptr;
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    // CanTransferCargo is true only with a selected unit, so unit needs no check of its own;
    // current does, since that rule passes it on to WorldHelper unchecked.
    if (!CanTransferCargo() || !navigator || !current)
        return;
    ScreenNavigatorExtensions::ShowCargoTransferScreen(*navigator, *current, *unit);
}

void DockedShipsScreen::CommsButtonClick() {
    Ref<ICommsHandler> handler;
    // Looks the handler up again at the click, since a stage may have opened after the button was
    // last refreshed.
    if (tryGetSelectedCommsHandler(handler))
        DialogControllerUI::StartConversation(GetEng().Get(), *handler);
}

} // namespace gatewake
