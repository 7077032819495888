/*
 * Links a throttle slider and a speed bar to the player's ship, and runs the optional
 * hide-after-use cycle. Data flows both ways: UpdateSliderValue copies the ship's throttle to the
 * thumb silently, and a thumb event writes the thumb's value back to the ship. With AutoHide,
 * NotifyValueChanged starts the cycle at Solid, and Update then moves it to Fading and NotVisible
 * by the time since the last SetState. Each transition must go through SetState, since it restarts
 * that clock.
 */
#include "ui/hud/flight/ThrottleProgressBarUI.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Widget.h"
#include "ui/hud/HudScreenUI.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ThrottleProgressBarUI);

void ThrottleProgressBarUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AutoHide", AutoHide);
    fields("FadeCanvasGroup", FadeCanvasGroup, Optional);
    fields("FadeDuration", FadeDuration);
    fields("MaxAlpha", MaxAlpha);
    fields("MinProgressBarWidth", MinProgressBarWidth);
    fields("ProgressBar", ProgressBar, Optional);
    fields("SliderRect", SliderRect, Optional);
    fields("ThumbSlider", ThumbSlider, Optional);
    fields("VisibleDuration", VisibleDuration);
    fields.Operation("NotifyValueChanged", [this] { NotifyValueChanged(); });
}

// Restarts the clock even when the state stays the same, so repeated notices during use keep the
// control solid. The sliders are refreshed on showing, so the control does not appear with the
// values it had when it was hidden.
void ThrottleProgressBarUI::SetState(ThrottleState value) {
    state = value;
    stateChangeTime = Time::Now();
    if (state == ThrottleState::NotVisible) {
        GetGameObject().SetActive(false);
        return;
    }
    SetCurrentAlpha(1);
    GetGameObject().SetActive(true);
    UpdateSliderValue();
}

// Skips the widget when nothing changes. The stored alpha starts at 0, so the first showing does
// reach the canvas group.
void ThrottleProgressBarUI::SetCurrentAlpha(float value) {
    if (value == currentAlpha)
        return;
    currentAlpha = value;
    applyAlpha();
}

void ThrottleProgressBarUI::NotifyValueChanged() {
    if (hud && hud->GetPlayerUnit())
        SetState(ThrottleState::Solid);
}

void ThrottleProgressBarUI::ThumbSlider_ValueChanged(float /*delta*/) {
    // Before the first UpdateSliderValue the thumb still holds its value from the scene, which
    // must not become the ship's throttle.
    if (!hasUpdated || !hud || !ThumbSlider)
        return;
    const Ref<EngineWQD> engine = hud->GetEng();
    if (!engine || engine->PlayerUnitAutoPilotEnabled())
        return;
    const Ref<Unit> player = hud->GetPlayerUnit();
    if (const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr)
        components->SetEngineThrottle(ThumbSlider->GetValue());
}

void ThrottleProgressBarUI::Awake() {
    hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (!hud)
        hud = HudScreenUI::GetInstance();
    // Matches the initial state, NotVisible; the control then waits for NotifyValueChanged to
    // reveal it.
    if (AutoHide)
        GetGameObject().SetActive(false);
    if (ThumbSlider)
        ThumbSlider->ValueChanged.Subscribe(*this, &ThrottleProgressBarUI::ThumbSlider_ValueChanged);
}

void ThrottleProgressBarUI::Update() {
    UpdateSliderValue();
    if (!AutoHide)
        return;
    const double elapsed = Time::Now() - stateChangeTime;
    if (state == ThrottleState::Solid) {
        // The change to Fading resets stateChangeTime, so the fade below counts its own time from
        // zero and not from the moment the control was shown.
        if (elapsed > VisibleDuration)
            SetState(ThrottleState::Fading);
        return;
    }
    if (state != ThrottleState::Fading)
        return;
    if (elapsed > FadeDuration) {
        SetState(ThrottleState::NotVisible);
        return;
    }
    // Falls in a straight line from MaxAlpha to 0: with MaxAlpha 0.8 and FadeDuration 2, half a
    // second into the fade gives 0.8 * (1 - 0.25) = 0.6.
    SetCurrentAlpha(MaxAlpha * (1 - static_cast<float>(elapsed) / FadeDuration));
}

void ThrottleProgressBarUI::UpdateSliderValue() {
    hasUpdated = true;
    const Ref<Unit> player = hud ? hud->GetPlayerUnit() : nullptr;
    const Ref<ActiveUnit> active = player ? player->GetActiveUnit() : nullptr;
    const Ref<Rigidbody> body = active ? active->GetUnitRigidBody() : nullptr;
    // Each link is null when the one before it is, so a non-null body also proves that the player
    // exists; the code after the check below uses both without testing again.
    const Ref<UnitComponentHolder> components = body ? player->GetComponents() : nullptr;
    const Ref<UnitEngineComponent> engine = components ? components->EngineComponent : nullptr;
    if (!body || !engine)
        return;
    // Silently: the ship's own throttle is no change by the player.
    if (ThumbSlider)
        ThumbSlider->SetValueSilently(engine->GetEngineThrottle());

    const Ref<UnitClass> unitClass = player->GetUnitClass();
    // A missing engine class or unit class gives a top speed of 0, which the next lines turn into
    // an empty bar instead of a division by zero.
    const float topSpeed = engine->EngineClass && unitClass ? engine->EngineClass->GetDefaultMaxSpeed(*unitClass) : 0;
    const double speed = body->GetVelocity().Length();
    // Clamped because a ship can move faster than its engine's default top speed, and the bar must
    // not outgrow its frame.
    const double fraction = topSpeed > 0 ? std::clamp(speed / topSpeed, 0.0, 1.0) : 0.0;
    if (!ProgressBar || !SliderRect)
        return;
    // At speed 50 of 200 in a frame 120 wide the bar gets 30 units. At speed 2 it would get 1.2,
    // which is below the default minimum of 2, so the bar is hidden.
    const double width = SliderRect->GetRect().width * fraction;
    const bool shown = MinProgressBarWidth <= width;
    if (ProgressBar->GetGameObject().IsActiveSelf() != shown)
        ProgressBar->GetGameObject().SetActive(shown);
    // Halves go to the even number, as the bar has always been drawn.
    ProgressBar->Size.x = std::nearbyint(width);
}

// Without AutoHide the canvas group keeps its own alpha, although currentAlpha still records what
// was set.
void ThrottleProgressBarUI::applyAlpha() {
    if (AutoHide && FadeCanvasGroup)
        FadeCanvasGroup->Alpha = currentAlpha;
}

} // namespace gatewake
