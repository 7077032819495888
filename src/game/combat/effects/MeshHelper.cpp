/*
 * Builds flat geometry in two stages: shapes are written into caller-owned arrays, then BuildMesh
 * turns those arrays into a mesh asset. The start indices work as cursors, so repeated calls
 * append shapes one after another into the same arrays. The arrays must be sized beforehand,
 * because the writers never grow them.
 */
#include "game/combat/effects/MeshHelper.h"

#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

constexpr int QuadVertexCount = 4;
constexpr int QuadIndexCount = 6;
constexpr int TriangleVertexCount = 3;

} // namespace

// Each corner of the unit quad goes through the pose, so its scale sets the size and its position
// the centre. A range that is too short makes at() throw std::out_of_range, with the earlier
// elements already written and the start indices not yet advanced.
void MeshHelper::CreatePlaneMesh(const Pose& vertexTransform, std::vector<Vec3>& vertices, std::vector<Vec2>& uv,
                                 std::vector<int>& triangles, int& vertexStartIndex, int& uvStartIndex,
                                 int& triangleStartIndex) {
    const int v = vertexStartIndex;
    const int u = uvStartIndex;
    const int t = triangleStartIndex;
    vertices.at(v) = vertexTransform.TransformPoint({0.5, 0, 0.5});
    vertices.at(v + 1) = vertexTransform.TransformPoint({0.5, 0, -0.5});
    vertices.at(v + 2) = vertexTransform.TransformPoint({-0.5, 0, 0.5});
    vertices.at(v + 3) = vertexTransform.TransformPoint({-0.5, 0, -0.5});
    uv.at(u) = {1, 1};
    uv.at(u + 1) = {1, 0};
    uv.at(u + 2) = {0, 1};
    uv.at(u + 3) = {0, 0};
    // Two triangles share the diagonal from v + 1 to v + 2 and wind the same way. The values count
    // from the vertex start, not the triangle start: a second quad at v = 4 stores 4, 5, 6, 6, 5,
    // 7.
    const int corners[QuadIndexCount] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
    for (int i = 0; i < QuadIndexCount; ++i)
        triangles.at(t + i) = corners[i];
    vertexStartIndex += QuadVertexCount;
    uvStartIndex += QuadVertexCount;
    triangleStartIndex += QuadIndexCount;
}

// Winds the same way as the quads, so both shapes can share one set of arrays.
void MeshHelper::CreateTriangle(const Pose& vertexTransform, std::vector<Vec3>& vertices, std::vector<Vec2>& uv,
                                std::vector<int>& triangles, int& vertexStartIndex, int& uvStartIndex,
                                int& triangleStartIndex) {
    const int v = vertexStartIndex;
    const int u = uvStartIndex;
    const int t = triangleStartIndex;
    vertices.at(v) = vertexTransform.TransformPoint({0.5, 0, 0});
    vertices.at(v + 1) = vertexTransform.TransformPoint({-0.5, 0, 0});
    vertices.at(v + 2) = vertexTransform.TransformPoint({0, 0, 1});
    uv.at(u) = {0, 0};
    uv.at(u + 1) = {1, 0};
    uv.at(u + 2) = {0.5, 1};
    for (int i = 0; i < TriangleVertexCount; ++i)
        triangles.at(t + i) = v + i;
    vertexStartIndex += TriangleVertexCount;
    uvStartIndex += TriangleVertexCount;
    triangleStartIndex += TriangleVertexCount;
}

Ref<Mesh> MeshHelper::CreatePlaneMesh() {
    std::vector<Vec3> vertices(QuadVertexCount);
    std::vector<Vec2> uv(QuadVertexCount);
    std::vector<int> triangles(QuadIndexCount);
    int vertexIndex = 0;
    int uvIndex = 0;
    int triangleIndex = 0;
    CreatePlaneMesh(Pose{}, vertices, uv, triangles, vertexIndex, uvIndex, triangleIndex);
    return BuildMesh("Plane", vertices, uv, triangles);
}

Ref<Mesh> MeshHelper::BuildMesh(std::string name, const std::vector<Vec3>& vertices, const std::vector<Vec2>& uv,
                                const std::vector<int>& triangles) {
    std::vector<Mesh::Vertex> meshVertices(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Mesh::Vertex& vertex = meshVertices[i];
        vertex.position[0] = static_cast<float>(vertices[i].x);
        vertex.position[1] = static_cast<float>(vertices[i].y);
        vertex.position[2] = static_cast<float>(vertices[i].z);
        // The quads lie flat, facing up.
        vertex.normal[0] = 0;
        vertex.normal[1] = 1;
        vertex.normal[2] = 0;
        // A uv array shorter than the vertices is accepted; the remaining vertices keep the
        // coordinates they were constructed with.
        if (i < uv.size()) {
            vertex.uv[0] = static_cast<float>(uv[i].x);
            vertex.uv[1] = static_cast<float>(uv[i].y);
        }
    }
    std::vector<std::uint32_t> indices(triangles.begin(), triangles.end());
    // The mesh is a component on a template object of its own, so releasing it means destroying
    // that object, as ShieldRing does.
    const Ref<Mesh> mesh = GameObject::CreateTemplate(std::move(name))->AddComponent<Mesh>();
    mesh->Set(std::move(meshVertices), {std::move(indices)});
    return mesh;
}

} // namespace gatewake
