#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Shows or hides every element of the HUD that has an object of its own.
class Action_HudAllComponentsActive : public EngineAction {
public:
    bool ShowComponents = false;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
