/*
 * Keeps the scene tree's links, its activity flags and the version counters that caches compare.
 * Changes of parent go through `detach` and `attachTo`, which raise the counters from the changed
 * place up to its root. Activity follows afterwards: `refreshActivity` first settles the flags of
 * the whole subtree, then lets the affected components run their hooks. Those hooks may change the
 * tree again, so links and flags have to be in order before they start.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Strings.h"
#include "platform/scene/SceneTree.h"

#include <algorithm>
#include <stdexcept>

namespace gatewake {

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    GameObject* above = SceneTree::ResolveParent(parent);
    auto* object = new GameObject(std::move(name));
    // Has to be set before `refreshActivity`, which would otherwise wake an object made below a
    // template.
    object->isTemplate = above && above->isTemplate;
    object->attachTo(above);
    object->refreshActivity();
    return object;
}

Ref<GameObject> GameObject::CreateTemplate(std::string name) {
    auto* object = new GameObject(std::move(name));
    // Set before attaching, because `siblings` picks the template list or the root list by this
    // flag. No activity refresh is needed, since a new object starts inactive in the hierarchy.
    object->isTemplate = true;
    object->attachTo(nullptr);
    return object;
}

GameObject::~GameObject() {
    // Only memory: every hook ran when the object ended.
    for (GameObject* child : children)
        delete child;
}

std::string GameObject::GetPath() const {
    return parent ? parent->GetPath() + "/" + name : name;
}

void GameObject::SetLayer(Layer newLayer) {
    if (layer == newLayer)
        return;
    // Watchers hear of a new layer through the same `OnMoved` as of a move.
    layer = newLayer;
    notifyMoved();
}

void GameObject::SetLayerRecursively(Layer newLayer) {
    SetLayer(newLayer);
    for (GameObject* child : children)
        child->SetLayerRecursively(newLayer);
}

bool GameObject::IsDoomed() const {
    for (const GameObject* object = this; object; object = object->parent)
        if (object->isDoomed)
            return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active)
        return;
    isActiveSelf = active;
    // Noted even when a sleeping parent keeps the hierarchy state as it was, because searches skip
    // children by their own switch.
    noteStructureChange();
    refreshActivity();
}

Ref<GameObject> GameObject::GetRoot() const {
    const GameObject* root = this;
    while (root->parent)
        root = root->parent;
    return const_cast<GameObject*>(root);
}

void GameObject::SetParent(Ref<GameObject> newParentRef, Keep keep) {
    GameObject* newParent = SceneTree::ResolveParent(newParentRef);
    // `IsWithin` counts the object itself, so this also refuses an object as its own parent. The
    // checks stand before `detach`, so a refusal leaves the tree as it was.
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument(GetPath() + " cannot be put below itself.");
    if (isEnding)
        throw std::logic_error(GetPath() + " is being destroyed and cannot move.");
    // It would be freed with the new parent without its hooks.
    if (newParent && newParent->isEnding)
        throw std::logic_error(GetPath() + " cannot be put below " + newParent->GetPath() +
                               ", which is being destroyed.");
    // Read while the old parent is still linked, since the world pose depends on it.
    const Pose world = transform.GetPose();
    detach();
    attachTo(newParent);
    if (keep == Keep::WorldPose)
        transform.setWorldPose(world);
    else
        transform.invalidateWorld();
    // The pose before the step was relative to the old parent, so there is nothing to smooth from.
    transform.SkipInterpolation();
    refreshActivity();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent)
        if (object == &ancestor)
            return true;
    return false;
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const GameObject* found = this;
    for (const std::string& part : Split(path, "/")) {
        // The first child of that name wins and there is no going back: with two children "Hull"
        // of which only the second has a "Nose", "Hull/Nose" finds nothing.
        const auto child = std::ranges::find_if(found->children, [&](const GameObject* c) { return c->name == part; });
        if (child == found->children.end())
            return nullptr;
        found = *child;
    }
    return const_cast<GameObject*>(found);
}

int GameObject::GetSiblingIndex() const {
    const std::vector<GameObject*>& list = siblings();
    return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& list = siblings();
    const auto from = std::ranges::find(list, this);
    // An index out of range goes to the nearest end. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C; the others keep their order.
    const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (parent)
        parent->noteStructureChange();
}

Component* GameObject::AddComponent(ComponentKind& type) {
    Component& added = adopt(type.Create());
    noteComponentsChange();
    // Comes last because hooks may run here and should find the component in place. The list holds
    // pointers, so `added` stays valid even if a hook adds further components.
    added.refreshLife();
    return &added;
}

// The answer depends on `parent`, so `attachTo` sets the parent before it asks, and `detach` asks
// before it clears the parent.
std::vector<GameObject*>& GameObject::siblings() const {
    if (parent)
        return parent->children;
    return isTemplate ? SceneTree::Templates() : SceneTree::Roots();
}

void GameObject::attachTo(GameObject* newParent) {
    if (newParent && !newParent->Exists())
        throw std::logic_error(name + " cannot be put below a destroyed object.");
    parent = newParent;
    siblings().push_back(this);
    // What is made below an ending object ends with it, without hooks.
    isEnding = isEnding || (parent && parent->isEnding);
    noteStructureChange();
}

void GameObject::detach() {
    std::vector<GameObject*>& list = siblings();
    std::erase(list, this);
    // Must come before the link is cleared, or the old ancestors would keep their versions and
    // caches over them would go stale.
    if (parent)
        parent->noteStructureChange();
    parent = nullptr;
}

Component& GameObject::adopt(std::unique_ptr<Component> component) {
    component->gameObject = this;
    components.push_back(std::move(component));
    return *components.back();
}

Component* GameObject::findOfKind(const ComponentKind& kind, Doomed doomed) const {
    for (const auto& component : components)
        if (&component->GetComponentKind() == &kind && (doomed == Doomed::Include || !component->IsDoomed()))
            return component.get();
    return nullptr;
}

void GameObject::noteStructureChange() {
    for (GameObject* object = this; object; object = object->parent)
        ++object->structureVersion;
}

void GameObject::noteComponentsChange() {
    ++componentsVersion;
    noteStructureChange();
}

void GameObject::refreshActivity() {
    // Held as references rather than bare pointers, because a hook may destroy a component that is
    // still waiting its turn; `Get` then gives null and it is passed over.
    std::vector<Ref<Component>> affected;
    updateActiveFlags(affected);
    // Each hook may change the tree, so every component looks again at where it stands.
    for (const Ref<Component>& component : affected)
        if (Component* present = component.Get())
            present->refreshLife();
}

void GameObject::updateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool active = isActiveSelf && !isTemplate && (!parent || parent->isActiveInHierarchy);
    // An unchanged flag ends the descent, since the children's flags depend on it and their own
    // switches. When a parent goes to sleep, a child that was already switched off is left alone
    // with all below it.
    if (active == isActiveInHierarchy)
        return;
    // Written before the children are visited, because each of them reads its parent's flag.
    isActiveInHierarchy = active;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (GameObject* child : children)
        child->updateActiveFlags(affected);
}

void GameObject::notifyMoved() {
    for (Component* watcher : moveWatchers)
        Guarded(*watcher, [&] { watcher->OnMoved(); });
}

} // namespace gatewake
