#pragma once

#include "platform/scene/GameObject.h"

namespace gatewake {

/// Clones an object and everything below it. References inside the original point into the clone; all others are
/// shared. The clone keeps the name and local pose, and if it is active its components have awoken on return.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent = {});
/// As above, placed in world space before any hook runs.
Ref<GameObject> Instantiate(Ref<GameObject> original, const Vec3& position, const Quat& rotation,
                            Ref<GameObject> parent = {});
/// As above, but switched off, so that the caller can set it up before any hook runs.
Ref<GameObject> InstantiateInactive(Ref<GameObject> original, Ref<GameObject> parent = {});

namespace detail {
Ref<Component> Counterpart(const Component& original, const GameObject& clone);
} // namespace detail

/// Clones the component's whole object, with the arguments above, and returns the component's counterpart.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, const Placement&... placement) {
    const Ref<GameObject> clone = Instantiate(&original->GetGameObject(), placement...);
    return clone ? detail::Counterpart(*original, *clone).template As<T>() : nullptr;
}

// Destroying none, or something twice, does nothing. Destroying a component leaves its object.

/// Takes effect at the end of the frame; until then the object works as before.
void Destroy(Ref<GameObject> object);
void Destroy(Ref<Component> component);
void DestroyAfter(Ref<GameObject> object, double gameSeconds);
/// Runs the hooks and empties all references now. The memory lasts to the end of the frame, so an object may do this
/// to itself.
void DestroyImmediate(Ref<GameObject> object);
void DestroyImmediate(Ref<Component> component);

} // namespace gatewake
