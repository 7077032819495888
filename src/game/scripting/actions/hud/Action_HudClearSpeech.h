#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Empties the HUD's speech box: the line shown and every line waiting.
class Action_HudClearSpeech : public EngineAction {
public:
    void Execute() override;
};

} // namespace gatewake
