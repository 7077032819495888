/*
 * Refills a flat batch each frame with one quad taken from the object's transform, and shows the
 * batch only while the component is enabled.
 */
#include "game/combat/effects/decoration/SimpleTexture.h"

#include "platform/render/FlatBatch.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SimpleTexture);

SimpleTexture::SimpleTexture() : batch(std::make_unique<FlatBatch>()) {
    batch->isVisible = false;
}

// Defined here because the header only forward-declares FlatBatch, and unique_ptr needs the
// complete type to delete it.
SimpleTexture::~SimpleTexture() = default;

void SimpleTexture::Describe(Fields& fields) {
    fields("Texture", texture, Optional);
    fields("Color", color);
}

void SimpleTexture::Draw() {
    if (!texture)
        return;
    const Vec3 corner = GetTransform().GetLocalPosition();
    const Vec3 size = GetTransform().GetLocalScale();
    // The tint holds for this picture alone; the next draw starts from white again.
    batch->AddQuad(Rect{corner.x, corner.y, size.x, size.y}, color, texture.Get());
}

void SimpleTexture::OnEnable() {
    batch->isVisible = true;
}

void SimpleTexture::OnDisable() {
    batch->isVisible = false;
    batch->Clear();
}

void SimpleTexture::LateUpdate() {
    // Without this the quads of earlier frames would pile up, and a picture whose texture was
    // removed would stay.
    batch->Clear();
    Draw();
}

} // namespace gatewake
