#pragma once

#include "ui/hud/orders/OrderButton.h"

namespace gatewake {

/// Moves to its target, a unit of another group. Without a target of its own it is never lit.
class MoveToUnitOrderButton : public OrderButton {
public:
    virtual Ref<Unit> GetTargetUnit() const { return nullptr; }
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// Moves to the HUD's target.
class MoveToMyTargetOrderButton : public MoveToUnitOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetHudTarget(); }
};

/// Moves to the player's waypoint, a place or a unit of another group.
class MoveToMyWaypointOrderButton : public OrderButton {
public:
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

} // namespace gatewake
