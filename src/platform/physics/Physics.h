#pragma once

#include "platform/physics/Collider.h"

#include <optional>
#include <span>

namespace gatewake {

/// Whether a query reports trigger volumes.
enum class Triggers { Include, Ignore };

/// Queries over the colliders of every sector. They see each collider where it is now: one made, moved or switched
/// on a moment ago is found at once, with no physics step, also while the game is paused.
class Physics {
public:
    /// Rays that are given no length stop at the far side of all the colliders there are.
    static constexpr double Unlimited = std::numeric_limits<double>::infinity();

    /// Fills `hits` with the colliders in the layers of `mask` that reach into the sphere, and returns how many there
    /// are; those past the end of `hits` are not seen. Their order is the same in every run of the same game.
    static int OverlapSphere(const Vec3& center, double radius, LayerMask mask, std::span<Ref<Collider>> hits,
                             Triggers triggers = Triggers::Include);
    /// The nearest solid collider in the layers of `mask` that the ray meets; triggers are passed through, and so is
    /// a collider that the ray starts inside.
    static std::optional<RaycastHit> Raycast(const Ray& ray, double maxDistance = Unlimited,
                                             LayerMask mask = LayerMask::All);
};

} // namespace gatewake
