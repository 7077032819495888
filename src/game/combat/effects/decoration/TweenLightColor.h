#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Light;

/// Pulses its object's light between two colours, once every 2π seconds of game time.
class TweenLightColor : public Component {
public:
    Color Color1 = Color::White;
    Color Color2 = Color::Black;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    Ref<Light> light;
};

} // namespace gatewake
