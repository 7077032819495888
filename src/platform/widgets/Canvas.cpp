/*
 * Derives a canvas's scale and rectangle from the display, or from its own fields when it stands
 * in the world, and keeps the list of enabled canvases that `GetAll` sorts. Scale and rectangle
 * must branch on the same narrowness test, so that one times the other covers the display. The
 * batch exists only while the canvas is enabled, so `GetBatch` gives null at other times.
 */
#include "platform/widgets/Canvas.h"

#include "platform/core/StaticReset.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(Canvas);
GATEWAKE_COMPONENT(CanvasGroup);

namespace {

std::vector<Ref<Canvas>> enabledCanvases;
int nextSerial = 0;

const StaticReset reset{[] {
    enabledCanvases.clear();
    nextSerial = 0;
}};

} // namespace

void Canvas::Describe(Fields& fields) {
    fields("ReferenceHeight", ReferenceHeight);
    fields("Order", Order);
    fields("InWorld", InWorld);
    fields("WorldSize", WorldSize);
    fields("WorldUnitsPerPixel", WorldUnitsPerPixel);
    fields("WorldSharpness", WorldSharpness);
    // `GetScale` divides by this height, or by a width derived from it, so 0 has no usable result.
    fields.Check([this] { return ReferenceHeight > 0 ? std::string() : "ReferenceHeight must be above 0."; });
}

double Canvas::GetScale() const {
    if (InWorld)
        return WorldSharpness;
    const Display& display = Host::GetDisplay();
    // With a height of 720 and an aspect of 4:3 the narrowest width is 960. A 480 by 800 display
    // then has scale 0.5 and a canvas of 960 by 1600; one of 1920 by 1080 has scale 1.5 and a
    // canvas of 1280 by 720.
    if (isNarrow())
        return display.width / getNarrowestWidth();
    return display.height / static_cast<double>(ReferenceHeight);
}

Rect Canvas::GetCanvasRect() const {
    if (InWorld)
        return {0, 0, WorldSize.x, WorldSize.y};
    const Display& display = Host::GetDisplay();
    if (isNarrow())
        return {0, 0, getNarrowestWidth(), display.height / GetScale()};
    return {0, 0, display.width / GetScale(), ReferenceHeight};
}

bool Canvas::isNarrow() const {
    const Display& display = Host::GetDisplay();
    // Within half a pixel the display is that shape: 1280 by 720 is 16:9, whatever the rounding of 16 / 9.
    return display.width < display.height * KeptWidthAspect - 0.5;
}

double Canvas::getNarrowestWidth() const {
    return ReferenceHeight * KeptWidthAspect;
}

std::vector<Ref<Canvas>> Canvas::GetAll() {
    // References to canvases that are gone are dropped first, because the comparison below reads
    // through every one.
    std::erase_if(enabledCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Ref<Canvas>> sorted = enabledCanvases;
    std::ranges::stable_sort(sorted, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->Order != b->Order ? a->Order < b->Order : a->enabledSerial < b->enabledSerial;
    });
    return sorted;
}

void Canvas::OnEnable() {
    batch = std::make_unique<FlatBatch>();
    // A fresh number at each enabling, so a canvas switched off and on again moves behind its
    // equals in `Order`.
    enabledSerial = ++nextSerial;
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    batch.reset();
    std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

void CanvasGroup::Describe(Fields& fields) {
    fields("Alpha", Alpha);
    fields("Interactable", Interactable);
    fields("BlocksClicks", BlocksClicks);
}

} // namespace gatewake
