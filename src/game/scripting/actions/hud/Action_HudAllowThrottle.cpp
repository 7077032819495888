/*
 * Supplies the throttle switch for HudAllowAction, whose Execute finds the HUD and calls setSwitch
 * with it.
 */
#include "game/scripting/actions/hud/Action_HudAllowThrottle.h"

#include "game/engine/interface/HudScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudAllowThrottle);

void Action_HudAllowThrottle::setSwitch(HudScreen& hud) const {
    hud.SetAllowPlayerThrottle(Allow);
}

} // namespace gatewake
