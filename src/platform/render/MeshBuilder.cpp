#include "platform/render/MeshBuilder.h"

#include "platform/content/Resources.h"
#include "platform/render/FlatBatch.h"

#include <array>
#include <map>

namespace gatewake {

namespace {

/// The twelve corners and twenty faces of an icosahedron, counter-clockwise from outside.
std::vector<Vec3> icosahedronCorners() {
    const double t = (1 + std::sqrt(5.0)) / 2;
    std::vector<Vec3> corners{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& corner : corners)
        corner = corner.Normalized();
    return corners;
}

// Counter-clockwise from outside in a right-handed reading; `AddSphere` turns them for this left-handed space.
constexpr std::array<std::array<int, 3>, 20> IcosahedronFaces{
    {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
     {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
     {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};

/// Two triangles whose normals are this close are drawn as one flat face.
constexpr double FlatQuadCosine = 1 - 1e-9;

} // namespace

void MeshBuilder::NextSubMesh() {
    subMeshes.emplace_back();
}

std::uint32_t MeshBuilder::addVertex(const Vec3& position, const Vec3& normal) {
    Mesh::Vertex vertex;
    vertex.position[0] = static_cast<float>(position.x);
    vertex.position[1] = static_cast<float>(position.y);
    vertex.position[2] = static_cast<float>(position.z);
    vertex.normal[0] = static_cast<float>(normal.x);
    vertex.normal[1] = static_cast<float>(normal.y);
    vertex.normal[2] = static_cast<float>(normal.z);
    vertex.rgba = FlatBatch::Pack(color);
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = Cross(c - a, b - a).Normalized();
    for (const Vec3* corner : {&a, &b, &c})
        subMeshes.back().push_back(addVertex(*corner, normal));
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const Vec3 normal = Cross(c - a, b - a).Normalized();
    const Vec3 secondNormal = Cross(d - a, c - a).Normalized();
    if (Dot(normal, secondNormal) < FlatQuadCosine) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
        return;
    }
    // A flat quad's triangles share their diagonal's corners: a third fewer vertices to transform.
    const std::uint32_t first = addVertex(a, normal);
    for (const Vec3* corner : {&b, &c, &d})
        addVertex(*corner, normal);
    subMeshes.back().insert(subMeshes.back().end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshBuilder::AddBox(const Pose& pose, const Vec3& size) {
    const Vec3 half = size / 2;
    const auto corner = [&](int x, int y, int z) { return pose.TransformPoint(Scale(half, Vec3(x, y, z))); };
    AddQuad(corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1), corner(-1, -1, -1));
    AddQuad(corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1));
    AddQuad(corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1));
    AddQuad(corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1), corner(1, -1, -1));
    AddQuad(corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, 1, -1));
    AddQuad(corner(1, -1, 1), corner(1, -1, -1), corner(-1, -1, -1), corner(-1, -1, 1));
}

void MeshBuilder::AddSphere(const Pose& pose, double radius, int subdivisions, bool isSmooth) {
    std::vector<Vec3> points = icosahedronCorners();
    std::vector<std::array<int, 3>> faces(IcosahedronFaces.begin(), IcosahedronFaces.end());
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<int, int>, int> middles;
        const auto middle = [&](int a, int b) {
            const auto key = std::minmax(a, b);
            if (const auto found = middles.find(key); found != middles.end())
                return found->second;
            points.push_back(((points[a] + points[b]) / 2).Normalized());
            return middles[key] = static_cast<int>(points.size() - 1);
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& [a, b, c] : faces) {
            const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    for (const auto& face : faces) {
        if (!isSmooth) {
            AddTriangle(pose.TransformPoint(points[face[0]] * radius), pose.TransformPoint(points[face[2]] * radius),
                        pose.TransformPoint(points[face[1]] * radius));
            continue;
        }
        for (int corner : {face[0], face[2], face[1]})
            subMeshes.back().push_back(
                addVertex(pose.TransformPoint(points[corner] * radius), pose.rotation * points[corner]));
    }
}

void MeshBuilder::AddLoft(const Pose& pose, std::span<const Section> sections, int sides) {
    if (sections.size() < 2 || sides < 3)
        return;
    const auto ring = [&](const Section& section, int side) {
        // Half a step of turn puts a flat face on top rather than a ridge.
        const double angle = (side + 0.5) * 2 * Pi / sides;
        return pose.TransformPoint(
            {std::sin(angle) * section.radius.x, section.y + std::cos(angle) * section.radius.y, section.z});
    };
    for (std::size_t i = 0; i + 1 < sections.size(); ++i)
        for (int side = 0; side < sides; ++side)
            AddQuad(ring(sections[i], side), ring(sections[i], side + 1), ring(sections[i + 1], side + 1),
                    ring(sections[i + 1], side));
    const Section& front = sections.back();
    const Section& back = sections.front();
    const Vec3 frontCentre = pose.TransformPoint({0, front.y, front.z});
    const Vec3 backCentre = pose.TransformPoint({0, back.y, back.z});
    for (int side = 0; side < sides; ++side) {
        AddTriangle(frontCentre, ring(front, side), ring(front, side + 1));
        AddTriangle(backCentre, ring(back, side + 1), ring(back, side));
    }
}

void MeshBuilder::Build(Mesh& mesh) const {
    mesh.Set(vertices, subMeshes);
}

Ref<Mesh> MeshBuilder::BuildAsset(std::string name) const {
    const Ref<Mesh> mesh = Resources::Create<Mesh>(std::move(name));
    Build(*mesh);
    return mesh;
}

} // namespace gatewake
