#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/hud/orders/IOrderButton.h"

namespace gatewake {

class Button;
class Faction;
class Unit;

/// An order of the orders screen on a button: every frame it decides whether the order can be given to the ship
/// for its target, and when pressed it gives the order through the ship's AI group and tells the screen.
class OrderButton : public Component, public IOrderButton {
public:
    /// The button, after each order (also one that only opened a picker).
    Event<OrderButton&> Ordered;

    void Describe(Fields& fields) override;

    Ref<Unit> GetOrderedUnit() const override { return orderedUnit; }
    /// A different unit is stored and handed to `OnOrderUnitChanged`.
    void SetOrderedUnit(Unit* unit) override;

    /// At start; nothing here.
    virtual void OnStarted() {}
    /// Gives the order; nothing here.
    virtual void StartOrder() {}
    /// There is an ordered unit; each order adds its own conditions.
    virtual bool ShouldBeInteractable() const;
    /// After the ordered unit changed; nothing here.
    virtual void OnOrderUnitChanged(Unit* /*oldOrderedUnit*/, Unit* /*newOrderedUnit*/) {}

    /// Orders only when the order can be given now, as the button may still show last frame's state.
    void ButtonClick();

    /// The HUD's current target; none without a HUD.
    Ref<Unit> GetHudTarget() const;
    /// None without an ordered unit.
    Ref<Faction> GetOrderedUnitFaction() const;
    /// The ordered unit is a ship.
    bool GetOrderedUnitIsMobile() const;
    /// The unit of the local player's custom waypoint; none without one or for a waypoint on a position.
    Ref<Unit> GetWaypointTargetUnit() const;
    /// The player's ship, or none.
    static Ref<Unit> GetPlayerShip();
    /// The unit whose hangar holds the player's ship; none when it is not docked.
    static Ref<Unit> GetPlayerDock();
    Ref<Button> GetButton() const { return button; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// The target is there, is not the ordered unit, and is not of the ordered unit's group.
    bool IsOtherGroupTarget(const Unit* target) const;
    /// Any ship but the player's may be sent to dock; the player's ship only where the game and the world let the
    /// player dock, the rule of the HUD's dock button, since docking opens the station screens.
    bool MayOrderedUnitDock() const;

private:
    Ref<Button> button;
    Ref<Unit> orderedUnit;
};

} // namespace gatewake
