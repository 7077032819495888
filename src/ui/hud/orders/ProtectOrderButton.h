#pragma once

#include "ui/hud/orders/OrderButton.h"

namespace gatewake {

/// Protects its target, a unit of another group that the ship is not hostile to. Without a target of its own it
/// is never lit.
class ProtectOrderButton : public OrderButton {
public:
    virtual Ref<Unit> GetTargetUnit() const { return nullptr; }
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// Protects the player's ship.
class ProtectMeOrderButton : public ProtectOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetPlayerShip(); }
};

/// Protects the HUD's target.
class ProtectMyTargetOrderButton : public ProtectOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetHudTarget(); }
};

} // namespace gatewake
