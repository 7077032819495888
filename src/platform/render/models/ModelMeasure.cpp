/*
 * Brings the vertices of the shapes below a root into the root's space, then either lists them as
 * triangles or sums them up as counts, a box and a sphere. The two fit methods turn that box and
 * sphere into camera distances, so they need a measure that Of has filled.
 */
#include "platform/render/models/ModelMeasure.h"

#include "platform/core/Scalar.h"
#include "platform/render/MeshShape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

/// Where each vertex of a shape lies in the root's space.
std::vector<Vec3> placedVertices(const Transform& root, const MeshShape& shape, const Mesh& mesh) {
    std::vector<Vec3> placed;
    // Goes by way of the world: out through the shape's transform, then back through the root's,
    // so where the root itself stands does not matter.
    for (const Mesh::Vertex& vertex : mesh.GetVertices())
        placed.push_back(root.InverseTransformPoint(
            shape.GetTransform().TransformPoint({vertex.position[0], vertex.position[1], vertex.position[2]})));
    return placed;
}

} // namespace

std::vector<std::array<Vec3, 3>> ModelMeasure::Triangles(const GameObject& root) {
    std::vector<std::array<Vec3, 3>> triangles;
    for (const Ref<MeshShape>& shape : root.GetComponentsInChildren<MeshShape>(Inactive::Include)) {
        const Ref<Mesh> mesh = shape->GetMesh();
        const std::vector<Vec3> placed = placedVertices(root.GetTransform(), *shape, *mesh);
        const auto indices = mesh->GetIndices();
        // Indices count from the start of their own mesh, so they are looked up in this shape's
        // vertices only. One or two left over after the last full three are skipped.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            triangles.push_back({placed[indices[i]], placed[indices[i + 1]], placed[indices[i + 2]]});
    }
    return triangles;
}

ModelMeasure ModelMeasure::Of(const GameObject& root) {
    ModelMeasure measure;
    std::vector<Vec3> points;
    for (const Ref<MeshShape>& shape : root.GetComponentsInChildren<MeshShape>(Inactive::Include)) {
        const Ref<Mesh> mesh = shape->GetMesh();
        measure.triangles += mesh->GetTriangleCount();
        // The largest count of any one shape, not a sum as for triangles: shapes with 3 and 1 give
        // 3.
        measure.subMeshes = std::max(measure.subMeshes, mesh->GetSubMeshCount());
        std::ranges::copy(placedVertices(root.GetTransform(), *shape, *mesh), std::back_inserter(points));
    }
    if (points.empty())
        return measure;
    measure.min = measure.max = points.front();
    for (const Vec3& point : points) {
        measure.min = {std::min(measure.min.x, point.x), std::min(measure.min.y, point.y),
                       std::min(measure.min.z, point.z)};
        measure.max = {std::max(measure.max.x, point.x), std::max(measure.max.y, point.y),
                       std::max(measure.max.z, point.z)};
    }
    // The radius is measured from this centre, so the box must be complete first.
    measure.bounds.centre = (measure.min + measure.max) / 2;
    for (const Vec3& point : points)
        measure.bounds.radius = std::max(measure.bounds.radius, Distance(point, measure.bounds.centre));
    return measure;
}

double ModelMeasure::FitFromAbove(double halfFieldOfView, double aspect) const {
    const double tangent = std::tan(halfFieldOfView * Pi / 180);
    const double halfWidth = (max.x - min.x) / 2;
    const double halfDepth = (max.z - min.z) / 2;
    // At 20 degrees and aspect 1, a model 8 wide and 20 deep needs 10 / 0.364, about 27.5; the
    // tenth added as a border makes it 30.2, and a top at y 2 makes it 32.2.
    return std::max(halfWidth / aspect, halfDepth) / tangent * 1.1 + max.y;
}

double ModelMeasure::FitSphere(double halfFieldOfView, double aspect) const {
    const double tangent = std::tan(halfFieldOfView * Pi / 180);
    // The sine, not the tangent, because the edge of the view touches the sphere nearer than its
    // middle. A picture taller than wide is bound by its narrower width: at 20 degrees and radius
    // 5, aspect 2 gives about 14.6 and aspect 0.5 about 27.9. The least radius of 0.5 keeps the
    // distance above zero for a model without vertices.
    return std::max(bounds.radius, 0.5) / std::sin(std::atan(tangent * std::min(aspect, 1.0)));
}

} // namespace gatewake
