#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <string_view>
#include <vector>

namespace gatewake {

/// Creating, finding, re-parenting and destroying scene objects. Searches that find nothing give none.
class VarnObjectHelper {
public:
    /// A new empty object, named after the component, carrying a new T.
    template <std::derived_from<Component> T>
    static Ref<T> NewGameObject() {
        return GameObject::Create(ComponentKind::Of<T>().GetName())->template AddComponent<T>();
    }

    /// The same with a component of a kind known at run time; none when it is no T.
    template <std::derived_from<Component> T>
    static Ref<T> NewGameObject(ComponentKind& kind) {
        const Ref<GameObject> object = GameObject::Create(kind.GetName());
        return Ref<Component>(object->AddComponent(kind)).template As<T>();
    }

    /// Made a child of `parent`, keeping its world rotation and scale, at the parent's position.
    template <std::derived_from<Component> T>
    static Ref<T> NewGameObject(const Ref<GameObject>& parent) {
        const Ref<T> component = NewGameObject<T>();
        if (parent)
            placeBelow(component->GetGameObject(), *parent);
        return component;
    }

    /// Below the parent component's object, or a root when there is none.
    template <std::derived_from<Component> T>
    static Ref<T> NewGameObject(const Component* parent) {
        return NewGameObject<T>(parent ? Ref<GameObject>(parent->GetGameObject()) : Ref<GameObject>());
    }

    /// A copy made a child of `parent`, keeping the copy's world pose.
    static Ref<GameObject> NewGameObject(const Ref<GameObject>& original, const Ref<GameObject>& parent);

    /// Copies the component's object; with a parent, as a child at its position keeping world rotation and scale.
    template <std::derived_from<Component> T>
    static Ref<T> InstantiateAndGetComponent(T& component, const Ref<GameObject>& parent) {
        const Ref<T> copy = Instantiate(Ref<T>(component));
        if (copy && parent)
            placeBelow(copy->GetGameObject(), *parent);
        return copy;
    }

    /// Shows or hides the object, or the object that a component or widget stands on; nothing for none.
    static void SetShown(const Ref<GameObject>& object, bool shown) {
        if (object)
            object->SetActive(shown);
    }
    template <std::derived_from<Component> T>
    static void SetShown(const Ref<T>& component, bool shown) {
        if (component)
            component->GetGameObject().SetActive(shown);
    }

    /// Lists the direct children first, then destroys each once, now or at the end of the frame.
    static void DestroyChildren(GameObject& object, bool destroyImmediate);
    static void DestroyChildren(Component& component, bool destroyImmediate);

    /// The object and all its descendants.
    static void ChangeLayerAndChildren(GameObject& object, Layer layer);
    /// The descendants only.
    static void ChangeLayerOfChildren(GameObject& object, Layer layer);
    /// Tests bit `layer` modulo 32.
    static bool LayerMaskContainsLayer(LayerMask mask, int layer);

    /// The first on an active object of the open scenes.
    template <class T>
    static Ref<T> FindComponent() {
        return Scenes::FindComponent<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        return Scenes::FindComponents<T>();
    }

    /// The T on the active object of that name.
    template <class T>
    static Ref<T> FindComponent(std::string_view name) {
        const Ref<GameObject> object = FindActiveObject(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Every T in the open scenes, on inactive objects too. Templates and assets are not searched.
    template <class T>
    static std::vector<Ref<T>> FindResources() {
        return Scenes::FindComponents<T>(Inactive::Include);
    }

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Resources::Load<T>(path);
    }

    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view path) {
        return Resources::LoadAll<T>(path);
    }

    /// On the direct parent only.
    template <class T>
    static Ref<T> FindInParent(const GameObject* object) {
        const Ref<GameObject> parent = object ? object->GetParent() : nullptr;
        return parent ? parent->GetComponent<T>() : nullptr;
    }

    /// On the object itself or the nearest ancestor that has one, active or not.
    template <class T>
    static Ref<T> FindInParentsOrSelf(const GameObject* object) {
        return object ? object->GetComponentInParent<T>(Inactive::Include) : nullptr;
    }

    /// Among the descendants, not the object itself, active or not, each child before its own descendants.
    template <class T>
    static Ref<T> GetComponentInChildrenInactive(const GameObject& object) {
        for (const Ref<GameObject>& child : object.GetChildren())
            if (const Ref<T> found = child->GetComponentInChildren<T>(Inactive::Include))
                return found;
        return nullptr;
    }

    /// The active object of the open scenes with that name.
    static Ref<GameObject> FindActiveObject(std::string_view name);

private:
    /// At the parent's position, keeping world rotation and scale.
    static void placeBelow(GameObject& object, GameObject& parent);
};

} // namespace gatewake
