#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class FlickerPanelsAlpha;
class HudScreenUI;

/// Makes the HUD flicker for a moment when the player's hull is low and takes another hit.
class HudFlickerEffect : public Component {
public:
    Ref<FlickerPanelsAlpha> FlickerController;
    /// Hull fraction below which a hit may start the flicker.
    float HudFlickerEffectThreshold = 0.15f;
    /// Chance that such a hit starts it.
    float HudFlickerProbabilityOnDamage = 0.4f;
    /// Game seconds that one flicker lasts; it must end, or the HUD would flicker for good.
    float FlickerDuration = 1.5f;

    void Describe(Fields& fields) override;

    /// While the flicker object is active.
    bool IsFlickering() const;

private:
    void Awake() override;
    void Update() override;
    void startFlicker();

    Ref<HudScreenUI> hud;
    float lastKnownCondition = 1;
    /// Game clock at which the present flicker ends.
    double flickerEndTime = 0;
};

} // namespace gatewake
