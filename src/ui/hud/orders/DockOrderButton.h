#pragma once

#include "ui/hud/orders/OrderButton.h"

namespace gatewake {

/// Docks at its target: a dockable unit of another group that the ship is not docked at already. Without a target
/// of its own it is never lit.
class DockOrderButton : public OrderButton {
public:
    virtual Ref<Unit> GetTargetUnit() const { return nullptr; }
    bool ShouldBeInteractable() const override;
    void StartOrder() override;

    static void OrderDock(Unit& orderedUnit, Unit& targetUnit);
};

/// Docks at the station the player's ship is docked at.
class DockAtMyStationOrderButton : public DockOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetPlayerDock(); }
};

/// Docks at the HUD's target.
class DockAtMyTargetOrderButton : public DockOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetHudTarget(); }
};

/// Docks at the unit of the player's waypoint.
class DockAtMyWaypointOrderButton : public DockOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetWaypointTargetUnit(); }
};

/// Docks in the player's ship.
class DockWithMeOrderButton : public DockOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetPlayerShip(); }
};

} // namespace gatewake
