#pragma once

#include "ui/hud/orders/OrderButton.h"

namespace gatewake {

class UnitComponentHolder;

/// The ship trades by itself.
class AutonomousTradeOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// The ship mines asteroids and sells the ore in a loop.
class MineAsteroidsOrderButton : public OrderButton {
public:
    /// The most distance, in world units, at which the miners collect ore.
    static constexpr float MineMaxCargoDistance = 1200;
    /// The least share of the best price at which the ore is sold.
    static constexpr float SellMinBuyPriceMultiplier = 0.05f;

    bool ShouldBeInteractable() const override;
    void StartOrder() override;
    /// Some ship of the group, else the ship itself, has a tractor beam and a mining laser.
    bool AnyOrderedUnitHasMiningEquipment() const;
    static bool UnitComponentsHasMiningEquipment(const UnitComponentHolder* holder);
};

/// The ship repairs at the nearest station.
class RepairAtNearestOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// The ship returns to its group's home base.
class ReturnToBaseOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// Stops a ship on autopilot.
class StopOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// The ship carries passengers by itself.
class TransportPassengersOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
    static bool UnitHasPassengerCapacity(const Unit& unit);
};

/// The ship leaves the hangar it sits in.
class UndockOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

} // namespace gatewake
