#include "platform/render/effects/EffectAssets.h"

#include "platform/content/Resources.h"
#include "platform/core/Enum.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

#include <map>

namespace gatewake {

namespace {

constexpr int TextureSize = 64;
/// How many cells of noise lie across a smoke puff.
constexpr int SmokeCells = 6;
/// How many soft bands a beam's texture shows along its length, so that its scrolling can be seen.
constexpr int BeamBands = 2;

std::map<EffectTexture, Ref<Texture>> textures;
std::map<std::pair<EffectTexture, Blend>, Ref<Material>> materials;

const StaticReset reset{[] {
    textures.clear();
    materials.clear();
}};

/// Smooth noise from 0 to 1 that repeats every `SmokeCells`, made from a source of its own so that it is the same
/// in every run.
class SmokeNoise {
public:
    SmokeNoise() {
        Random random(SmokeCells);
        for (float& value : values)
            value = random.Value();
    }

    float At(float x, float y) const {
        const int x0 = FloorToInt(x), y0 = FloorToInt(y);
        const float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
        const float bottom = Lerp(cell(x0, y0), cell(x0 + 1, y0), fx);
        const float top = Lerp(cell(x0, y0 + 1), cell(x0 + 1, y0 + 1), fx);
        return Lerp(bottom, top, fy);
    }

private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    float cell(int x, int y) const {
        const auto wrap = [](int i) { return (i % SmokeCells + SmokeCells) % SmokeCells; };
        return values[static_cast<std::size_t>(wrap(y)) * SmokeCells + static_cast<std::size_t>(wrap(x))];
    }

    std::array<float, static_cast<std::size_t>(SmokeCells) * SmokeCells> values{};
};

/// Opacity at a point of the picture, with x and y from -1 to 1 across it.
float alphaAt(EffectTexture texture, float x, float y) {
    const float r2 = x * x + y * y;
    const float edge = Clamp01(1 - std::sqrt(r2));
    switch (texture) {
    case EffectTexture::None:
        return 1;
    case EffectTexture::Dot:
        return edge * edge;
    case EffectTexture::Glow:
        return Clamp01(0.55f * edge * edge * edge + std::exp(-r2 * 30));
    case EffectTexture::Spark: {
        const float along = Clamp01(1 - std::abs(x));
        return along * along * std::exp(-y * y * 40);
    }
    case EffectTexture::Smoke: {
        static const SmokeNoise noise;
        const float lumps = noise.At((x + 1) * SmokeCells / 2, (y + 1) * SmokeCells / 2);
        return Clamp01(edge * 1.6f * (0.35f + 0.65f * lumps)) * edge;
    }
    case EffectTexture::Beam: {
        const float core = std::exp(-y * y * 50);
        const float halo = 0.45f * std::exp(-y * y * 5) * (1 - y * y);
        const float bands = 0.85f + 0.15f * static_cast<float>(std::cos(BeamBands * Pi * x));
        return Clamp01((core + halo) * bands);
    }
    }
    return 1;
}

Ref<Texture> makeTexture(EffectTexture kind) {
    const Ref<Texture> texture = Resources::Create<Texture>("Effect " + EnumName(kind));
    texture->wrap = kind == EffectTexture::Beam ? Texture::Wrap::Repeat : Texture::Wrap::Clamp;
    texture->Resize(TextureSize, TextureSize);
    // Pixel centres, so that the picture is symmetric and its edge pixels are clear.
    const auto across = [](int i) { return (static_cast<float>(i) + 0.5f) / TextureSize * 2 - 1; };
    for (int y = 0; y < TextureSize; ++y)
        for (int x = 0; x < TextureSize; ++x)
            texture->SetPixel(x, y, Color::White.WithAlpha(alphaAt(kind, across(x), across(y))));
    texture->Apply();
    return texture;
}

} // namespace

Ref<Texture> EffectAssets::GetTexture(EffectTexture texture) {
    if (texture == EffectTexture::None)
        return nullptr;
    Ref<Texture>& made = textures[texture];
    if (!made)
        made = makeTexture(texture);
    return made;
}

Ref<Material> EffectAssets::GetMaterial(EffectTexture texture, Blend blend) {
    Ref<Material>& made = materials[{texture, blend}];
    if (made)
        return made;
    made = Resources::Create<Material>("Effect " + EnumName(texture) + " " + EnumName(blend));
    made->shading = Shading::Unlit;
    made->blend = blend;
    made->texture = GetTexture(texture);
    made->IsTwoSided = true;
    return made;
}

void EffectLook::Describe(Fields& fields) {
    fields("Texture", texture);
    fields("Blend", blend);
    fields("Material", material, Optional);
}

const Material& EffectLook::GetMaterial() const {
    return material ? *material : *EffectAssets::GetMaterial(texture, blend);
}

} // namespace gatewake
