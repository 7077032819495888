/*
 * Copies, destroys, re-layers and searches scene objects by walking their child lists. Searches go
 * depth first from the scene roots and stop at the first match; layer changes recurse through the
 * whole subtree.
 */
#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

namespace {

// As a mask this takes a layer number modulo the layer count, which works because the count is a
// power of two.
constexpr int LayerBitMask = LayerMask::LayerCount - 1;

Ref<GameObject> findActive(const GameObject& object, std::string_view name) {
    // An object inactive in the hierarchy has no active descendants, so its whole subtree is
    // skipped.
    if (!object.IsActiveInHierarchy())
        return nullptr;
    if (object.GetName() == name)
        return Ref<GameObject>(const_cast<GameObject&>(object));
    for (const Ref<GameObject>& child : object.GetChildren())
        if (const Ref<GameObject> found = findActive(*child, name))
            return found;
    return nullptr;
}

} // namespace

Ref<GameObject> VarnObjectHelper::NewGameObject(const Ref<GameObject>& original, const Ref<GameObject>& parent) {
    const Ref<GameObject> copy = Instantiate(original);
    if (copy)
        copy->SetParent(parent, Keep::WorldPose);
    return copy;
}

void VarnObjectHelper::DestroyChildren(GameObject& object, bool destroyImmediate) {
    // Listed first, since destroying at once changes the children while they are walked.
    for (const Ref<GameObject>& child : object.GetChildren()) {
        if (destroyImmediate)
            DestroyImmediate(child);
        else
            Destroy(child);
    }
}

void VarnObjectHelper::DestroyChildren(Component& component, bool destroyImmediate) {
    DestroyChildren(component.GetGameObject(), destroyImmediate);
}

void VarnObjectHelper::ChangeLayerAndChildren(GameObject& object, Layer layer) {
    object.SetLayer(layer);
    // The two layer methods call each other, one level deeper each time, until an object has no
    // children.
    ChangeLayerOfChildren(object, layer);
}

void VarnObjectHelper::ChangeLayerOfChildren(GameObject& object, Layer layer) {
    for (const Ref<GameObject>& child : object.GetChildren())
        ChangeLayerAndChildren(*child, layer);
}

bool VarnObjectHelper::LayerMaskContainsLayer(LayerMask mask, int layer) {
    // The shift binds tighter than the `&` after it. Layer 33 becomes 33 & 31 = 1, so a mask of
    // binary 10 gives true.
    return (mask.bits >> (layer & LayerBitMask) & 1u) != 0;
}

Ref<GameObject> VarnObjectHelper::FindActiveObject(std::string_view name) {
    for (const Ref<GameObject>& root : Scenes::GetRoots())
        if (const Ref<GameObject> found = findActive(*root, name))
            return found;
    return nullptr;
}

void VarnObjectHelper::placeBelow(GameObject& object, GameObject& parent) {
    object.SetParent(Ref<GameObject>(parent), Keep::WorldPose);
    // Must follow SetParent: only then is the local position measured from the new parent, and
    // zero means the parent's own position.
    object.GetTransform().SetLocalPosition(Vec3::Zero);
}

} // namespace gatewake
