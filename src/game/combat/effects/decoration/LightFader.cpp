/*
 * Dims a light linearly over `Duration`, then deactivates or destroys its object. `LightFader`
 * does the timing, and the two faders choose, through `readValue` and `writeValue`, whether
 * intensity or range is faded.
 */
#include "game/combat/effects/decoration/LightFader.h"

#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(LightIntensityFader);
GATEWAKE_COMPONENT(LightRangeFader);

void LightFader::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields("FaderOption", FaderOption);
}

void LightFader::Finish() {
    if (FaderOption == LightIntensityFaderOption::Deactivate) {
        GetGameObject().SetActive(false);
        return;
    }
    Destroy(Ref<GameObject>(GetGameObject()));
}

void LightFader::Awake() {
    light = GetComponent<Light>();
    if (const Light* found = light.Get())
        startValue = readValue(*found);
}

void LightFader::OnEnable() {
    // Enabling restarts the clock while `startValue` keeps what Awake read, so a light deactivated
    // at the end and enabled again fades from its original value.
    startTime = Time::Now();
}

void LightFader::Update() {
    const double elapsed = Time::Now() - startTime;
    if (elapsed > Duration) {
        Finish();
        return;
    }
    // Elapsed is at most `Duration` here, so the factor does not go negative: start value 8,
    // duration 2 and elapsed 0.5 give 8 × 0.75 = 6.
    if (Light* faded = light.Get())
        writeValue(*faded, static_cast<float>(startValue * (1 - elapsed / Duration)));
}

float LightIntensityFader::readValue(const Light& light) const {
    return light.Intensity;
}

void LightIntensityFader::writeValue(Light& light, float value) const {
    light.Intensity = value;
}

float LightRangeFader::readValue(const Light& light) const {
    return light.Range;
}

void LightRangeFader::writeValue(Light& light, float value) const {
    light.Range = value;
}

} // namespace gatewake
