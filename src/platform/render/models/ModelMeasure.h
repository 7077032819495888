#pragma once

#include "platform/render/Mesh.h"

#include <array>
#include <vector>

namespace gatewake {

class GameObject;

/// The size of a model put together from shapes: every `MeshShape` below its root, built if need be, in the root's
/// own space. The gallery frames models by it, and the content checks hold it to the sizes a hull may have.
struct ModelMeasure {
    int triangles = 0;
    int subMeshes = 0;
    /// Round the middle of the box that holds every vertex.
    Bounds bounds;
    Vec3 min;
    Vec3 max;

    static ModelMeasure Of(const GameObject& root);
    /// How far back a camera with that half field of view, in degrees, stands to fit the model into a picture of
    /// that aspect (width over height), looking straight down on its outline.
    double FitFromAbove(double halfFieldOfView, double aspect) const;
    /// The same for a camera that looks at the model's sphere from any side.
    double FitSphere(double halfFieldOfView, double aspect) const;
    /// Every triangle of every shape below the root, in the root's own space.
    static std::vector<std::array<Vec3, 3>> Triangles(const GameObject& root);
};

} // namespace gatewake
