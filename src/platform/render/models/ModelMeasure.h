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
    /// Every triangle of every shape below the root, in the root's own space.
    static std::vector<std::array<Vec3, 3>> Triangles(const GameObject& root);
};

} // namespace gatewake
