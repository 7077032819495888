/*
 * Checks the shapes that the mesh builder makes, the rules a mesh keeps for its data, and how
 * renderers share materials and list themselves. The shape tests build a mesh, compare its
 * triangle count with one worked out by hand, and then test that normals point away from the
 * inside. A convex shape can be tested against a single centre, while a ring or a mirrored pair
 * needs a centre for each part.
 */
#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Lifetime.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace gatewake {

namespace {

Vec3 positionOf(const Mesh::Vertex& vertex) {
    return {vertex.position[0], vertex.position[1], vertex.position[2]};
}

Vec3 normalOf(const Mesh::Vertex& vertex) {
    return {vertex.normal[0], vertex.normal[1], vertex.normal[2]};
}

/// Every face of a closed convex shape round `centre` must face away from it, or back-face culling eats the hull.
void expectFacesOutward(const Mesh& mesh, const Vec3& centre) {
    const auto vertices = mesh.GetVertices();
    const auto indices = mesh.GetIndices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The mean of the three corners lies on the face, so the direction from the centre to it
        // tells which side is out.
        const Vec3 middle = (positionOf(vertices[indices[i]]) + positionOf(vertices[indices[i + 1]]) +
                             positionOf(vertices[indices[i + 2]])) /
                            3;
        const Vec3 normal = normalOf(vertices[indices[i]]);
        // The first corner's normal stands for the whole triangle, which holds for flat shading
        // and is close enough on a smooth sphere.
        ASSERT_GT(Dot(normal, middle - centre), 0) << "triangle " << i / 3;
        ASSERT_NEAR(normal.Length(), 1, 1e-5);
    }
}

} // namespace

TEST(MeshBuilder, PrimitivesFaceOutward) {
    // Three sections make two stretches. With six sides that is 2 * 6 quads of two triangles, and
    // the two end caps add a fan of six each, 36 in all.
    const MeshBuilder::Section sections[] = {{-2, {0.5, 0.4}}, {0, {1, 0.8}, 0.1}, {3, {0.3, 0.3}}};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        Vec3 centre;
        int triangles;
    } cases[] = {
        {"box", [](MeshBuilder& b) { b.AddBox({{1, 2, 3}}, {2, 1, 4}); }, {1, 2, 3}, 12},
        // Six faces, a bevel along each of the twelve edges and a triangle at each of the eight corners.
        {"bevelled box",
         [](MeshBuilder& b) { b.AddBox({{1, 2, 3}, Quat::Euler(10, 30, 0)}, {2, 1, 4}, 0.2); },
         {1, 2, 3},
         6 * 2 + 12 * 2 + 8},
        {"sphere", [](MeshBuilder& b) { b.AddSphere({{0, -5, 0}}, 2, 2); }, {0, -5, 0}, 320},
        {"turned loft",
         [&](MeshBuilder& b) { b.AddLoft({{0, 0, 0}, Quat::Euler(0, 90, 0)}, sections, 6); },
         {0, 0, 0},
         2 * 6 * 2 + 2 * 6},
        {"swept wing", [](MeshBuilder& b) { b.AddWing({{1, 0, 0}}, 4, 3, 1, -2, 0.4); }, {3, 0, -1}, 12},
        {"rock", [](MeshBuilder& b) { b.AddRock({{0, 2, 0}}, 3, 2, 0.5, 7); }, {0, 2, 0}, 320},
        // A loft that ends in a point drops the slivers of no area there: only the nose's triangles are left.
        {"pointed loft",
         [](MeshBuilder& b) {
             // The last section has no size, so the stretch up to it gives one triangle a side,
             // not two: 8 for the straight stretch, 4 for the nose and 4 for the cap at the back.
             const MeshBuilder::Section pointed[] = {{-1, {1, 1}}, {1, {1, 1}}, {2, {0, 0}}};
             b.AddLoft({}, pointed, 4);
         },
         {0, 0, 0.5},
         4 * 2 + 4 + 4},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        MeshBuilder builder;
        shape.build(builder);
        // A sphere starts from 20 triangles and each level of subdivision multiplies them by four,
        // so the level 2 sphere above has 320, as has the rock.
        const Ref<Mesh> mesh = builder.BuildAsset(shape.name);
        EXPECT_EQ(mesh->GetTriangleCount(), shape.triangles);
        // Any point inside a convex shape will do as its centre. For the swept wing it is halfway
        // along the span, 1 + 4 / 2 = 3, and halfway along the sweep, -2 / 2 = -1.
        expectFacesOutward(*mesh, shape.centre);
    }
}

// A ring and a disc are not convex, so each face is checked against the middle of its own stretch of the shape.
TEST(MeshBuilder, RingsAndDiscsFaceOutward) {
    MeshBuilder ringBuilder;
    ringBuilder.AddRing({}, 10, 1, 12, 4);
    const Ref<Mesh> ring = ringBuilder.BuildAsset("ring");
    // Twelve stretches round the ring with four sides each, at two triangles a side, make 96.
    EXPECT_EQ(ring->GetTriangleCount(), 12 * 4 * 2);
    const auto vertices = ring->GetVertices();
    const auto indices = ring->GetIndices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 middle = (positionOf(vertices[indices[i]]) + positionOf(vertices[indices[i + 1]]) +
                             positionOf(vertices[indices[i + 2]])) /
                            3;
        // The nearest point on the circle that runs through the middle of the tube: the face's
        // middle is flattened onto the ring's plane and pushed out to the radius of 10. Measured
        // from the ring's own centre, faces on the inner side would seem to point inward.
        const Vec3 tubeCentre = Vec3(middle.x, middle.y, 0).Normalized() * 10;
        ASSERT_GT(Dot(normalOf(vertices[indices[i]]), middle - tubeCentre), 0) << "triangle " << i / 3;
    }

    MeshBuilder discBuilder;
    discBuilder.AddDisc({}, 5, 8, 2, 3);
    const Ref<Mesh> disc = discBuilder.BuildAsset("disc");
    // Both sides: the middle band's fan and the outer band's quads.
    EXPECT_EQ(disc->GetTriangleCount(), 2 * (8 + 8 * 2));
    int facingFront = 0;
    for (const Mesh::Vertex& vertex : disc->GetVertices())
        facingFront += vertex.normal[2] > 0 ? 1 : 0;
    // Half the vertices must face forward and half back, so each side has its own set with its own
    // normals.
    EXPECT_EQ(facingFront * 2, static_cast<int>(disc->GetVertices().size()));
}

// A gate's swirl turns smoothly: neighbouring faces give a corner they share one shade, so that no facet shows, while
// the shade still changes round the disc.
TEST(MeshBuilder, ASwirlBlendsAcrossItsFaces) {
    MeshBuilder builder;
    builder.AddDisc({{1, 2, 3}, Quat::Euler(0, 40, 0)}, 5, 24, 4, 3);
    const Ref<Mesh> disc = builder.BuildAsset("swirl");
    std::map<std::tuple<long, long, long, bool>, std::uint32_t> shadeAt;
    std::set<std::uint32_t> shades;
    for (const Mesh::Vertex& vertex : disc->GetVertices()) {
        const Vec3 at = positionOf(vertex);
        // Corners are matched by place, rounded to a thousandth so that float error does not part
        // them, and by the side they face. Front and back corners share their places, so without
        // the side the two would be compared with each other.
        const auto key = std::tuple(std::lround(at.x * 1000), std::lround(at.y * 1000), std::lround(at.z * 1000),
                                    Dot(normalOf(vertex), Quat::Euler(0, 40, 0) * Vec3::Forward) > 0);
        // The first vertex at a corner records its shade. For later ones emplace leaves the entry
        // as it is and returns it, so each is compared with the first.
        const auto [known, added] = shadeAt.emplace(key, vertex.rgba);
        ASSERT_EQ(known->second, vertex.rgba) << "corner at " << at.x << ", " << at.y << ", " << at.z;
        shades.insert(vertex.rgba);
    }
    EXPECT_GT(shades.size(), 20u);
}

// A mirrored part is a true reflection: a swept wing on the right must sweep back on the left too, and still face
// outward, which a turned copy would not do.
TEST(MeshBuilder, MirroringReflectsAndKeepsFacesOutward) {
    MeshBuilder builder;
    builder.AddBox({{0, 0, 0}}, Vec3::One);
    // Taken after the box, so that only what follows, the wing, is mirrored. The total is then 12
    // triangles for the box and 12 for each of the two wings.
    const MeshBuilder::Mark mark = builder.GetMark();
    builder.AddWing({{1, 0, 0}}, 4, 3, 1, -2, 0.4);
    builder.MirrorSince(mark);
    const Ref<Mesh> mesh = builder.BuildAsset("mirrored");
    EXPECT_EQ(mesh->GetTriangleCount(), 12 + 2 * 12);

    const auto vertices = mesh->GetVertices();
    const auto indices = mesh->GetIndices();
    double leftmost = 0;
    // The box's 12 triangles take the first 36 indices and are skipped, as they belong to neither
    // wing.
    for (std::size_t i = 36; i + 2 < indices.size(); i += 3) {
        const Vec3 middle = (positionOf(vertices[indices[i]]) + positionOf(vertices[indices[i + 1]]) +
                             positionOf(vertices[indices[i + 2]])) /
                            3;
        // The wing starts at x = 1, so the sign of x tells the two apart. The reflection changes
        // the sign of x alone: z stays at -1 on both sides, where half a turn about y would have
        // made it 1.
        const Vec3 wingCentre = middle.x > 0 ? Vec3(3, 0, -1) : Vec3(-3, 0, -1);
        ASSERT_GT(Dot(normalOf(vertices[indices[i]]), middle - wingCentre), 0) << "triangle " << i / 3;
        leftmost = std::min(leftmost, middle.x);
    }
    // Some face lies farther out than the left wing's centre, so there really is a wing on that
    // side.
    EXPECT_LT(leftmost, -3);
}

TEST(MeshBuilder, SubMeshesKeepTheirTrianglesAndColours) {
    MeshBuilder builder;
    // The colour applies to shapes added after it is set, and its alpha of 0 must reach the
    // vertices unchanged: red in the lowest byte and nothing above it gives 0x000000FF.
    builder.color = Color::Red.WithAlpha(0);
    builder.AddBox({}, Vec3::One);
    builder.NextSubMesh();
    builder.color = Color::White;
    builder.AddSphere({}, 1, 0);
    const Ref<Mesh> mesh = builder.BuildAsset("Hull");
    ASSERT_EQ(mesh->GetSubMeshCount(), 2);
    EXPECT_EQ(mesh->GetSubMesh(0).size(), 36u);
    // A sphere with no subdivision has 20 triangles, hence 60 indices.
    EXPECT_EQ(mesh->GetSubMesh(1).size(), 60u);
    EXPECT_EQ(mesh->GetVertices()[mesh->GetSubMesh(0)[0]].rgba, 0x000000FFu);
    EXPECT_EQ(mesh->GetVertices()[mesh->GetSubMesh(1)[0]].rgba, 0xFFFFFFFFu);
    // The sphere's radius of 1 decides the bounds, as the box's corners are only about 0.87 from
    // the centre.
    EXPECT_NEAR(mesh->GetBounds().radius, 1, 1e-6);
}

TEST(Mesh, MakeFlatGivesEachTriangleItsFaceNormal) {
    const Ref<Mesh> mesh = Resources::Create<Mesh>("Smooth");
    MeshBuilder builder;
    builder.AddSphere({}, 1, 1, true);
    builder.Build(*mesh);
    expectFacesOutward(*mesh, {});
    const Vec3 before = normalOf(mesh->GetVertices()[0]);
    mesh->MakeFlat();
    expectFacesOutward(*mesh, {});
    // The first corner had a normal blended from the faces round it, and must now have that of its
    // own triangle. Positions and the number of triangles, 20 * 4, stay as they were.
    EXPECT_GT(Angle(before, normalOf(mesh->GetVertices()[0])), 1);
    EXPECT_EQ(mesh->GetTriangleCount(), 80);
}

TEST(Mesh, RefusesAnIndexPastItsVertices) {
    const Ref<Mesh> mesh = Resources::Create<Mesh>("Broken");
    const std::uint32_t version = mesh->GetVersion();
    EXPECT_THROW(mesh->Set(std::vector<Mesh::Vertex>(3), {{0, 1, 3}}), std::out_of_range);
    // The refused data must leave the mesh as it was, so its version does not move.
    EXPECT_EQ(mesh->GetVersion(), version);
}

TEST(MeshRenderer, OwnMaterialChangesOnlyThisObject) {
    const Ref<Material> shared = Resources::Create<Material>("Hull");
    shared->color = Color::Blue;
    const auto makeShip = [&](const char* name) {
        const Ref<MeshRenderer> renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetMaterial(shared);
        return renderer;
    };
    const Ref<MeshRenderer> cloaked = makeShip("Cloaked");
    const Ref<MeshRenderer> other = makeShip("Other");
    const Ref<Material> own = cloaked->GetOwnMaterial();
    // The first call gives the renderer a material of its own and later calls return that same
    // one, so changes made through it add up.
    EXPECT_EQ(cloaked->GetOwnMaterial(), own);
    own->color = own->color.WithAlpha(0.2f);
    own->blend = Blend::Alpha;
    EXPECT_EQ(cloaked->GetMaterial(), own);
    EXPECT_EQ(other->GetMaterial(), shared);
    EXPECT_EQ(shared->color, Color::Blue);
    EXPECT_FALSE(shared->IsTransparent());
    Destroy(&cloaked->GetGameObject());
    RunFrames(1);
    // The own material ends with the renderer it was made for, and a reference kept elsewhere
    // turns empty. Destroy needs the frame above to take effect.
    EXPECT_FALSE(own);
}

TEST(MeshRenderer, EnabledListFollowsEnableAndDestroy) {
    const Ref<MeshRenderer> a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    const Ref<MeshRenderer> b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    const Ref<MeshRenderer> c = GameObject::Create("C")->AddComponent<MeshRenderer>();
    a->GetGameObject().SetActive(false);
    DestroyImmediate(&c->GetGameObject());
    // Both an inactive object and a destroyed one leave the list at once, without a frame in
    // between, and only the inactive one can come back.
    ASSERT_EQ(MeshRenderer::GetEnabled().size(), 1u);
    EXPECT_EQ(MeshRenderer::GetEnabled()[0], b.Get());
    a->GetGameObject().SetActive(true);
    EXPECT_EQ(MeshRenderer::GetEnabled().size(), 2u);
}

} // namespace gatewake
