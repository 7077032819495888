/*
 * Cloning builds a complete, inactive copy before any of its hooks can run, then attaches, places
 * and switches it on. The free functions are thin entries: the Instantiate family goes through one
 * clone routine with a different pose or final switch, and the Destroy family drops references
 * that are gone and hands the rest to the scene tree, either to wait in its queue or to end at
 * once.
 */
#include "platform/scene/Lifetime.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneTree.h"

namespace gatewake {

/// Makes the copies that `Instantiate` returns: first the whole tree, then the fields, which may point anywhere in
/// it, and only then the hooks.
class Cloner {
public:
    // The order matters: the root is switched off before it is attached, and SetActive comes last,
    // so the hooks that it sets off find the fields copied, the parent known and the world
    // position in place. The unique_ptr owns the root until the fields are copied, and deletes it
    // if that throws.
    static Ref<GameObject> Clone(GameObject& original, GameObject* parent, bool isActive, const Pose* worldPose) {
        Cloner cloner;
        std::unique_ptr<GameObject> root(cloner.copyTree(original, parent && parent->isTemplate));
        cloner.copyFields();
        GameObject* clone = root.release();
        clone->isActiveSelf = false;
        clone->attachTo(parent);
        if (worldPose) {
            clone->transform.SetPosition(worldPose->position);
            clone->transform.SetRotation(worldPose->rotation);
        }
        clone->SetActive(isActive);
        return clone;
    }

private:
    // Copies one object, then its children depth first. Every copied object and component is
    // entered in the clone map, so that copyFields can turn a reference to any of them into its
    // copy. Fields are left alone here, since one may point to an object further on that has no
    // copy yet.
    GameObject* copyTree(const GameObject& original, bool isTemplate) {
        auto* copy = new GameObject(original.name);
        copy->templateName = original.GetTemplateName();
        copy->transform.SetLocalPose(original.transform.GetLocalPose());
        copy->layer = original.layer;
        // For the root this is overwritten in Clone; for the objects below it, it is what keeps a
        // switched-off child switched off.
        copy->isActiveSelf = original.isActiveSelf;
        copy->isStatic = original.isStatic;
        copy->isTemplate = isTemplate;
        clones.Add(original, *copy);
        for (const auto& component : original.components) {
            Component& made = copy->adopt(component->componentKind->Create());
            made.life.isEnabled = component->life.isEnabled;
            clones.Add(*component, made);
            pairs.emplace_back(component.get(), &made);
        }
        for (const GameObject* child : original.children) {
            GameObject* childCopy = copyTree(*child, isTemplate);
            childCopy->parent = copy;
            copy->children.push_back(childCopy);
        }
        return copy;
    }

    // Runs once the whole tree is copied, when the map is complete.
    void copyFields() {
        for (const auto& [original, copy] : pairs)
            Fields::Of(*copy).CopyFrom(Fields::Of(*original), clones);
    }

    CloneMap clones;
    std::vector<std::pair<Component*, Component*>> pairs;
};

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent) {
    return Cloner::Clone(*original, SceneTree::ResolveParent(parent), original->IsActiveSelf(), nullptr);
}

Ref<GameObject> Instantiate(Ref<GameObject> original, const Vec3& position, const Quat& rotation,
                            Ref<GameObject> parent) {
    const Pose placement{position, rotation};
    return Cloner::Clone(*original, SceneTree::ResolveParent(parent), original->IsActiveSelf(), &placement);
}

// Only the root is switched off. The objects below keep their own switches, so a later
// SetActive(true) on the root brings back the state of the original.
Ref<GameObject> InstantiateInactive(Ref<GameObject> original, Ref<GameObject> parent) {
    return Cloner::Clone(*original, SceneTree::ResolveParent(parent), false, nullptr);
}

namespace detail {

// Matches by place, which works because copyTree adopts components in the order of the original:
// the third component there has index 2 and gives clones[2]. The result is none if the clone has
// too few components by now.
Ref<Component> Counterpart(const Component& original, const GameObject& clone) {
    const std::vector<Ref<Component>> originals = original.GetGameObject().GetComponents<Component>();
    const std::vector<Ref<Component>> clones = clone.GetComponents<Component>();
    const auto place = std::ranges::find(originals, Ref<Component>(const_cast<Component*>(&original)));
    const auto index = static_cast<std::size_t>(place - originals.begin());
    return index < clones.size() ? clones[index] : nullptr;
}

} // namespace detail

void Destroy(Ref<GameObject> object) {
    if (GameObject* present = object.Get())
        SceneTree::Doom(*present);
}

void Destroy(Ref<Component> component) {
    if (Component* present = component.Get())
        SceneTree::Doom(*present);
}

// The object is looked up again when the time comes, so it may end earlier by other means.
void DestroyAfter(Ref<GameObject> object, double gameSeconds) {
    if (GameObject* present = object.Get())
        SceneTree::DoomAfter(*present, gameSeconds);
}

void DestroyImmediate(Ref<GameObject> object) {
    if (GameObject* present = object.Get())
        SceneTree::End(std::vector<GameObject*>{present});
}

void DestroyImmediate(Ref<Component> component) {
    if (Component* present = component.Get())
        SceneTree::End(*present);
}

} // namespace gatewake
