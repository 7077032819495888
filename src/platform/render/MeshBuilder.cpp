/*
 * Builds meshes out of simple shapes. The shapes break down into `AddTriangle` and `AddQuad`,
 * except smooth spheres, which write their vertices directly; all append to one vertex list, put
 * their indices in the last sub-mesh and take the current `color`. A face's front is the side that
 * `Cross(c - a, b - a)` points to, and the two `Facing` helpers choose the winding from a point
 * inside the shape. `MirrorSince` doubles what was added after a mark, and `Build` copies the
 * lists to a mesh.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/content/Resources.h"
#include "platform/render/FlatBatch.h"

#include "platform/core/Random.h"

#include <array>
#include <map>

namespace gatewake {

namespace {

/// The twelve corners and twenty faces of an icosahedron, counter-clockwise from outside.
std::vector<Vec3> icosahedronCorners() {
    // The golden ratio, about 1.618, makes all edges equal: (-1, t, 0) is 2 away from (1, t, 0),
    // and also from (0, 1, t), as 1 + (1 - t)² + t² = 4.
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

/// A triangle with less area than this is a line or a point, which draws nothing and spoils normals.
constexpr double DegenerateArea = 1e-10;

// Each face holds three positions in `points`.
struct Icosphere {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> faces;
};

/// Points on the unit sphere, shared between faces so that a displaced surface stays closed.
Icosphere icosphere(int subdivisions) {
    Icosphere sphere{icosahedronCorners(), {IcosahedronFaces.begin(), IcosahedronFaces.end()}};
    std::vector<Vec3>& points = sphere.points;
    // Each level cuts every face into four and adds one point per edge: 20, 80, 320 faces over 12,
    // 42, 162 points.
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<int, int>, int> middles;
        const auto middle = [&](int a, int b) {
            // Two neighbouring faces walk their common edge in opposite directions. Sorting the
            // ends gives both the same key, so the second finds the first one's point instead of
            // adding a twin that would let the surface tear once displaced.
            const auto key = std::minmax(a, b);
            if (const auto found = middles.find(key); found != middles.end())
                return found->second;
            points.push_back(((points[a] + points[b]) / 2).Normalized());
            return middles[key] = static_cast<int>(points.size() - 1);
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& [a, b, c] : sphere.faces) {
            const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner triangles and the middle one, all wound like the face they replace.
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        sphere.faces = std::move(finer);
    }
    return sphere;
}

/// How far a rock's surface stands out along a direction: a few broad lumps and dents, so that it is no ball.
double rockHeight(const Vec3& direction, std::span<const Vec3> lumps) {
    double height = 0;
    for (std::size_t i = 0; i < lumps.size(); ++i) {
        // Lumps on the far side count for nothing, and the cube keeps the others from spreading
        // wide: straight at a lump gives 1, at 60 degrees from it 0.5³ = 0.125. Even lumps raise
        // the surface and odd ones dent it by 0.8 of that.
        const double closeness = std::max(Dot(direction, lumps[i]), 0.0);
        height += (i % 2 == 0 ? 1.0 : -0.8) * closeness * closeness * closeness;
    }
    return height;
}

} // namespace

// Only the indices start a new list. The vertices run on in the shared one, so indices always
// count from the builder's first vertex.
void MeshBuilder::NextSubMesh() {
    subMeshes.emplace_back();
}

// Adds without looking for an equal vertex, and returns the index of the new one.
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
    // Points out of the front, and its length is twice the triangle's area. The test below
    // compares squares, so no root is needed.
    const Vec3 across = Cross(c - a, b - a);
    // The point of a loft leaves slivers of no area: they would only add vertices and break normals.
    if (across.SqrLength() < DegenerateArea * DegenerateArea)
        return;
    const Vec3 normal = across.Normalized();
    for (const Vec3* corner : {&a, &b, &c})
        subMeshes.back().push_back(addVertex(*corner, normal));
}

// Corners go round the edge, and the quad is split along a to c.
void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const Vec3 normal = Cross(c - a, b - a).Normalized();
    const Vec3 secondNormal = Cross(d - a, c - a).Normalized();
    // A bent quad needs a normal for each half. One with a collapsed half comes here too, and
    // `AddTriangle` then drops the empty half and keeps the other.
    if (normal.SqrLength() == 0 || secondNormal.SqrLength() == 0 || Dot(normal, secondNormal) < FlatQuadCosine) {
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

void MeshBuilder::AddBox(const Pose& pose, const Vec3& size, double bevel) {
    const Vec3 half = size / 2;
    if (bevel <= 0) {
        // Arguments of 1 or -1 pick one of the eight corners. The quads below are ordered to face
        // outwards: in the first, (-2, 2, 0) × (0, 2, 0) = (0, 0, -4) points away from the box on
        // its low z side.
        const auto corner = [&](int x, int y, int z) { return pose.TransformPoint(Scale(half, Vec3(x, y, z))); };
        AddQuad(corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1), corner(-1, -1, -1));
        AddQuad(corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1));
        AddQuad(corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1));
        AddQuad(corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1), corner(1, -1, -1));
        AddQuad(corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, 1, -1));
        AddQuad(corner(1, -1, 1), corner(1, -1, -1), corner(-1, -1, -1), corner(-1, -1, 1));
        return;
    }
    // Each corner of the box is cut off by a small triangle: its point on `axis` (0 to 2 for x, y and z) lies at the
    // full half size along that axis and a bevel in from the faces along the other two.
    const Vec3 inset = half - Vec3(bevel, bevel, bevel);
    // For a size of 2 and a bevel of 0.25, `half` is 1 and `inset` 0.75, so the corner with signs
    // (1, 1, 1) has the points (1, 0.75, 0.75), (0.75, 1, 0.75) and (0.75, 0.75, 1). The bevel has
    // to stay below the smallest half size, or the inset changes sign.
    const auto point = [&](int axis, const std::array<int, 3>& signs) {
        const Vec3 reach{axis == 0 ? half.x : inset.x, axis == 1 ? half.y : inset.y, axis == 2 ? half.z : inset.z};
        return pose.TransformPoint(Scale(reach, Vec3(signs[0], signs[1], signs[2])));
    };
    const Vec3 centre = pose.position;
    // Neighbours in this list differ in one sign, so the corners go round the face and the quad
    // does not cross itself.
    constexpr std::array<std::array<int, 2>, 4> around{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    for (int axis = 0; axis < 3; ++axis) {
        const int first = (axis + 1) % 3;
        const int second = (axis + 2) % 3;
        const auto signsOf = [&](int along, int firstSign, int secondSign) {
            std::array<int, 3> signs{};
            signs[axis] = along;
            signs[first] = firstSign;
            signs[second] = secondSign;
            return signs;
        };
        // The two faces across this axis, then the four bevels that run along it.
        for (const int side : {1, -1}) {
            std::array<Vec3, 4> face;
            for (std::size_t i = 0; i < around.size(); ++i)
                face[i] = point(axis, signsOf(side, around[i][0], around[i][1]));
            addQuadFacing(face[0], face[1], face[2], face[3], centre);
        }
        // Each strip joins the edge of the `first` face to the edge of the `second` one, at both
        // ends of the axis. Three axes give 6 faces and 12 strips.
        for (const auto& [firstSign, secondSign] : around)
            addQuadFacing(point(first, signsOf(1, firstSign, secondSign)),
                          point(second, signsOf(1, firstSign, secondSign)),
                          point(second, signsOf(-1, firstSign, secondSign)),
                          point(first, signsOf(-1, firstSign, secondSign)), centre);
    }
    // The eight corner cuts, each between its three points.
    for (const int x : {1, -1})
        for (const int y : {1, -1})
            for (const int z : {1, -1})
                addTriangleFacing(point(0, {x, y, z}), point(1, {x, y, z}), point(2, {x, y, z}), centre);
}

// Faces do not share vertices here, smooth or not: without subdivision both ways add 20 × 3 = 60.
// What makes a sphere smooth is that each corner's normal is its own direction from the centre, so
// equal points on neighbouring faces shade alike.
void MeshBuilder::AddSphere(const Pose& pose, double radius, int subdivisions, bool isSmooth) {
    const auto [points, faces] = icosphere(subdivisions);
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

// Sections must run from back to front, with rising z: the winding of the sides and of both caps
// relies on it. Each pair of neighbouring sections is joined by a band of quads.
void MeshBuilder::AddLoft(const Pose& pose, std::span<const Section> sections, int sides) {
    if (sections.size() < 2 || sides < 3)
        return;
    // With 4 sides the corners stand at 45, 135, 225 and 315 degrees from the top, which leaves a
    // level edge between the last and the first. A `side` equal to `sides` is one full turn on and
    // closes the ring.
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
    // The caps are fans wound in opposite directions, as they face opposite ways. Where a section
    // has no radius, its fan has no area and `AddTriangle` drops it.
    for (int side = 0; side < sides; ++side) {
        AddTriangle(frontCentre, ring(front, side), ring(front, side + 1));
        AddTriangle(backCentre, ring(back, side + 1), ring(back, side));
    }
}

// Compares the front's direction with the way from `inside` to the triangle's middle, and swaps
// two corners if they disagree. For (0, 0, 1), (0, 1, 1), (1, 0, 1) seen from the origin the front
// is (0, 0, 1) and the product 1, so the order stays. `inside` must lie behind the face's plane,
// not on it.
void MeshBuilder::addTriangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside) {
    if (Dot(Cross(c - a, b - a), (a + b + c) / 3 - inside) < 0) {
        AddTriangle(a, c, b);
        return;
    }
    AddTriangle(a, b, c);
}

// The sum of both halves' normals still gives a direction when one half has collapsed. Reversing
// the corners also moves the split to the other diagonal, which shows only on a bent quad.
void MeshBuilder::addQuadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside) {
    if (Dot(Cross(c - a, b - a) + Cross(d - a, c - a), (a + b + c + d) / 4 - inside) < 0) {
        AddQuad(d, c, b, a);
        return;
    }
    AddQuad(a, b, c, d);
}

void MeshBuilder::AddWing(const Pose& pose, double span, double rootChord, double tipChord, double sweep,
                          double thickness) {
    // `front` and `top` are 1 or -1. The tip is half as thick as the root: a thickness of 0.4 puts
    // the root's corners at ±0.2 and the tip's at ±0.1. `sweep` shifts the whole tip along z.
    const auto corner = [&](bool isTip, int front, int top) {
        const double chord = isTip ? tipChord : rootChord;
        const double thick = isTip ? thickness / 4 : thickness / 2;
        return pose.TransformPoint({isTip ? span : 0.0, top * thick, (isTip ? sweep : 0.0) + front * chord / 2});
    };
    const Vec3 inside = pose.TransformPoint({span / 2, 0, sweep / 2});
    // Goes once round the wing's cross-section: top, back edge, underside, front edge. Each quad
    // runs from the root to the tip, and the two ends are closed afterwards.
    for (const auto& [front, top, nextFront, nextTop] :
         std::array<std::array<int, 4>, 4>{{{1, 1, -1, 1}, {-1, 1, -1, -1}, {-1, -1, 1, -1}, {1, -1, 1, 1}}})
        addQuadFacing(corner(false, front, top), corner(false, nextFront, nextTop), corner(true, nextFront, nextTop),
                      corner(true, front, top), inside);
    addQuadFacing(corner(false, 1, 1), corner(false, -1, 1), corner(false, -1, -1), corner(false, 1, -1), inside);
    addQuadFacing(corner(true, 1, 1), corner(true, -1, 1), corner(true, -1, -1), corner(true, 1, -1), inside);
}

// The ring lies in the pose's xy plane, around its z axis.
void MeshBuilder::AddRing(const Pose& pose, double radius, double tubeRadius, int segments, int sides) {
    if (segments < 3 || sides < 3)
        return;
    const auto centre = [&](int segment) {
        const double angle = segment * 2 * Pi / segments;
        return Vec3(std::cos(angle), std::sin(angle), 0);
    };
    const auto point = [&](int segment, int side) {
        const Vec3 out = centre(segment);
        const double angle = (side + 0.5) * 2 * Pi / sides;
        return pose.TransformPoint(out * (radius + std::cos(angle) * tubeRadius) +
                                   Vec3(0, 0, std::sin(angle) * tubeRadius));
    };
    for (int segment = 0; segment < segments; ++segment) {
        // The middle of this straight piece of tube, not the ring's centre: seen from the ring's
        // centre, the tube's inner faces would be turned the wrong way.
        const Vec3 inside = pose.TransformPoint((centre(segment) + centre(segment + 1)) / 2 * radius);
        for (int side = 0; side < sides; ++side)
            addQuadFacing(point(segment, side), point(segment, side + 1), point(segment + 1, side + 1),
                          point(segment + 1, side), inside);
    }
}

// The disc lies in the pose's xy plane and is built twice, once for each side, so it can be seen
// from both.
void MeshBuilder::AddDisc(const Pose& pose, double radius, int segments, int rings, int arms) {
    if (segments < 3 || rings < 1)
        return;
    const Color base = color;
    const auto point = [&](int ring, int segment) {
        const double angle = segment * 2 * Pi / segments;
        const double distance = radius * ring / rings;
        return Vec3(std::cos(angle) * distance, std::sin(angle) * distance, 0);
    };
    // The spiral's brightness is taken at each corner and blends across the faces, so that the arms turn smoothly
    // rather than step from facet to facet. The middle has no direction and takes the spiral's mean.
    const auto shade = [&](const Vec3& corner) {
        const double distance = Vec3(corner.x, corner.y, 0).Length();
        const double wave =
            distance > radius * 1e-6 ? std::sin(std::atan2(corner.y, corner.x) * arms + distance / radius * 7) : 0;
        // Runs from 0.45 to 1; the middle, where the wave is 0, gets 0.725.
        const float light = static_cast<float>(0.45 + 0.55 * (0.5 + 0.5 * wave));
        return FlatBatch::Pack({base.r * light, base.g * light, base.b * light, base.a});
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const Vec3 a = point(ring, segment), b = point(ring, segment + 1);
            const Vec3 c = point(ring + 1, segment + 1), d = point(ring + 1, segment);
            for (const double side : {1.0, -1.0}) {
                const std::size_t first = vertices.size();
                // One unit behind the side being made, which turns the face towards that side.
                const Vec3 inside = pose.TransformPoint({0, 0, -side});
                // At ring 0 the corners a and b are both the centre, so the piece is a triangle.
                if (ring == 0)
                    addTriangleFacing(pose.TransformPoint(a), pose.TransformPoint(c), pose.TransformPoint(d), inside);
                else
                    addQuadFacing(pose.TransformPoint(a), pose.TransformPoint(b), pose.TransformPoint(c),
                                  pose.TransformPoint(d), inside);
                if (arms <= 0)
                    continue;
                // Recolours just the vertices this piece added. `shade` works in the disc's own
                // space, so each position is taken back through the pose first.
                for (std::size_t i = first; i < vertices.size(); ++i) {
                    const Mesh::Vertex& vertex = vertices[i];
                    const Vec3 world{vertex.position[0], vertex.position[1], vertex.position[2]};
                    vertices[i].rgba = shade(pose.InverseTransformPoint(world));
                }
            }
        }
}

// The seed fixes the rock. Random numbers are drawn for the lumps first, then for each point, then
// for each face, so another draw or a changed order gives different rocks for the same seeds.
void MeshBuilder::AddRock(const Pose& pose, double radius, int subdivisions, double roughness, std::uint64_t seed) {
    Random random(seed);
    std::vector<Vec3> lumps;
    lumps.reserve(7);
    for (int i = 0; i < 7; ++i)
        lumps.push_back(random.OnUnitSphere());
    const auto [directions, faces] = icosphere(subdivisions);
    std::vector<Vec3> points;
    for (const Vec3& direction : directions) {
        const double height = 1 + roughness * (rockHeight(direction, lumps) + (random.Double() - 0.5) * 0.6);
        // The floor of 0.3 keeps deep dents from reaching or passing the centre, which the facing
        // test below uses as its inside point. Each shared point is displaced once, so
        // neighbouring faces still meet.
        points.push_back(pose.TransformPoint(direction * radius * std::max(height, 0.3)));
    }
    const Color base = color;
    const Vec3 inside = pose.TransformPoint({});
    for (const auto& face : faces) {
        color = base;
        // The caller's alpha acts as a threshold for each whole face: a draw below it gives alpha
        // 1, the material's `Color`, and the rest give 0, its `SecondColor`.
        color.a = random.Double() < base.a ? 1.0f : 0.0f;
        addTriangleFacing(points[face[0]], points[face[1]], points[face[2]], inside);
    }
    // Later shapes use the caller's colour again, not the last face's alpha.
    color = base;
}

// Mirrors across x = 0 of the mesh, whatever poses the shapes had. `mark.index` is a position in
// the last sub-mesh, so no new sub-mesh may be started between the mark and this call.
void MeshBuilder::MirrorSince(const Mark& mark) {
    std::vector<std::uint32_t>& indices = subMeshes.back();
    // Both ends are fixed before the loops, since the lists grow while they are walked.
    const std::size_t vertexEnd = vertices.size();
    const std::size_t indexEnd = indices.size();
    // From a copied vertex to its mirror image: with the mark at vertex 4 and 8 vertices in all it
    // is 4, and triangle 4, 5, 6 becomes 8, 10, 9.
    const auto offset = static_cast<std::uint32_t>(vertexEnd - mark.vertex);
    for (std::size_t i = mark.vertex; i < vertexEnd; ++i) {
        Mesh::Vertex vertex = vertices[i];
        vertex.position[0] = -vertex.position[0];
        vertex.normal[0] = -vertex.normal[0];
        vertices.push_back(vertex);
    }
    // A reflection turns the winding inside out, so two corners of each triangle swap.
    for (std::size_t i = mark.index; i + 2 < indexEnd; i += 3)
        indices.insert(indices.end(), {indices[i] + offset, indices[i + 2] + offset, indices[i + 1] + offset});
}

// `Mesh::Set` takes the vertices by value and copies the indices, so the builder keeps its shapes
// and can be added to and built again.
void MeshBuilder::Build(Mesh& mesh) const {
    mesh.Set(vertices, subMeshes);
}

Ref<Mesh> MeshBuilder::BuildAsset(std::string name) const {
    const Ref<Mesh> mesh = Resources::Create<Mesh>(std::move(name));
    Build(*mesh);
    return mesh;
}

} // namespace gatewake
