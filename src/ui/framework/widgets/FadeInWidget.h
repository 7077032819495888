#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Graphic;

/// Fades the graphic on its object in, on the real-time clock, each time its own object is shown again.
class FadeInWidget : public Component {
public:
    /// Progress a real second.
    float FadeRate = 1;

    void Describe(Fields& fields) override;

    /// Between the transparent and the full colour, by the progress.
    void SetWidgetColor();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Color fadeColor{1, 1, 1, 1};
    /// 0 to 1, and a little beyond at the end.
    float fadeProgress = 0;
    Ref<Graphic> graphic;
    Color initialColor{1, 1, 1, 1};
    bool isFading = false;
    /// Real clock.
    double lastRealTime = 0;
};

} // namespace gatewake
