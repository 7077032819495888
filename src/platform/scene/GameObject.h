#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gatewake {

class Component;

/// Whether a search of the tree passes over objects that are switched off.
enum class Inactive { Skip, Include };

/// Whether a search passes over components that are being destroyed.
enum class Doomed { Skip, Include };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene tree that carries components. A template is a game object too, but it is never active
/// and its components get no hooks: it is there to be read and cloned.
class GameObject final : public Object {
public:
    /// An empty, active object at its parent's place. A parent that is given but gone throws, as in `SetParent` and
    /// `Instantiate`.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});
    /// The root of a new template; whatever is created below it belongs to the template.
    static Ref<GameObject> CreateTemplate(std::string name);
    ~GameObject() override;

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The name of the object that this one was first cloned from, whatever it has been called since.
    const std::string& GetTemplateName() const { return templateName.empty() ? name : templateName; }
    /// The names from the root down, as "Root/Child".
    std::string GetPath() const;
    std::string ToString() const override { return name; }

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    void SetLayerRecursively(Layer newLayer);
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }
    bool IsTemplate() const { return isTemplate; }
    /// Set on a root by `Scenes::KeepAcrossLoads`.
    bool IsKeptAcrossLoads() const { return isKeptAcrossLoads; }
    /// Destruction has been asked for, of this object or one above it.
    bool IsDoomed() const;
    /// Destruction is under way: the destroy hooks of this object, or of one above it, are running, and it can no
    /// longer move.
    bool IsEnding() const { return isEnding; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// Runs the hooks of every component that this wakes or puts to sleep before it returns.
    void SetActive(bool active);

    Ref<GameObject> GetParent() const { return parent; }
    Ref<GameObject> GetRoot() const;
    /// Makes this the last child; none makes it a root. Throws when that would make a cycle.
    void SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    int GetChildCount() const { return static_cast<int>(children.size()); }
    Ref<GameObject> GetChild(int index) const { return children.at(index); }
    /// A copy, so that the tree may change during a walk.
    std::vector<Ref<GameObject>> GetChildren() const { return {children.begin(), children.end()}; }
    /// The child at a path such as "Hull/Nose", active or not.
    Ref<GameObject> Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    /// On an active object the new component's `Awake` and `OnEnable` have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return Ref<Component>(AddComponent(ComponentKind::Of<T>())).template As<T>();
    }

    Component* AddComponent(ComponentKind& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    // The searches find subclasses and interfaces too, in component order and depth first in child order. Those "in
    // parent" and "in children" begin with this object, whether it is active or not.

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }

    /// What `GetComponent` finds for a final kind, told by its exact kind rather than by the cast of a search, for a
    /// path that asks it often of objects whose components change often.
    template <class T>
        requires std::is_final_v<T>
    Ref<T> GetComponentOfFinalKind(Doomed doomed = Doomed::Include) const {
        return static_cast<T*>(findOfKind(ComponentKind::Of<T>(), doomed));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        for (const GameObject* object = this; object; object = object->parent)
            if (object == this || object->isSearched(inactive))
                if (const Ref<T> match = object->GetComponent<T>())
                    return match;
        return {};
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match = GetComponent<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            if ((*child)->isSearched(inactive))
                match = (*child)->GetComponentInChildren<T>(inactive);
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        collectBelow(found, inactive);
        return found;
    }

    /// Looks at the children only: not at this object, and no deeper.
    template <class T>
    std::vector<Ref<T>> GetComponentsInDirectChildren(Inactive inactive = Inactive::Include) const {
        std::vector<Ref<T>> found;
        for (const GameObject* child : children)
            if (child->isSearched(inactive))
                child->collect(found);
        return found;
    }

    /// Goes up whenever a child or component is added, removed, reordered, activated or deactivated here or anywhere
    /// below, so that whoever caches something about a subtree can tell when to look again.
    std::uint32_t GetStructureVersion() const { return structureVersion; }
    /// Goes up whenever a component is added to this object or removed from it, and for nothing that happens to its
    /// children, so that whoever caches what a search of this object's own components found can tell when to look
    /// again without looking again each time something below shows or hides.
    std::uint32_t GetComponentsVersion() const { return componentsVersion; }

private:
    friend class Cloner;
    friend class Component;
    friend class SceneTree;
    friend class Scenes;
    friend class Transform;

    explicit GameObject(std::string name) : name(std::move(name)), transform(*this) {}

    bool isSearched(Inactive inactive) const { return isActiveSelf || inactive == Inactive::Include; }

    template <class T>
    void collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    template <class T>
    void collectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        collect(found);
        for (const GameObject* child : children)
            if (child->isSearched(inactive))
                child->collectBelow(found, inactive);
    }

    std::vector<GameObject*>& siblings() const;
    void attachTo(GameObject* newParent);
    void detach();
    Component& adopt(std::unique_ptr<Component> component);
    Component* findOfKind(const ComponentKind& kind, Doomed doomed) const;
    void noteStructureChange();
    /// A component came or went here.
    void noteComponentsChange();
    void refreshActivity();
    void updateActiveFlags(std::vector<Ref<Component>>& affected);
    void notifyMoved();

    std::string name;
    std::string templateName;
    /// The components that asked to hear of moves, in the order they asked. Beside the transform, so that a move
    /// reads them from the memory it touches anyway.
    std::vector<Component*> moveWatchers;
    Transform transform;
    GameObject* parent = nullptr;
    /// A parent owns its children, and the scene tree the roots.
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Layer layer = Layer::Default;
    std::uint32_t structureVersion = 0;
    std::uint32_t componentsVersion = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isStatic = false;
    bool isTemplate = false;
    bool isDoomed = false;
    bool isEnding = false;
    bool isKeptAcrossLoads = false;
};

} // namespace gatewake

// Whoever includes game objects can follow them to their components.
#include "platform/scene/Component.h"
