#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class HudScreenUI;

/// A throttle button of the HUD: while it is held, with a `RepeatableButton` on the same object, it moves the
/// throttle as the throttle keys do and under their conditions.
class ThrottleButtonUI : public Component {
public:
    /// Its own button, taken after creation.
    Ref<Button> button;
    /// Found among its parents at creation.
    Ref<HudScreenUI> Hud;
    /// The sign sets the direction.
    float ThrottleMultiplier = 1;

    void Describe(Fields& fields) override;

    /// Every frame while the button is held.
    void OnButtonPressed();

private:
    void Awake() override;
    void Start() override;
};

} // namespace gatewake
