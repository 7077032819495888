/*
 * Edits a working copy of one team's ships and gives the result back when the player leaves the
 * screen. The set-up screen passes itself in; its edited team is looked up, its ships are cloned
 * into the selected list, and the buttons then change that list alone. Selection changes in either
 * list lead back to one routine that enables or disables the buttons. On the way back the classes
 * are handed over in list order. That order is what decides the player's ship, so nothing here
 * sets a player flag on an entry.
 */
#include "ui/menus/SkirmishTeamSetupScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/SkirmishSetupScreen.h"
#include "ui/menus/SkirmishTeamSetupShipList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishTeamSetupScreen);

void SkirmishTeamSetupScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("AvailableShipList", AvailableShipList);
    fields("SelectedShipList", SelectedShipList);
    fields("TeamLabel", TeamLabel, Optional);
    fields("AddShipButton", AddShipButton);
    fields("RemoveShipButton", RemoveShipButton);
    fields("SetAsPlayerButton", SetAsPlayerButton);
    fields("ClearButton", ClearButton, Optional);
    fields("ShipInfoButton", ShipInfoButton, Optional);
}

// The caller must have set EditedTeam first, since the name, the index and the ships are all read
// from it here. Passing null drops the link, which also stops onNavigatingBack from handing
// anything over.
void SkirmishTeamSetupScreen::SetSkirmishSetupUI(Ref<SkirmishSetupScreen> setupScreen) {
    skirmishSetupUI = setupScreen;
    if (!setupScreen)
        return;
    const std::vector<SkirmishTeamRef>& teams = setupScreen->GetTeams();
    // Teams are matched by pointer, not by name or content. A team that is not in the list gives
    // -1, and with that index the edits are not written back.
    const auto found = std::ranges::find(teams, setupScreen->EditedTeam);
    editedTeamIndex = found == teams.end() ? -1 : static_cast<int>(found - teams.begin());
    if (TeamLabel)
        TeamLabel->Text = setupScreen->EditedTeam ? setupScreen->EditedTeam->TeamName : std::string();
    std::vector<SkirmishShipItemRef> copies;
    // Cloning keeps the set-up's own entries untouched while editing, so the line-up stays as it
    // was until the player goes back.
    for (const SkirmishShipItemRef& ship : setupScreen->GetTeamShips(editedTeamIndex))
        copies.push_back(ship->Clone());
    if (SelectedShipList) {
        // Set before the items, because a row compares this index with 0 to decide whether its
        // first ship carries the player mark.
        SelectedShipList->TeamIndex = editedTeamIndex;
        SelectedShipList->SetItems(copies);
    }
    RefreshButtons();
}

// A selection in the team's list wins over one among the classes on offer, so with both lists
// selected the information shown is about the team's ship.
SkirmishShipItemRef SkirmishTeamSetupScreen::GetCurrentShipType() const {
    if (SelectedShipList)
        if (SkirmishShipItemRef selected = SelectedShipList->GetSelectedItem())
            return selected;
    return AvailableShipList ? AvailableShipList->GetSelectedItem() : nullptr;
}

std::vector<SkirmishShipItemRef> SkirmishTeamSetupScreen::selectedShips() const {
    return SelectedShipList ? SelectedShipList->GetActiveItems() : std::vector<SkirmishShipItemRef>{};
}

// ---- Editing ----

void SkirmishTeamSetupScreen::AddShip() {
    if (!AvailableShipList || !SelectedShipList)
        return;
    const SkirmishShipItemRef available = AvailableShipList->GetSelectedItem();
    if (!available)
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    // RefreshButtons uses the same limit and fallback; keep the two in step, or the button and the
    // action will disagree. With a limit of 6, a team of 5 takes one more and a team of 6 takes
    // none.
    const int limit = controller ? controller->MaxSkirmishTeamShips : 6;
    if (static_cast<int>(selectedShips().size()) >= limit)
        return;
    // Each addition is a new object, so adding one class twice gives two entries that pointer
    // comparisons can tell apart. Adding the offered entry itself would make them the same ship to
    // the row that looks for the first place.
    SelectedShipList->Add(available->Clone());
    RefreshButtons();
    SelectedShipList->Refresh();
    // The class on offer is selected again, so another press adds one more of the same class.
    AvailableShipList->SetSelectedItem(available);
}

void SkirmishTeamSetupScreen::RemoveShip() {
    if (!SelectedShipList || !AvailableShipList)
        return;
    // Remembered before the removal so that a neighbour can be selected afterwards. From three
    // ships, removing position 0 selects the former second ship, now at 0; removing position 2
    // clamps to 1; removing the only ship clamps to -1.
    int position = SelectedShipList->GetSelectedIndex();
    if (position < 0)
        return;
    SelectedShipList->RemoveAt(position);
    const std::vector<SkirmishShipItemRef> ships = selectedShips();
    if (position >= static_cast<int>(ships.size()))
        position = static_cast<int>(ships.size()) - 1;
    if (position < 0) {
        // The last ship went: the first class on offer is selected, so that the information button stays usable.
        if (!AvailableShipList->GetActiveItems().empty())
            AvailableShipList->SetSelectedItem(AvailableShipList->GetActiveItems().front());
    } else {
        SelectedShipList->SetSelectedItem(ships[position]);
    }
    SelectedShipList->Refresh();
    RefreshButtons();
}

// Empties the working copy only; the set-up's team keeps its ships until the player goes back.
void SkirmishTeamSetupScreen::ClearShipSelection() {
    if (SelectedShipList)
        SelectedShipList->SetItems({});
    RefreshButtons();
}

void SkirmishTeamSetupScreen::SetAsPlayerButtonClick() {
    if (!SelectedShipList)
        return;
    // This is a copy of the list's items, so the swap shows only once SetItems puts it back.
    std::vector<SkirmishShipItemRef> ships = selectedShips();
    const int position = SelectedShipList->GetSelectedIndex();
    // A swap with the first ship, not a move to the front.
    if (position >= 1 && position < static_cast<int>(ships.size())) {
        // With ships A, B, C and position 2 the order becomes C, B, A. Position 0 is already the
        // player's place and -1 means no selection, so both skip the swap.
        std::swap(ships[0], ships[position]);
        // Fetched before SetItems replaces the contents, then selected again, so the selection
        // follows the ship to position 0.
        const SkirmishShipItemRef selected = SelectedShipList->GetSelectedItem();
        SelectedShipList->SetItems(ships);
        SelectedShipList->SetSelectedItem(selected);
    }
    SelectedShipList->Refresh();
}

// The button is enabled for any current ship, but the information screen needs a class with a
// prefab too; without one a press does nothing.
void SkirmishTeamSetupScreen::ShowShipInfo() {
    const SkirmishShipItemRef ship = GetCurrentShipType();
    const Ref<UnitClass> unitClass = ship ? ship->unitClass : nullptr;
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (navigator && unitClass && unitClass->UnitPrefab)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*navigator, *unitClass->UnitPrefab);
}

// ---- Classes on offer ----

std::vector<Ref<UnitClass>> SkirmishTeamSetupScreen::GetAvailableShips() {
    std::vector<Ref<UnitClass>> available;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return available;
    // The null test comes first because the other tests, and later the sort by cost, dereference
    // the class.
    for (const Ref<UnitClass>& unitClass : controller->GetLoadedUnitClasses())
        if (unitClass && unitClass->IsPilottable && unitClass->IsUsable && unitClass->ShowInSkirmishUI &&
            !unitClass->IsBarebonesShip())
            available.push_back(unitClass);
    return available;
}

void SkirmishTeamSetupScreen::LoadAvailableShipData() {
    std::vector<Ref<UnitClass>> classes = GetAvailableShips();
    // A stable sort keeps classes of equal cost in the order they were loaded.
    std::ranges::stable_sort(
        classes, [](const Ref<UnitClass>& a, const Ref<UnitClass>& b) { return a->SaleCost < b->SaleCost; });
    std::vector<SkirmishShipItemRef> items;
    items.reserve(classes.size());
    for (const Ref<UnitClass>& unitClass : classes)
        items.push_back(SkirmishShipItem::FromUnitClass(unitClass, false));
    if (!AvailableShipList)
        return;
    AvailableShipList->SetItems(items);
    AvailableShipList->ResetScrollPosition();
}

// ---- Buttons ----

void SkirmishTeamSetupScreen::RefreshButtons() {
    // Depends on the selection in both lists and on the ship count, so each action that changes
    // one of them without a selection event has to call this itself.
    const Ref<GameController> controller = GameController::GetInstance();
    const int limit = controller ? controller->MaxSkirmishTeamShips : 6;
    const int count = static_cast<int>(selectedShips().size());
    WidgetExtensions::SetInteractable(AddShipButton,
                                      AvailableShipList && AvailableShipList->GetSelectedItem() && count < limit);
    WidgetExtensions::SetInteractable(RemoveShipButton, SelectedShipList && SelectedShipList->GetSelectedItem());
    RefreshShipInfoButton();
    WidgetExtensions::SetInteractable(ClearButton, count > 0);
}

void SkirmishTeamSetupScreen::RefreshShipInfoButton() {
    WidgetExtensions::SetInteractable(ShipInfoButton, GetCurrentShipType() != nullptr);
}

// ---- Life cycle ----

void SkirmishTeamSetupScreen::awake() {
    ScreenBase::awake();
    BindLeftClick(*this, SetAsPlayerButton, &SkirmishTeamSetupScreen::SetAsPlayerButtonClick);
}

void SkirmishTeamSetupScreen::start() {
    ScreenBase::start();
    BindLeftClick(*this, ClearButton, &SkirmishTeamSetupScreen::ClearShipSelection);
    BindLeftClick(*this, ShipInfoButton, &SkirmishTeamSetupScreen::ShowShipInfo);
    // The event's arguments are ignored: the handler reads the current state of both lists
    // instead, so one handler serves them both.
    const auto refreshButtons = [this](ItemListUI<SkirmishShipItemRef>&, const SkirmishShipItemRef&,
                                       const SkirmishShipItemRef&) { RefreshButtons(); };
    if (AvailableShipList)
        AvailableShipList->SelectedItemChanged.Subscribe(*this, refreshButtons);
    if (SelectedShipList)
        SelectedShipList->SelectedItemChanged.Subscribe(*this, refreshButtons);
    BindLeftClick(*this, AddShipButton, &SkirmishTeamSetupScreen::AddShip);
    BindLeftClick(*this, RemoveShipButton, &SkirmishTeamSetupScreen::RemoveShip);
    LoadAvailableShipData();
    RefreshButtons();
}

void SkirmishTeamSetupScreen::onEnable() {
    ScreenBase::onEnable();
    // An existing selection is kept, and an empty list is left alone because front() needs at
    // least one item.
    if (AvailableShipList && !AvailableShipList->GetActiveItems().empty() && !AvailableShipList->GetSelectedItem())
        AvailableShipList->SetSelectedItem(AvailableShipList->GetActiveItems().front());
}

void SkirmishTeamSetupScreen::update() {
    ScreenBase::update();
    // Checked on every update rather than in RefreshButtons, so it follows the position even when
    // the same ship stays selected and merely moves. An index above 0 rules out both no selection
    // and the ship already in first place.
    if (SetAsPlayerButton)
        SetAsPlayerButton->Interactable = SelectedShipList && SelectedShipList->GetSelectedIndex() > 0;
}

void SkirmishTeamSetupScreen::refresh() {
    ScreenBase::refresh();
    if (AvailableShipList)
        AvailableShipList->Refresh();
    if (SelectedShipList)
        SelectedShipList->Refresh();
    RefreshButtons();
}

bool SkirmishTeamSetupScreen::onNavigatingBack() {
    // An index of -1 means the edited team was not found, so there is no place to write to. An
    // emptied list is still handed over, which leaves the team without ships.
    if (skirmishSetupUI && editedTeamIndex >= 0) {
        std::vector<Ref<UnitClass>> classes;
        // Only classes are passed; SetTeamShips makes new entries from them, so order is the one
        // thing besides the class that survives.
        for (const SkirmishShipItemRef& ship : selectedShips())
            classes.push_back(ship->unitClass);
        skirmishSetupUI->SetTeamShips(editedTeamIndex, classes);
    }
    return ScreenBase::onNavigatingBack();
}

} // namespace gatewake
