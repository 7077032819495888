#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds once the HUD's speech line has been gone for a while after showing at least one line, so that a script
/// waits for the player to read before it speaks again.
class Trigger_TimeSinceHudDialogShown : public TriggerBase {
public:
    /// Seconds of game time since the last line went.
    float TimeSinceShown = 0.5f;
    /// Also waits while lines are queued.
    bool IncludePendingRequests = true;

    void Describe(Fields& fields) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
