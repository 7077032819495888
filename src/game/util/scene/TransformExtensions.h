#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Transform;

/// Placing objects and reaching the components just below them.
class TransformExtensions {
public:
    static void SetRandomLocalYRotation(Transform& transform);
    /// World y becomes 0.
    static void RemoveTranslationY(Transform& transform);

    /// In child order; children without one are skipped.
    template <class T>
    static std::vector<Ref<T>> GetComponentsInImmediateChildren(const GameObject& object) {
        std::vector<Ref<T>> found;
        for (const Ref<GameObject>& child : object.GetChildren())
            if (const Ref<T> component = child->GetComponent<T>())
                found.push_back(component);
        return found;
    }

    template <class T>
    static Ref<T> GetComponentInImmediateChildren(const GameObject& object) {
        for (const Ref<GameObject>& child : object.GetChildren())
            if (const Ref<T> component = child->GetComponent<T>())
                return component;
        return nullptr;
    }

    /// Appends those of all descendants, each child before its own descendants.
    template <class T>
    static void AddComponentsInChildrenToList(const GameObject& object, std::vector<Ref<T>>& list) {
        for (const Ref<GameObject>& child : object.GetChildren()) {
            for (const Ref<T>& component : child->GetComponents<T>())
                list.push_back(component);
            AddComponentsInChildrenToList(*child, list);
        }
    }
};

/// Resets an object's world pose.
class VarnExtensions {
public:
    /// World position zero and world rotation identity.
    static void ToWorldOrigin(Transform& transform);
};

} // namespace gatewake
