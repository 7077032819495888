#pragma once

#include "game/util/scene/VarnObjectHelper.h"

namespace gatewake {

/// Finds a component on an object or its nearest ancestor that has one.
class ComponentExtensions {
public:
    template <class T>
    static Ref<T> FindInParents(const Component& component) {
        return VarnObjectHelper::FindInParentsOrSelf<T>(&component.GetGameObject());
    }

    template <class T>
    static Ref<T> FindInParents(const GameObject& object) {
        return VarnObjectHelper::FindInParentsOrSelf<T>(&object);
    }
};

} // namespace gatewake
