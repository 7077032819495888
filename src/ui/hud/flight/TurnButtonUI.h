#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class HudScreenUI;

/// A touch turn button of the HUD: while it is held, with a `RepeatableButton` on the same object, it turns the
/// player's ship left or right.
class TurnButtonUI : public Component {
public:
    /// Its own button, taken after creation.
    Ref<Button> button;
    /// The HUD, taken after creation.
    Ref<HudScreenUI> Hud;
    /// The sign sets the direction: a left and a right button differ only by it.
    float TurnMultiplier = 1;

    void Describe(Fields& fields) override;

    /// Every frame while the button is held.
    void OnButtonPressed();

private:
    void Start() override;
};

} // namespace gatewake
