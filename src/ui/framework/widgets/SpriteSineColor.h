#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Graphic;

/// Swings the colour of the graphic on its object between two colours, in phase with the clock.
class SpriteSineColor : public Component {
public:
    Color from{1, 1, 1, 1};
    /// Radians of the sine a second.
    float Speed = 1;
    Color to{1, 1, 1, 1};
    bool UseRealTime = false;

    void Describe(Fields& fields) override;

    /// At that time on the clock, in seconds.
    Color GetColor(double elapsedTime) const;
    void Reset();

private:
    void Awake() override;
    void Update() override;

    Ref<Graphic> widget;
};

} // namespace gatewake
