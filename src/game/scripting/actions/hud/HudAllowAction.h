#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class HudScreen;

/// The base of the actions that let the player steer, throttle or pick targets from the HUD, or stop letting them.
class HudAllowAction : public EngineAction {
public:
    bool Allow = false;

    void Describe(Fields& fields) override;
    void Execute() override;

protected:
    /// The HUD's switch, such as "AllowPlayerSteering", for the error logged without a HUD.
    virtual const char* switchName() const = 0;
    virtual void setSwitch(HudScreen& hud) const = 0;
};

} // namespace gatewake
