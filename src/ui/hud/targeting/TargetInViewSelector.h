#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class HudScanner;
class HudScreenUI;
class HudUnitTargetScorer;
class Unit;

/// The T key: targets the unit best placed in front of the camera.
class TargetInViewSelector : public Component {
public:
    /// Fixed weights of the key, which favour what lies ahead over what lies near.
    static constexpr float InViewDistanceScore = 0.2f;
    static constexpr float InViewBearingScore = 10;

    Ref<HudUnitTargetScorer> TargetScorer;
    Ref<HudScreenUI> hudScreen;
    Ref<HudScanner> Scanner;

    void Describe(Fields& fields) override;

    /// Fills the HUD's scratch list; none when nothing is around.
    Ref<Unit> GetTargetInView() const;
    /// Makes that unit the HUD's target; none changes nothing.
    void SelectTargetInView();

private:
    void Awake() override;
};

} // namespace gatewake
