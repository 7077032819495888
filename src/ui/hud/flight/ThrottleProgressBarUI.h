#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class CanvasGroup;
class Graphic;
class HudScreenUI;
class Slider;
class Widget;

/// The HUD's throttle: a slider whose thumb sets the engine throttle and whose bar shows the ship's speed as a share
/// of its engine's top speed. It may hide itself after use and fade out.
class ThrottleProgressBarUI : public Component {
public:
    enum class ThrottleState { NotVisible = 0, Solid = 1, Fading = 2 };

    /// Hides the control after use, fading it through `FadeCanvasGroup`.
    bool AutoHide = false;
    Ref<CanvasGroup> FadeCanvasGroup;
    /// Seconds.
    float FadeDuration = 1;
    /// Alpha at the start of the fade.
    float MaxAlpha = 1;
    /// Interface units; a narrower speed bar is hidden.
    float MinProgressBarWidth = 2;
    /// The speed bar.
    Ref<Widget> ProgressBar;
    /// The full width of the speed bar.
    Ref<Widget> SliderRect;
    /// The throttle thumb, 0..1.
    Ref<Slider> ThumbSlider;
    /// Seconds the control stays solid before it fades.
    float VisibleDuration = 1;

    void Describe(Fields& fields) override;

    ThrottleState GetState() const { return state; }
    void SetState(ThrottleState value);
    float GetCurrentAlpha() const { return currentAlpha; }
    void SetCurrentAlpha(float value);

    /// Shows the control solid while there is a player unit; content binds it to what should reveal the control.
    void NotifyValueChanged();
    /// The thumb's handler: sets the throttle once the control has read the ship, and not under autopilot.
    void ThumbSlider_ValueChanged(float delta);

private:
    void Awake() override;
    void Update() override;

    void UpdateSliderValue();
    void applyAlpha();

    float currentAlpha = 0;
    /// The thumb has been set from the ship at least once.
    bool hasUpdated = false;
    /// The HUD among the control's parents.
    Ref<HudScreenUI> hud;
    ThrottleState state = ThrottleState::NotVisible;
    /// Game clock: when the state was last set.
    double stateChangeTime = 0;
};

} // namespace gatewake
