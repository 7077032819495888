#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class HudScreenUI;
class Slider;

/// The bar of the player's capacitor charge; empty when the ship has no capacitor.
class CapacitorSliderUI : public Component {
public:
    /// Found among its parents at creation.
    Ref<HudScreenUI> Hud;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    /// Its own slider.
    Ref<Slider> slider;
};

} // namespace gatewake
