#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds while the player is a pilot, and with `WaitForHud` only while flying undocked with the HUD on top.
class Trigger_PlayerPilotting : public TriggerBase {
public:
    bool WaitForHud = true;

    void Describe(Fields& fields) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
