/*
 * Lists a material's fields once, in `Describe`, and makes copies from that same list.
 */
#include "platform/render/Material.h"

#include "platform/content/Resources.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Material);

void Material::Describe(Fields& fields) {
    fields("Shading", shading);
    fields("Blend", blend);
    fields("Color", color);
    fields("SecondColor", SecondColor);
    fields("Emission", Emission);
    fields("Texture", texture, Optional);
    fields("TextureScale", TextureScale);
    fields("TextureOffset", TextureOffset);
    fields("Shininess", Shininess);
    fields("Specular", Specular);
    fields("IsTwoSided", IsTwoSided);
}

// Only what `Describe` names is carried over, so a new member that is missing there would keep its
// default in each copy. The const is cast away for `Fields::Of`; the source is only read from.
Ref<Material> Material::MakeCopy(std::string name) const {
    const Ref<Material> copy = Resources::Create<Material>(std::move(name));
    Fields::Of(*copy).CopyFrom(Fields::Of(const_cast<Material&>(*this)), CloneMap());
    return copy;
}

} // namespace gatewake
