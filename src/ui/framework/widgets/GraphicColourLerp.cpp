/*
 * Turns an elapsed time into a colour and writes it to the graphic. `Update` advances the time and
 * writes every frame, even after the end, so a colour set elsewhere does not last. The setters
 * change only the time; the graphic follows at the next write.
 */
#include "ui/framework/widgets/GraphicColourLerp.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Graphic.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(GraphicColourLerp);

void GraphicColourLerp::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Duration", Duration);
    fields("EndColor", EndColor);
    fields("Graphic", graphic, Optional);
    fields("IgnoreTimeScale", IgnoreTimeScale);
    fields("StartColor", StartColor);
    fields("MultiplyInitialColor", MultiplyInitialColor);
    fields.Operation("Reset", [this] { Reset(); });
    fields.Operation("Complete", [this] { Complete(); });
}

void GraphicColourLerp::SetElapsedTime(float value) {
    // Stopping at `Duration` keeps the progress within 0 to 1: with a duration of 3, a value of
    // 3.2 becomes 3.
    elapsedTime = Clamp(value, 0.f, Duration);
}

float GraphicColourLerp::GetProgress() const {
    return elapsedTime / Duration;
}

void GraphicColourLerp::SetProgress(float value) {
    elapsedTime = Clamp01(value) * Duration;
}

bool GraphicColourLerp::IsComplete() const {
    return elapsedTime / Duration >= 1;
}

void GraphicColourLerp::Reset() {
    SetElapsedTime(0);
    if (graphic)
        SetColor(*graphic);
}

void GraphicColourLerp::Complete() {
    SetProgress(1);
    SetColor(*graphic);
}

void GraphicColourLerp::UpdateColor() {
    SetColor(*graphic);
}

void GraphicColourLerp::SetColor(Graphic& target) {
    Color color = Lerp(StartColor, EndColor, elapsedTime / Duration);
    // Uses the colour kept by `Awake`, as multiplying by the current one would compound every
    // frame.
    if (MultiplyInitialColor)
        color = color * initialColor;
    GraphicExtensions::SetColor(target, color);
}

void GraphicColourLerp::Awake() {
    // Must run before the first write replaces that colour; without a graphic here the factor
    // stays white.
    if (graphic)
        initialColor = GraphicExtensions::GetColor(*graphic);
}

void GraphicColourLerp::Update() {
    SetElapsedTime(elapsedTime + (IgnoreTimeScale ? Time::RealDelta() : Time::Delta()));
    if (graphic)
        SetColor(*graphic);
}

} // namespace gatewake
