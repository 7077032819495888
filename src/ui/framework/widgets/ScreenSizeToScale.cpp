/*
 * Copies the display's size in pixels into the object's x and y scale, leaving z alone, whenever
 * `Update` sees a new size. The stored size starts at 0 by 0, so the first real size counts as
 * new.
 */
#include "ui/framework/widgets/ScreenSizeToScale.h"

#include "platform/host/Host.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScreenSizeToScale);

void ScreenSizeToScale::Apply() {
    const Display& display = Host::GetDisplay();
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(display.width, display.height, transform.GetLocalScale().z));
}

void ScreenSizeToScale::Update() {
    const Display& display = Host::GetDisplay();
    if (display.width == x && display.height == y)
        return;
    x = display.width;
    y = display.height;
    Apply();
}

} // namespace gatewake
