/*
 * Supplies the targeting switch for HudAllowAction, whose Execute finds the HUD and calls
 * setSwitch with it.
 */
#include "game/scripting/actions/hud/Action_HudAllowTargetting.h"

#include "game/engine/interface/HudScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudAllowTargetting);

void Action_HudAllowTargetting::setSwitch(HudScreen& hud) const {
    hud.SetAllowPlayerTargetting(Allow);
}

} // namespace gatewake
