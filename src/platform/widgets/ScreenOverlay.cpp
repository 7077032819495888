/*
 * Keeps at most one textured quad in a batch of its own: each draw replaces the last.
 */
#include "platform/widgets/ScreenOverlay.h"

#include "platform/render/FlatBatch.h"

namespace gatewake {

ScreenOverlay::ScreenOverlay() : batch(std::make_unique<FlatBatch>()) {
    batch->order = DrawOrder;
}

// Defined here because `unique_ptr` needs the complete `FlatBatch` to delete it.
ScreenOverlay::~ScreenOverlay() = default;

void ScreenOverlay::Draw(const Rect& rect, const Texture& texture, const Color& tint) {
    batch->Clear();
    batch->AddQuad(rect, tint, &texture);
}

void ScreenOverlay::Clear() {
    batch->Clear();
}

bool ScreenOverlay::IsEmpty() const {
    return batch->GetVertices().empty();
}

} // namespace gatewake
