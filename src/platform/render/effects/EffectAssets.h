#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace gatewake {

class Fields;
class Texture;

/// The soft pictures that effects are drawn with. Each is white, shaped by its alpha, so that vertex colours tint it.
enum class EffectTexture {
    /// No texture: a flat quad.
    None,
    /// A soft round dot, for most particles.
    Dot,
    /// A bright centre in a wide halo, for flashes, engine glows and suns.
    Glow,
    /// A streak along u, for sparks, tracers and streaming dust.
    Spark,
    /// A lumpy puff, for smoke and fireballs.
    Smoke,
    /// Bright along the middle of v and repeating along u, for beams and trails.
    Beam,
};

/// The textures and materials that effects share, each made when it is first asked for.
class EffectAssets {
public:
    static Ref<Texture> GetTexture(EffectTexture texture);
    /// Unlit and two-sided.
    static Ref<Material> GetMaterial(EffectTexture texture, Blend blend);
};

/// How an effect is drawn: its own material, or else a shared one made of a soft texture and a blend.
struct EffectLook {
    EffectTexture texture = EffectTexture::Dot;
    Blend blend = Blend::Additive;
    Ref<Material> material;

    /// Adds "Texture", "Blend" and "Material" to the fields of the component that draws.
    void Describe(Fields& fields);
    const Material& GetMaterial() const;
};

} // namespace gatewake
