#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Button;
class EngineWQD;
class GameObject;
class Label;

/// While an AI pilot flies the player's ship: the order it follows and a button that hands the ship back.
class HudAutoPilotController : public Component {
public:
    /// The panel.
    Ref<GameObject> AutoPilotEnabledRoot;
    Ref<Button> CancelAutoPilotButton;
    Ref<Label> CurrentOrderText;

    void Describe(Fields& fields) override;

    /// The player's ship is flown by a pilot other than the player.
    bool ShouldShowAutoPilot() const;
    std::string GetCurrentOrderText() const;
    /// Ends the ship's orders and stops any turn, so the player takes over from a straight course.
    void CancelAutoPilot();

private:
    void Awake() override;
    void Update() override;

    Ref<EngineWQD> engine;
};

} // namespace gatewake
