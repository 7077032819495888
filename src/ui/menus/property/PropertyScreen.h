#pragma once

#include "game/universe/unitclasses/UnitType.h"
#include "ui/framework/EngineScreenUI.h"

#include <array>
#include <span>
#include <vector>

namespace gatewake {

class Button;
class FleetToggleController;
class GameObject;
class PlayerPropertyList;
class Toggle;
class Unit;

/// Everything the player's faction owns that the player can act on: ships, stations and cargo pods, each carrier
/// followed by what is docked in it. For the selected unit the player sets a waypoint, opens its information, orders
/// or hold, moves aboard or puts it in a fleet.
class PropertyScreen : public EngineScreenUI<> {
public:
    /// Game seconds between rebuilds of the list.
    static constexpr double UpdatePropertyListFrequency = 0.5;
    /// The fleet key of a unit outside the player's fleets, after every fleet.
    static constexpr int NoFleetOrder = 2147483647;
    /// The distance key of a unit that shares its outermost carrier with the player's unit.
    static constexpr int SameCarrierDistance = -2;

    static constexpr std::array<UnitType, 3> DisplayedUnitTypes{UnitType::Ship, UnitType::Station, UnitType::Cargo};

    Ref<Toggle> ShowShipsToggle;
    Ref<Toggle> ShowStationsToggle;
    Ref<Toggle> ShowTurretsToggle;
    Ref<Toggle> ShowCargoToggle;
    Ref<Toggle> ShowDockedShipsToggle;
    Ref<Button> SetWaypointButton;
    Ref<Button> InfoButton;
    Ref<Button> OrdersButton;
    Ref<Button> ShowCargoButton;
    Ref<Button> EnterUnitButton;
    Ref<GameObject> SelectedItemRoot;
    Ref<PlayerPropertyList> PropertyList;
    Ref<gatewake::FleetToggleController> FleetToggleController;

    void Describe(Fields& fields) override;

    std::vector<Ref<Unit>> GetProperty() const;
    bool ShouldShowUnit(const Unit* unit) const;
    /// Stable: by fleet, then distance from the local unit, then name.
    static std::vector<Ref<Unit>> OrderProperty(std::span<const Ref<Unit>> units, const Unit* localUnit);
    /// 0 without a local unit.
    static int GetDistanceBetweenUnits(const Unit& unit1, const Unit* unit2);
    /// A defence station.
    static bool IsTurret(const Unit& unit);
    bool AllowSetWaypointToUnit(const Unit* unit) const;
    bool CanEnterUnit(const Unit* unit) const;
    static bool CanShowOrders(const Unit* unit);

    void SetWaypoint();
    void ShowShipInfo();
    void ShowOrders();
    void ShowCargoButtonClick();
    void EnterUnitButtonClick();

    void RefreshSelectedItemOptions();
    void RefreshPropertyList();
    void RefreshEnterUnitButtonInteractable();
    void RefreshFleetToggleController();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    Ref<Unit> getSelected() const;
    void appendWithDocked(Unit& unit, const Unit* localUnit, std::vector<Ref<Unit>>& list) const;
    void refreshCargoButtonInteractable();

    double nextUpdatePropertyList = 0;
};

} // namespace gatewake
