#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class HudScreenUI;

/// The HUD's cloak button: cloaks a visible ship and decloaks a cloaked one; disabled without a cloak, while the
/// cloak changes state, and while the capacitor cannot pay for cloaking.
class CloakButtonUI : public Component {
public:
    /// Seconds of game time between two looks at the cloak.
    float CheckEnabledFrequency = 0.2f;

    void Describe(Fields& fields) override;

    /// The button's click.
    void Cloak();

private:
    void Start() override;
    void Update() override;

    void SetEnabledState();
    bool shouldBeEnabled() const;

    /// Its own button.
    Ref<Button> button;
    /// Found among its parents.
    Ref<HudScreenUI> hud;
    /// Game clock.
    double nextCheck = 0;
};

} // namespace gatewake
