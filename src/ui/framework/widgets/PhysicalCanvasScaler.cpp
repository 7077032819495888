#include "ui/framework/widgets/PhysicalCanvasScaler.h"

#include "game/util/display/AndroidDisplayMetrics.h"
#include "platform/host/Host.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Canvas.h"

namespace gatewake {

GATEWAKE_COMPONENT(PhysicalCanvasScaler);

void PhysicalCanvasScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ReferenceScreenHeight", ReferenceScreenHeight);
    fields("TargetScreenHeightInches", TargetScreenHeightInches);
}

float PhysicalCanvasScaler::GetPhysicalHeight() const {
    // A device's own metrics come first; one that does not know its density yet would give a height of 0 and an
    // endless scale, so it falls back on the target like a display without one.
    if (Host::IsMobile()) {
        AndroidDisplayMetrics::GetMetrics();
        const float inches = AndroidDisplayMetrics::GetPhysicalHeight();
        return inches > 0 ? inches : TargetScreenHeightInches;
    }
    const Display& display = Host::GetDisplay();
    if (display.density > 0)
        return display.height / display.density;
    return TargetScreenHeightInches;
}

float PhysicalCanvasScaler::GetDesiredCanvasScaleFactor() const {
    return TargetScreenHeightInches * (Host::GetDisplay().height / ReferenceScreenHeight) / GetPhysicalHeight();
}

void PhysicalCanvasScaler::UpdateCanvasScaleFactor() {
    // A canvas is as many canvas pixels high as its reference height, so a scale factor of f, f display pixels to
    // a canvas pixel, is a reference height of the display's height over f.
    canvas->ReferenceHeight = Host::GetDisplay().height / GetDesiredCanvasScaleFactor();
}

void PhysicalCanvasScaler::Awake() {
    const Display& display = Host::GetDisplay();
    oldScreenX = display.width;
    oldScreenY = display.height;
}

void PhysicalCanvasScaler::Start() {
    canvas = GetComponent<Canvas>();
    UpdateCanvasScaleFactor();
}

void PhysicalCanvasScaler::Update() {
    const Display& display = Host::GetDisplay();
    if (display.width == oldScreenX && display.height == oldScreenY)
        return;
    UpdateCanvasScaleFactor();
    oldScreenY = display.height;
    oldScreenX = display.width;
}

} // namespace gatewake
