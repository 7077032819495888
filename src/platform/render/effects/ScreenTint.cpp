/*
 * Keeps one quad the size of the display in a batch that each tint owns. Enabling puts the tint in
 * a shared list and shows its batch, and disabling does the reverse. A task in the Layout phase
 * walks that list while the renderer is open and rebuilds each quad, so a changed colour, order or
 * display size shows from the next pass.
 */
#include "platform/render/effects/ScreenTint.h"

#include "platform/host/Host.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScreenTint);

namespace {

const FrameTask drawTask{FramePhase::Layout, &ScreenTint::DrawAll};

} // namespace

void ScreenTint::Describe(Fields& fields) {
    fields("Color", color);
    fields("Texture", texture, Optional);
    fields("Order", Order);
}

void ScreenTint::OnEnable() {
    EnabledList<ScreenTint>::Add(*this, enabledIndex);
    batch.isVisible = true;
}

void ScreenTint::OnDisable() {
    EnabledList<ScreenTint>::Remove(enabledIndex);
    batch.isVisible = false;
}

void ScreenTint::DrawAll() {
    if (!Renderer::IsOpen())
        return;
    for (ScreenTint* tint : EnabledList<ScreenTint>::Get())
        tint->refresh();
}

void ScreenTint::refresh() {
    batch.Clear();
    batch.order = Order;
    // The batch is already empty here, so a tint faded to nothing does not keep its last quad.
    if (color.a <= 0)
        return;
    const Display& display = Host::GetDisplay();
    batch.AddQuad({0, 0, static_cast<double>(display.width), static_cast<double>(display.height)}, color,
                  texture.Get());
}

} // namespace gatewake
