#pragma once

#include "game/scripting/actions/hud/HudAllowAction.h"

namespace gatewake {

/// Lets the player's keys, tilt, pointer and turn buttons steer the ship, or stops them.
class Action_HudAllowSteering : public HudAllowAction {
protected:
    const char* switchName() const override { return "AllowPlayerSteering"; }
    void setSwitch(HudScreen& hud) const override;
};

} // namespace gatewake
