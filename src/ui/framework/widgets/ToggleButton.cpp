/*
 * Keeps an on/off state and, when it changes, repaints the target through onActiveChanged, with
 * the colour read from the target in Awake as the off colour.
 */
#include "ui/framework/widgets/ToggleButton.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Graphic.h"
#include "ui/framework/widgets/GraphicExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ActiveColor", ActiveColor);
    fields("ColorTarget", ColorTarget, Optional);
}

void ToggleButton::SetIsActive(bool value) {
    if (value == isActive)
        return;
    isActive = value;
    onActiveChanged();
}

void ToggleButton::UpdateColor() {
    if (ColorTarget)
        GraphicExtensions::SetColor(*ColorTarget, isActive ? ActiveColor : defaultColor);
}

void ToggleButton::onActiveChanged() {
    UpdateColor();
}

void ToggleButton::Awake() {
    if (ColorTarget)
        defaultColor = GraphicExtensions::GetColor(*ColorTarget);
}

// A button switched on before this point runs onActiveChanged a second time here, so an override
// has to bear the repeat.
void ToggleButton::Start() {
    if (isActive)
        onActiveChanged();
}

} // namespace gatewake
