#pragma once

// Where things lie on a ship's model: its engine glows, its hull's surface and its inside, in the model's own space,
// for the tests that hold a ship's in-sector template to the model it shows.

#include "platform/render/Mesh.h"
#include "platform/render/MeshShape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

namespace gatewake {

struct ModelTriangle {
    std::array<Vec3, 3> corners;
    int subMesh = 0;

    Vec3 Normal() const { return Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized(); }
};

/// A glowing engine mouth that can be seen from behind: the middle of its aft face and its half size across.
struct EngineGlow {
    Vec3 centre;
    double radius = 0;
};

class ModelGeometry {
public:
    static constexpr int HullSubMeshes[] = {0, 1, 3};
    static constexpr int LightSubMesh = 2;

    explicit ModelGeometry(const GameObject& root) {
        for (const Ref<MeshShape>& shape : root.GetComponentsInChildren<MeshShape>(Inactive::Include))
            addShape(root.GetTransform(), *shape);
    }

    const std::vector<ModelTriangle>& Triangles() const { return triangles; }

    /// How far a ray from `from` along `direction` (a unit vector) runs before it meets a hull triangle.
    std::optional<double> CastToHull(const Vec3& from, const Vec3& direction) const {
        std::optional<double> nearest;
        for (const ModelTriangle& triangle : triangles) {
            if (triangle.subMesh == LightSubMesh)
                continue;
            if (const std::optional<double> hit = intersect(triangle, from, direction);
                hit && (!nearest || *hit < *nearest))
                nearest = hit;
        }
        return nearest;
    }

    /// Where a line straight down through (x, z) first meets the hull, and where it leaves it again.
    std::optional<std::pair<double, double>> SpanDown(double x, double z, double top) const {
        const std::optional<double> entry = CastToHull({x, top, z}, -Vec3::Up);
        if (!entry)
            return std::nullopt;
        const double surface = top - *entry;
        const std::optional<double> exit = CastToHull({x, surface - 1e-4, z}, -Vec3::Up);
        return std::pair(surface, exit ? surface - 1e-4 - *exit : surface);
    }

    /// Inside when the hull closes round the point above, below, to both sides, before and behind it.
    bool IsInsideHull(const Vec3& point) const {
        for (const Vec3& direction : {Vec3::Up, -Vec3::Up, Vec3::Right, -Vec3::Right, Vec3::Forward, -Vec3::Forward})
            if (!CastToHull(point, direction))
                return false;
        return true;
    }

    /// The engine mouths: lit faces turned aft, in the rear of the hull, that nothing of the hull hides from behind.
    std::vector<EngineGlow> EngineGlows() const {
        double minZ = 1e9, maxZ = -1e9;
        for (const ModelTriangle& triangle : triangles)
            for (const Vec3& corner : triangle.corners) {
                minZ = std::min(minZ, corner.z);
                maxZ = std::max(maxZ, corner.z);
            }
        std::vector<const ModelTriangle*> aft;
        for (const ModelTriangle& triangle : triangles)
            if (triangle.subMesh == LightSubMesh && triangle.Normal().z < -0.7 &&
                centreOf(triangle).z < minZ + 0.45 * (maxZ - minZ))
                aft.push_back(&triangle);
        std::vector<EngineGlow> glows;
        for (const std::vector<const ModelTriangle*>& cluster : clusters(aft)) {
            const auto [glow, roundness] = glowOf(cluster);
            // A flat strip of light is a hatch or a stripe, not a nozzle.
            if (roundness >= 0.3 && !CastToHull(glow.centre - Vec3::Forward * 0.05, -Vec3::Forward))
                glows.push_back(glow);
        }
        // A row of lit faces one behind the other is windows or lamps: an engine has nothing lit in line before it.
        std::vector<EngineGlow> engines;
        for (const EngineGlow& glow : glows)
            if (std::ranges::none_of(glows, [&glow](const EngineGlow& other) {
                    return &other != &glow && std::abs(other.centre.x - glow.centre.x) < 0.05 &&
                           std::abs(other.centre.y - glow.centre.y) < 0.05;
                }))
                engines.push_back(glow);
        double largest = 0;
        for (const EngineGlow& glow : engines)
            largest = std::max(largest, glow.radius);
        std::erase_if(engines, [largest](const EngineGlow& glow) { return glow.radius < 0.35 * largest; });
        return engines;
    }

private:
    void addShape(const Transform& root, MeshShape& shape) {
        const Ref<Mesh> mesh = shape.GetMesh();
        std::vector<Vec3> placed;
        for (const Mesh::Vertex& vertex : mesh->GetVertices())
            placed.push_back(root.InverseTransformPoint(
                shape.GetTransform().TransformPoint({vertex.position[0], vertex.position[1], vertex.position[2]})));
        for (int subMesh = 0; subMesh < mesh->GetSubMeshCount(); ++subMesh) {
            const auto indices = mesh->GetSubMesh(subMesh);
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                triangles.push_back({{placed[indices[i]], placed[indices[i + 1]], placed[indices[i + 2]]}, subMesh});
        }
    }

    static Vec3 centreOf(const ModelTriangle& triangle) {
        return (triangle.corners[0] + triangle.corners[1] + triangle.corners[2]) / 3;
    }

    static std::optional<double> intersect(const ModelTriangle& triangle, const Vec3& from, const Vec3& direction) {
        const Vec3 edge1 = triangle.corners[1] - triangle.corners[0];
        const Vec3 edge2 = triangle.corners[2] - triangle.corners[0];
        const Vec3 p = Cross(direction, edge2);
        const double det = Dot(edge1, p);
        if (std::abs(det) < 1e-12)
            return std::nullopt;
        const Vec3 t = from - triangle.corners[0];
        const double u = Dot(t, p) / det;
        if (u < 0 || u > 1)
            return std::nullopt;
        const Vec3 q = Cross(t, edge1);
        const double v = Dot(direction, q) / det;
        if (v < 0 || u + v > 1)
            return std::nullopt;
        const double distance = Dot(edge2, q) / det;
        return distance > 1e-6 ? std::optional(distance) : std::nullopt;
    }

    /// Faces that share a corner belong to one glow.
    static std::vector<std::vector<const ModelTriangle*>> clusters(const std::vector<const ModelTriangle*>& faces) {
        std::vector<std::size_t> parent(faces.size());
        std::iota(parent.begin(), parent.end(), 0);
        const auto find = [&parent](std::size_t i) {
            while (parent[i] != i)
                i = parent[i] = parent[parent[i]];
            return i;
        };
        std::map<std::tuple<long, long, long>, std::size_t> owner;
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (const Vec3& corner : faces[i]->corners) {
                const auto key =
                    std::tuple(std::lround(corner.x * 100), std::lround(corner.y * 100), std::lround(corner.z * 100));
                const auto [at, added] = owner.emplace(key, i);
                if (!added)
                    parent[find(i)] = find(at->second);
            }
        std::map<std::size_t, std::vector<const ModelTriangle*>> grouped;
        for (std::size_t i = 0; i < faces.size(); ++i)
            grouped[find(i)].push_back(faces[i]);
        std::vector<std::vector<const ModelTriangle*>> result;
        result.reserve(grouped.size());
        for (auto& [root, members] : grouped)
            result.push_back(std::move(members));
        return result;
    }

    /// The glow, and how round its face is: its smaller side over its larger.
    static std::pair<EngineGlow, double> glowOf(const std::vector<const ModelTriangle*>& cluster) {
        Vec3 low = cluster.front()->corners[0], high = low;
        for (const ModelTriangle* triangle : cluster)
            for (const Vec3& corner : triangle->corners) {
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
                high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
            }
        const double width = high.x - low.x, height = high.y - low.y;
        const EngineGlow glow{{(low.x + high.x) / 2, (low.y + high.y) / 2, low.z}, std::max(width, height) / 2};
        return {glow, std::min(width, height) / std::max({width, height, 1e-9})};
    }

    std::vector<ModelTriangle> triangles;
};

} // namespace gatewake
