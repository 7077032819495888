#pragma once

#include "ui/hud/orders/OrderButton.h"

namespace gatewake {

/// Follows its target, a unit that moves and is of another group. Without a target of its own it is never lit.
class FollowOrderButton : public OrderButton {
public:
    virtual Ref<Unit> GetTargetUnit() const { return nullptr; }
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// Follows the player's ship.
class FollowMeOrderButton : public FollowOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetPlayerShip(); }
};

/// Follows the HUD's target.
class FollowMyTargetOrderButton : public FollowOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetHudTarget(); }
};

} // namespace gatewake
