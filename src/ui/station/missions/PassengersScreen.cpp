/*
 * Shows the passenger groups of the player's ship and of the dock, and moves a selected group
 * aboard, back to its source, or out of the game. The screen holds two units, and both are watched
 * through one handler, so a change in the groups of either leads to a refresh. The selection in
 * the item list drives everything else: it decides which buttons are shown and which group a click
 * acts on. Each click checks its conditions again before acting, because the state may have
 * changed since the buttons were last refreshed.
 */
#include "ui/station/missions/PassengersScreen.h"

#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/ToggleWaypointButtonController.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/missions/PassengersScreenItemList.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengersScreen);

namespace {

void showWarning(std::string_view message) {
    if (const Ref<UIController> ui = UIController::GetInstance())
        ui->ShowMessageBox(std::string(message), MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Warning, "");
}

/// The destination, unless it has gone.
Ref<Unit> standingDestination(const PassengerGroup& group) {
    // The test runs on each call and is not stored, because a destination can be destroyed while
    // the group is still travelling.
    const Ref<Unit> destination = group.GetDestination();
    return destination && destination->IsValidAndNotDestroyed() ? destination : nullptr;
}

} // namespace

void ScreenNavigatorExtensions::ShowPassengerInfoScreen(UIScreenNavigator& uiController, Unit& unit, Unit& dockUnit) {
    // The lambda captures Refs by value, so it does not depend on the two reference parameters
    // when the screen runs it.
    uiController.Open<PassengersScreen>(
        [current = Ref<Unit>(unit), dock = Ref<Unit>(dockUnit)](PassengersScreen& screen) {
            screen.SetCurrentUnit(current.Get());
            screen.SetDockUnit(dock.Get());
        });
}

void PassengersScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("SelectedItemRoot", SelectedItemRoot, Optional);
    fields("PickupButton", PickupButton, Optional);
    fields("EjectButton", EjectButton, Optional);
    fields("SetWaypointButton", SetWaypointButton, Optional);
    fields("FreeSpaceLabel", FreeSpaceLabel, Optional);
    fields("ToggleLocationWaypointController", ToggleLocationWaypointController, Optional);
    fields("PassengerCountPrefab", PassengerCountPrefab, Optional);
}

// ---- Units ----

void PassengersScreen::SetCurrentUnit(Unit* value) {
    // Setting the same unit again must do nothing, or the handler would be subscribed to its
    // holder a second time.
    if (currentUnit.Get() == value)
        return;
    // The old unit has to be released before the field is overwritten, since the field is what
    // still leads to the old holder.
    listenTo(currentUnit.Get(), false);
    currentUnit = value;
    listenTo(value, true);
}

void PassengersScreen::SetDockUnit(Unit* value) {
    if (dockUnit.Get() == value)
        return;
    listenTo(dockUnit.Get(), false);
    dockUnit = value;
    listenTo(value, true);
}

// A null unit, or one without a component holder, is skipped. The setters can therefore pass null
// freely, and setting null amounts to unsubscribing from the old unit.
void PassengersScreen::listenTo(Unit* unit, bool listen) {
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    if (!holder)
        return;
    if (listen)
        holder->PassengerGroupsChanged.Subscribe(*this, &PassengersScreen::onPassengerGroupsChanged);
    else
        holder->PassengerGroupsChanged.Unsubscribe(*this, &PassengersScreen::onPassengerGroupsChanged);
}

// The holder that raised the event is ignored, because a refresh reads the groups and counts
// afresh whichever unit changed.
void PassengersScreen::onPassengerGroupsChanged(UnitComponentHolder& /*holder*/) {
    // Groups that end with the world tell a screen that is ending too.
    if (!GetGameObject().IsDoomed())
        Refresh();
}

Ref<PassengerGroup> PassengersScreen::GetSelectedGroup() const {
    return ItemList ? ItemList->GetSelectedItem() : nullptr;
}

int PassengersScreen::GetPassengersAboard(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->GetPassengerCount() : 0;
}

int PassengersScreen::GetPassengerCapacity(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->GetPassengerCapacity() : 0;
}

// ---- Creation and refresh ----

void PassengersScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, PickupButton, [this] { PickupButtonClick(); });
    DockWidgets::BindClick(*this, EjectButton, [this] { EjectButtonClick(); });
    DockWidgets::BindClick(*this, SetWaypointButton, [this] { SetWaypointButtonClick(); });
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(*this, [this](ItemListUI<Ref<PassengerGroup>>&, Ref<PassengerGroup>,
                                                              Ref<PassengerGroup>) { RefreshSelectionButtons(); });
    // Sets the panel and buttons before any selection event has arrived; with nothing selected all
    // three are hidden.
    RefreshSelectionButtons();
}

void PassengersScreen::onDestroy() {
    // Going through the setters, rather than clearing the fields, removes both subscriptions.
    SetCurrentUnit(nullptr);
    SetDockUnit(nullptr);
}

void PassengersScreen::refresh() {
    if (ItemList)
        ItemList->Refresh();
    // The null check must come before refreshFreeSpace, which dereferences currentUnit without
    // testing it.
    if (!currentUnit)
        return;
    refreshFreeSpace();
    RefreshSelectionButtons();
}

// The label reads places taken over places in total: 7 passengers aboard with 10 places gives "7 /
// 10".
void PassengersScreen::refreshFreeSpace() {
    if (FreeSpaceLabel)
        FreeSpaceLabel->Text =
            Format("{0} / {1}", GetPassengersAboard(*currentUnit), GetPassengerCapacity(*currentUnit));
}

// Room is not part of this test. The pickup button stays visible on a full ship, and the click
// then explains the refusal through tryBoard.
bool PassengersScreen::CanPickUpSelected() const {
    const Ref<PassengerGroup> selected = GetSelectedGroup();
    return selected && currentUnit && DockUI::CanUnitTrade(currentUnit.Get()) && selected->IsWaitingForPickup();
}

bool PassengersScreen::CanEjectSelected() const {
    const Ref<PassengerGroup> selected = GetSelectedGroup();
    return selected && currentUnit && selected->GetCurrentUnit() == currentUnit;
}

void PassengersScreen::RefreshSelectionButtons() {
    VarnObjectHelper::SetShown(SelectedItemRoot, static_cast<bool>(GetSelectedGroup()));
    VarnObjectHelper::SetShown(PickupButton, CanPickUpSelected());
    VarnObjectHelper::SetShown(EjectButton, CanEjectSelected());
}

void PassengersScreen::update() {
    if (!ToggleLocationWaypointController)
        return;
    const Ref<PassengerGroup> selected = GetSelectedGroup();
    // Set on every update, so the target is cleared as soon as the selection or its destination
    // goes away.
    ToggleLocationWaypointController->CurrentTarget = selected ? standingDestination(*selected) : nullptr;
}

// ---- Actions ----

bool PassengersScreen::SetWaypointToDestination(const PassengerGroup& group) {
    const Ref<Unit> destination = standingDestination(group);
    const Ref<GamePlayer> player = EngineWQD::FindLocalPlayer();
    if (!destination || !player)
        return false;
    player->SetCustomWaypoint(*destination, true, true);
    return true;
}

// Precondition: currentUnit is set, which PickupButtonClick makes sure of before calling.
bool PassengersScreen::tryBoard(PassengerGroup& group) {
    const int capacity = GetPassengerCapacity(*currentUnit);
    // Tested before the free space, so that a ship without places gets the message about the
    // module and not the one about space.
    if (capacity < 1) {
        showWarning(NoModuleMessage);
        return false;
    }
    // A group travels together or not at all.
    if (capacity - GetPassengersAboard(*currentUnit) < group.GetPassengerCount()) {
        showWarning(NoSpaceMessage);
        return false;
    }
    UIController::AddQuickMessage(Format("{0} passengers added", group.GetPassengerCount()));
    group.SetCurrentUnit(currentUnit.Get());
    return true;
}

void PassengersScreen::PickupButtonClick() {
    if (!currentUnit) {
        Log::Error("{0}", NoShipError);
        return;
    }
    const Ref<PassengerGroup> selected = GetSelectedGroup();
    // A second click finds the group aboard already.
    if (!selected || !CanPickUpSelected() || !tryBoard(*selected))
        return;
    // Reached only after boarding succeeded, so a refused group neither sets a waypoint nor leaves
    // the screen.
    SetWaypointToDestination(*selected);
    if (const Ref<DockUI> dock = GetDockUI())
        dock->NavigateToInitialScreen();
}

void PassengersScreen::EjectButtonClick() {
    const Ref<PassengerGroup> selected = GetSelectedGroup();
    if (!selected || !CanEjectSelected())
        return;
    // A group put off where it came from goes back to the dock. The test for dockUnit keeps a
    // group without a source from matching a missing dock.
    if (dockUnit && selected->GetSource() == dockUnit) {
        selected->SetCurrentUnit(dockUnit.Get());
        return;
    }
    // Anywhere else there is nowhere to put the group, so its game object is destroyed and the
    // group cannot be picked up again.
    Destroy(Ref<GameObject>(&selected->GetGameObject()));
}

void PassengersScreen::SetWaypointButtonClick() {
    if (const Ref<PassengerGroup> selected = GetSelectedGroup())
        SetWaypointToDestination(*selected);
}

} // namespace gatewake
