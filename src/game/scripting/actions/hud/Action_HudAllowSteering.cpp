/*
 * Supplies the steering switch for HudAllowAction, whose Execute finds the HUD and calls setSwitch
 * with it.
 */
#include "game/scripting/actions/hud/Action_HudAllowSteering.h"

#include "game/engine/interface/HudScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudAllowSteering);

void Action_HudAllowSteering::setSwitch(HudScreen& hud) const {
    hud.SetAllowPlayerSteering(Allow);
}

} // namespace gatewake
