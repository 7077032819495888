#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Transform.h"

#include <string>
#include <vector>

namespace gatewake {

class Mesh;

/// Writes unit quads and triangles, placed by a pose, into the arrays of a mesh under construction.
class MeshHelper {
public:
    /// One quad in the XZ plane, 1 × 1 around the pose's origin, at the three start indices, which it advances by 4, 4
    /// and 6. The arrays must be large enough from the start indices on.
    static void CreatePlaneMesh(const Pose& vertexTransform, std::vector<Vec3>& vertices, std::vector<Vec2>& uv,
                                std::vector<int>& triangles, int& vertexStartIndex, int& uvStartIndex,
                                int& triangleStartIndex);
    /// One triangle with its base along x and its tip at z 1; advances the start indices by 3 each.
    static void CreateTriangle(const Pose& vertexTransform, std::vector<Vec3>& vertices, std::vector<Vec2>& uv,
                               std::vector<int>& triangles, int& vertexStartIndex, int& uvStartIndex,
                               int& triangleStartIndex);
    /// A new mesh asset holding one unit quad, which its maker destroys.
    static Ref<Mesh> CreatePlaneMesh();
    /// A new mesh asset of one sub-mesh from the arrays, lying flat and facing up, which its maker destroys.
    static Ref<Mesh> BuildMesh(std::string name, const std::vector<Vec3>& vertices, const std::vector<Vec2>& uv,
                               const std::vector<int>& triangles);
};

} // namespace gatewake
