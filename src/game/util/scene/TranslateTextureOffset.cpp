/*
 * Moves a texture a little each frame. Start fetches the material once, and Update adds to a
 * running offset and writes the sum to that material.
 */
#include "game/util/scene/TranslateTextureOffset.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TranslateTextureOffset);

void TranslateTextureOffset::Describe(Fields& fields) {
    fields("ScrollRate", ScrollRate);
    fields("UseRealTime", UseRealTime);
}

void TranslateTextureOffset::Start() {
    // The object's own copy, so that others sharing the material stand still.
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
        material = renderer->GetOwnMaterial();
}

void TranslateTextureOffset::Update() {
    const float seconds = UseRealTime ? Time::RealDelta() : Time::Delta();
    // With ScrollRate (0.5, 0) and a frame of 0.02 seconds, x grows by 0.01.
    textureOffset += ScrollRate * seconds;
    material->TextureOffset = textureOffset;
}

} // namespace gatewake
