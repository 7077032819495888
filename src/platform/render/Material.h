#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Texture;

/// How a surface is laid over what is behind it.
enum class Blend {
    Opaque,
    /// By the colour's alpha, drawn after everything opaque, far to near.
    Alpha,
    /// Adds light, for flames, beams and glows; never darkens.
    Additive,
};

/// How a surface is shaded.
enum class Shading {
    /// Sun, sky fill, rim light and a specular glint, with the lights of the scene.
    Lit,
    /// The colours as they are, for effects and glows.
    Unlit,
};

/// How a surface looks. A material is an asset that many objects share; one that changes alone, such as a ship that
/// cloaks, uses its own copy (`MeshRenderer::GetOwnMaterial`).
class Material : public Component {
public:
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// The main tone. Its alpha is the surface's opacity for `Blend::Alpha`.
    Color color = Color::White;
    /// The hull's second tone, where a vertex's alpha is 0.
    Color SecondColor = Color::White;
    /// Light of its own, added whatever the lighting; above 1 it blooms.
    Color Emission = Color::Clear;
    /// Multiplies the tones; sampled at uv × scale + offset.
    Ref<Texture> texture;
    Vec2 TextureScale{1, 1};
    Vec2 TextureOffset{0, 0};
    /// How sharp the specular glint is, and how bright.
    float Shininess = 40;
    float Specular = 0.35f;
    /// Drawn on both sides, for thin things such as fins and beams.
    bool IsTwoSided = false;

    void Describe(Fields& fields) override;

    /// A new asset with the same fields, which its maker destroys.
    Ref<Material> MakeCopy(std::string name) const;
    bool IsTransparent() const { return blend != Blend::Opaque; }
};

} // namespace gatewake
