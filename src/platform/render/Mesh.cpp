/*
 * Stores triangles as one vertex list and one index list, cut into sub-meshes by their start
 * positions. `Set` replaces all of it, checks the indices and measures the bounds; `MakeFlat` then
 * rewrites the same lists in place. Both raise the version last.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Format.h"
#include "platform/render/GpuData.h"
#include "platform/scene/ComponentKind.h"

namespace gatewake {

GATEWAKE_COMPONENT(Mesh);

// Defined here, where `GpuData.h` has made `Native` a complete type: the `unique_ptr` needs that
// to delete it.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::SetNative(std::unique_ptr<Native> data) {
    native = std::move(data);
}

void Mesh::Clear() {
    Set({}, {});
}

void Mesh::Set(std::vector<Vertex> newVertices, const std::vector<std::vector<std::uint32_t>>& subMeshes) {
    vertices = std::move(newVertices);
    indices.clear();
    subMeshStarts.clear();
    for (const std::vector<std::uint32_t>& subMesh : subMeshes) {
        // Taken before the list is appended: lists of 6 and 3 indices give the starts 0 and 6.
        subMeshStarts.push_back(static_cast<int>(indices.size()));
        for (std::uint32_t index : subMesh)
            if (index >= vertices.size())
                throw std::out_of_range(Format("Mesh {0}: index {1} of {2} vertices", GetObjectName(), index,
                                               static_cast<int>(vertices.size())));
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    }
    refreshBounds();
    ++version;
}

std::span<const std::uint32_t> Mesh::GetSubMesh(int index) const {
    const int start = subMeshStarts.at(index);
    // The last sub-mesh has no next start and ends with the list: with starts 0 and 6 and 9
    // indices, sub-mesh 1 has 9 - 6 = 3.
    const int end = index + 1 < GetSubMeshCount() ? subMeshStarts[index + 1] : static_cast<int>(indices.size());
    return std::span(indices).subspan(start, end - start);
}

// Indices keep their places and only their values change, so `subMeshStarts` stays right. No
// position moves, so the bounds still hold the shape.
void Mesh::MakeFlat() {
    std::vector<Vertex> flat;
    flat.reserve(indices.size());
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        Vertex corners[3] = {vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]};
        const auto at = [&](int i) {
            return Vec3(corners[i].position[0], corners[i].position[1], corners[i].position[2]);
        };
        // Counter-clockwise on the screen faces the camera in this left-handed space.
        const Vec3 normal = Cross(at(2) - at(0), at(1) - at(0)).Normalized();
        for (Vertex& corner : corners) {
            corner.normal[0] = static_cast<float>(normal.x);
            corner.normal[1] = static_cast<float>(normal.y);
            corner.normal[2] = static_cast<float>(normal.z);
            // Writing over the list being read works because the three corners were copied out
            // first, and the write never gets ahead of them.
            indices[flat.size()] = static_cast<std::uint32_t>(flat.size());
            flat.push_back(corner);
        }
    }
    indices.resize(flat.size());
    vertices = std::move(flat);
    ++version;
}

void Mesh::refreshBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting at the opposite extremes lets the first vertex replace both.
    Vec3 low(MaxFloat, MaxFloat, MaxFloat);
    Vec3 high = -low;
    for (const Vertex& vertex : vertices) {
        low = {std::min<double>(low.x, vertex.position[0]), std::min<double>(low.y, vertex.position[1]),
               std::min<double>(low.z, vertex.position[2])};
        high = {std::max<double>(high.x, vertex.position[0]), std::max<double>(high.y, vertex.position[1]),
                std::max<double>(high.z, vertex.position[2])};
    }
    // The centre is the middle of the box around the vertices, and the radius reaches the farthest
    // one: (0, 0, 0) and (2, 0, 0) give centre (1, 0, 0) and radius 1.
    bounds.centre = (low + high) / 2;
    bounds.radius = 0;
    for (const Vertex& vertex : vertices)
        bounds.radius = std::max(
            bounds.radius, Distance(bounds.centre, Vec3(vertex.position[0], vertex.position[1], vertex.position[2])));
}

} // namespace gatewake
