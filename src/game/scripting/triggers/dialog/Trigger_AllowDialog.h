#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds while the engine may show a dialog: no intro playing, the player flying, the screen settled.
class Trigger_AllowDialog : public TriggerBase {
protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
