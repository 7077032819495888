#pragma once

#include "game/engine/interface/HudComponent.h"
#include "game/scripting/actions/EngineAction.h"

#include <string_view>
#include <vector>

namespace gatewake {

/// Shows elements of the HUD and blinks them for a while, to draw the player's eye to them, until the time is up or
/// the player touches the screen. The elements stay shown once the blinking ends.
class Action_HudFlashAndEnableComponent : public EngineAction {
public:
    static constexpr float DefaultDuration = 5;
    /// The name of the object that carries the blinking.
    static constexpr std::string_view FlasherName = "Hud_ComponentFlasher";

    std::vector<HudComponent> Components;
    /// Seconds of game time.
    float Duration = DefaultDuration;
    /// Ends every blinking that runs, leaving its elements shown.
    bool RemoveExistingFlashComponents = true;

    void Describe(Fields& fields) override;
    void Execute() override;

private:
    static void removeExistingFlashers();
};

} // namespace gatewake
