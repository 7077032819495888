/*
 * Turns a pointer position, a number from code or the described start value into a value between
 * two ends, and mirrors it in the anchors of the fill and the handle. Pointer input goes through
 * the normalized setter into `SetValue`, so it is constrained and reported just as a call from
 * code is.
 */
#include "platform/widgets/Slider.h"

#include "platform/core/Format.h"
#include "platform/widgets/Widget.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Min", Min);
    fields("Max", Max);
    fields("WholeNumbers", WholeNumbers);
    fields("Value", startValue);
    fields("Fill", Fill, Optional);
    fields("Handle", Handle, Optional);
    fields("OnChanged", OnChanged);
}

void Slider::Awake() {
    value = constrain(startValue);
    show();
}

float Slider::constrain(float raw) const {
    // `Min` may lie above `Max`, for a slider that falls from left to right, but the clamp needs
    // its bounds in order.
    const float low = std::min(Min, Max);
    const float high = std::max(Min, Max);
    // NaN never equals itself, so letting it through would defeat the check for a real change in
    // `SetValue`.
    if (std::isnan(raw))
        return low;
    const float clamped = Clamp(raw, low, high);
    return WholeNumbers ? Round(clamped) : clamped;
}

void Slider::SetValue(float newValue) {
    const float constrained = constrain(newValue);
    if (constrained == value)
        return;
    // The field described as `Value` is `startValue`, so it has to follow the live one.
    value = startValue = constrained;
    show();
    ValueChanged.Raise(value);
    OnChanged.Invoke();
}

void Slider::SetValueSilently(float newValue) {
    value = startValue = constrain(newValue);
    show();
}

float Slider::GetNormalizedValue() const {
    return InverseLerp(Min, Max, value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(LerpUnclamped(Min, Max, Clamp01(normalized)));
}

std::string Slider::DescribeState() const {
    return Format("{0}", value);
}

void Slider::OnPress(int, Vec2 point) {
    moveTo(point);
}

void Slider::OnDrag(Vec2 point, Vec2) {
    moveTo(point);
}

void Slider::moveTo(Vec2 point) {
    const Widget& track = GetWidget();
    const Rect& rect = track.GetRect();
    // A track without width would divide by zero; the value stays as it is.
    if (rect.width <= 0)
        return;
    SetNormalizedValue(static_cast<float>((track.ScreenToLocal(point).x - rect.x) / rect.width));
}

void Slider::show() {
    const double normalized = GetNormalizedValue();
    if (Fill)
        Fill->anchors = {{0, 0}, {normalized, 1}};
    if (Handle) {
        Handle->anchors = {{normalized, 0}, {normalized, 1}};
        Handle->Pivot = Vec2(0.5, 0.5);
    }
}

} // namespace gatewake
