#pragma once

#include "game/scripting/actions/hud/HudAllowAction.h"

namespace gatewake {

/// Lets the player's pointer pick targets, and the HUD pick them by itself, or stops them.
class Action_HudAllowTargetting : public HudAllowAction {
protected:
    const char* switchName() const override { return "AllowPlayerTargetting"; }
    void setSwitch(HudScreen& hud) const override;
};

} // namespace gatewake
