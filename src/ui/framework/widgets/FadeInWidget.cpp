/*
 * Hiding the object resets the fade to transparent, and once it is shown again `Update` carries it
 * back to the colour found in `Awake`.
 */
#include "ui/framework/widgets/FadeInWidget.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Graphic.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(FadeInWidget);

void FadeInWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("FadeRate", FadeRate);
}

void FadeInWidget::SetWidgetColor() {
    GraphicExtensions::SetColor(*graphic, Lerp(fadeColor, initialColor, fadeProgress));
}

void FadeInWidget::Awake() {
    graphic = GetComponent<Graphic>();
    initialColor = GraphicExtensions::GetColor(*graphic);
    fadeColor = initialColor.WithAlpha(0);
}

void FadeInWidget::OnEnable() {
    // Restarts the clock, so that the time spent hidden does not count as progress.
    lastRealTime = Time::RealNow();
}

void FadeInWidget::Update() {
    if (!isFading)
        return;
    const double now = Time::RealNow();
    // At a rate of 2, a frame of 0.1 seconds adds 0.2, so the fade takes about five such frames.
    fadeProgress += float(now - lastRealTime) * FadeRate;
    lastRealTime = now;
    SetWidgetColor();
    if (fadeProgress >= 1)
        isFading = false;
}

void FadeInWidget::OnDisable() {
    // Only a hide of this very object fades in again; a hidden parent or a switched-off component does not.
    if (GetGameObject().IsActiveSelf() || !IsEnabled())
        return;
    isFading = true;
    fadeProgress = 0;
    // Made transparent while hiding, so the full colour does not flash when the object is next
    // shown.
    SetWidgetColor();
}

} // namespace gatewake
