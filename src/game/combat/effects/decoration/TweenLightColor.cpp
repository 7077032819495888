/*
 * Finds the light once on waking and sets its colour each frame from game time alone, so lights
 * with this component pulse in step; without a light nothing happens.
 */
#include "game/combat/effects/decoration/TweenLightColor.h"

#include "game/util/maths/Maths.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TweenLightColor);

void TweenLightColor::Describe(Fields& fields) {
    fields("Color1", Color1);
    fields("Color2", Color2);
}

void TweenLightColor::Awake() {
    light = GetComponent<Light>();
}

void TweenLightColor::Update() {
    if (Light* pulsed = light.Get())
        pulsed->color = Lerp(Color1, Color2, Maths::Sine01(static_cast<float>(Time::Now())));
}

} // namespace gatewake
