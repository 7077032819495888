/*
 * Holds a mesh with its materials and keeps the object in a shared list of enabled renderers,
 * joined on enabling and left on disabling. The materials may be shared with other objects until
 * `GetOwnMaterial` puts a private one in the first slot, which then goes when the component is
 * destroyed.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Resources.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    // Code or a `MeshShape` beside it may give the mesh instead.
    fields("Mesh", mesh, Optional);
    fields("Materials", Materials);
    fields("Tint", Tint);
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    if (Materials.empty())
        Materials.push_back(material);
    else
        Materials.front() = material;
}

Ref<Material> MeshRenderer::GetOwnMaterial() {
    if (ownMaterial)
        return ownMaterial;
    const Ref<Material> shared = GetMaterial();
    ownMaterial = shared ? shared->MakeCopy(GetObjectName() + " (own)") : Resources::Create<Material>(GetObjectName());
    SetMaterial(ownMaterial);
    return ownMaterial;
}

std::span<MeshRenderer* const> MeshRenderer::GetEnabled() {
    return EnabledList<MeshRenderer>::Get();
}

void MeshRenderer::OnEnable() {
    EnabledList<MeshRenderer>::Add(*this, enabledIndex);
}

void MeshRenderer::OnDisable() {
    EnabledList<MeshRenderer>::Remove(enabledIndex);
}

void MeshRenderer::OnDestroy() {
    // Only the private material is destroyed, through the object that carries it; the other
    // entries of `Materials` may still serve other renderers.
    if (ownMaterial)
        Destroy(&ownMaterial->GetGameObject());
}

} // namespace gatewake
