#pragma once

#include "game/scripting/actions/hud/HudAllowAction.h"

namespace gatewake {

/// Lets the player's throttle keys and controls change the ship's speed, or stops them.
class Action_HudAllowThrottle : public HudAllowAction {
protected:
    const char* switchName() const override { return "AllowPlayerThrottle"; }
    void setSwitch(HudScreen& hud) const override;
};

} // namespace gatewake
