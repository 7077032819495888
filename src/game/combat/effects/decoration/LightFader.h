#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Light;

/// What a light fader does to its object when the fade is over.
enum class LightIntensityFaderOption : int {
    Destroy = 0,
    Deactivate = 1,
};

/// Fades one value of its object's light to nothing over `Duration` seconds of game time from each enabling, then
/// ends the object. The light keeps its last value; enabling again restarts from the value captured at creation.
class LightFader : public Component {
public:
    /// Seconds of game time.
    float Duration = 3;
    LightIntensityFaderOption FaderOption = LightIntensityFaderOption::Destroy;

    void Describe(Fields& fields) override;

    void Finish();

protected:
    virtual float readValue(const Light& light) const = 0;
    virtual void writeValue(Light& light, float value) const = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<Light> light;
    float startValue = 0;
    double startTime = 0;
};

/// Fades its object's light's intensity.
class LightIntensityFader : public LightFader {
protected:
    float readValue(const Light& light) const override;
    void writeValue(Light& light, float value) const override;
};

/// Fades its object's point light's range.
class LightRangeFader : public LightFader {
protected:
    float readValue(const Light& light) const override;
    void writeValue(Light& light, float value) const override;
};

} // namespace gatewake
