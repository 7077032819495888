#pragma once

#include "ui/hud/orders/OrderButton.h"

namespace gatewake {

/// Attacks its target: a live, destructible target that can be fired at, of another faction. Without a target of
/// its own it is never lit.
class AttackOrderButton : public OrderButton {
public:
    virtual Ref<Unit> GetTargetUnit() const { return nullptr; }
    bool ShouldBeInteractable() const override;
    void StartOrder() override;
};

/// Attacks the HUD's target.
class AttackMyTargetOrderButton : public AttackOrderButton {
public:
    Ref<Unit> GetTargetUnit() const override { return GetHudTarget(); }
};

} // namespace gatewake
