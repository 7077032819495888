#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

template <class T>
class EnabledList;

/// A glow with a streak that stands over a bright light, such as an engine's exhaust, and keeps its size on the
/// screen whatever the distance.
class LensFlare : public Component {
public:
    /// 0 hides it; 1 is full strength.
    float Brightness = 1;
    Color color = Color::FromRgb(0xFFD9A0);
    /// As a fraction of the screen's height at full brightness.
    float Size = 0.08f;

    void Describe(Fields& fields) override;

    static std::span<LensFlare* const> GetEnabled();

private:
    friend class EnabledList<LensFlare>;

    void OnEnable() override;
    void OnDisable() override;

    int enabledIndex = -1;
};

} // namespace gatewake
