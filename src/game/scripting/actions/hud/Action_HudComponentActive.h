#pragma once

#include "game/engine/interface/HudComponent.h"
#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Shows or hides one element of the HUD.
class Action_HudComponentActive : public EngineAction {
public:
    HudComponent ComponentType = HudComponent::CommsButton;
    bool ShowComponent = false;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
