#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <string_view>

namespace gatewake {

class Button;
class GameObject;
class Label;
class PassengerGroup;
class PassengersScreenItemList;
class ToggleWaypointButtonController;
class Unit;
class UnitComponentHolder;

/// The passenger groups aboard the player's ship and, when the ship may trade, those waiting at the station: pick a
/// group up, put one off, or set a waypoint to where one is bound. Fares are paid on arrival, not here.
class PassengersScreen : public EngineScreenUI<> {
public:
    static constexpr std::string_view NoModuleMessage =
        "Passengers cannot be picked up. Passenger Module not installed on current ship";
    static constexpr std::string_view NoSpaceMessage = "Passengers cannot be picked up. Insufficient Space";
    static constexpr std::string_view NoShipError = "Player has no owned ship";

    Ref<PassengersScreenItemList> ItemList;
    /// Shown only while a group is selected.
    Ref<GameObject> SelectedItemRoot;
    Ref<Button> PickupButton;
    Ref<Button> EjectButton;
    Ref<Button> SetWaypointButton;
    Ref<Label> FreeSpaceLabel;
    /// Follows the selected group's destination.
    Ref<ToggleWaypointButtonController> ToggleLocationWaypointController;
    /// Copied once per passenger by the rows.
    Ref<GameObject> PassengerCountPrefab;

    void Describe(Fields& fields) override;

    Ref<Unit> GetCurrentUnit() const { return currentUnit; }
    /// Listens to the groups of the new unit only.
    void SetCurrentUnit(Unit* value);
    Ref<Unit> GetDockUnit() const { return dockUnit; }
    void SetDockUnit(Unit* value);

    Ref<PassengerGroup> GetSelectedGroup() const;
    /// The selection panel, the pickup button and the eject button.
    void RefreshSelectionButtons();
    bool CanPickUpSelected() const;
    bool CanEjectSelected() const;

    void PickupButtonClick();
    void EjectButtonClick();
    void SetWaypointButtonClick();

    /// Passengers aboard the unit, and the places of its passenger module (0 without one).
    static int GetPassengersAboard(const Unit& unit);
    static int GetPassengerCapacity(const Unit& unit);
    /// A waypoint to the group's destination, unless it has none.
    static bool SetWaypointToDestination(const PassengerGroup& group);

protected:
    void onDestroy() override;
    void update() override;
    void awake() override;
    void refresh() override;

private:
    /// Boards the group when the ship has a module and room for all of it; otherwise tells the player why not.
    bool tryBoard(PassengerGroup& group);
    void refreshFreeSpace();
    void listenTo(Unit* unit, bool listen);
    void onPassengerGroupsChanged(UnitComponentHolder& holder);

    Ref<Unit> currentUnit;
    Ref<Unit> dockUnit;
};

} // namespace gatewake
