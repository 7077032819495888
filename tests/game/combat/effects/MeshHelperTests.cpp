/*
 * Checks the flat quads and triangles that MeshHelper makes, both as a finished mesh and written
 * into arrays the caller has already sized. The array versions take their start indices by
 * reference and move them past what they wrote, so shapes can be laid one after another into the
 * same arrays.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/MeshHelper.h"
#include "platform/render/Mesh.h"

namespace gatewake {

namespace {

Vec3 positionOf(const Mesh::Vertex& vertex) {
    return {vertex.position[0], vertex.position[1], vertex.position[2]};
}

} // namespace

TEST(MeshHelper, TheUnitQuadLiesFlatAroundTheOriginInTwoTriangles) {
    const Ref<Mesh> plane = MeshHelper::CreatePlaneMesh();
    const std::span<const Mesh::Vertex> vertices = plane->GetVertices();
    ASSERT_EQ(vertices.size(), 4u);
    const Vec3 expected[] = {{0.5, 0, 0.5}, {0.5, 0, -0.5}, {-0.5, 0, 0.5}, {-0.5, 0, -0.5}};
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(positionOf(vertices[i]), IsNear(expected[i], 1e-6)) << "vertex " << i;
    EXPECT_EQ(vertices[0].uv[0], 1);
    EXPECT_EQ(vertices[3].uv[1], 0);
    const std::span<const std::uint32_t> indices = plane->GetIndices();
    EXPECT_THAT(std::vector<std::uint32_t>(indices.begin(), indices.end()), testing::ElementsAre(0, 1, 2, 2, 1, 3));
}

TEST(MeshHelper, QuadsAndTrianglesAreWrittenAtTheStartIndicesByTheirPoseAndAdvanceThem) {
    // Room for exactly one quad and one triangle: 4 + 3 vertices and uvs, and 6 + 3 indices.
    std::vector<Vec3> vertices(7);
    std::vector<Vec2> uv(7);
    std::vector<int> triangles(9);
    int vertexIndex = 0;
    int uvIndex = 0;
    int triangleIndex = 0;
    // The scale takes the quad's corner (0.5, 0, 0.5) to (1, 0, 2), and the shift by 10 then puts
    // it at (11, 0, 2).
    const Pose moved{{10, 0, 0}, Quat::Identity, {2, 1, 4}};
    MeshHelper::CreatePlaneMesh(moved, vertices, uv, triangles, vertexIndex, uvIndex, triangleIndex);
    EXPECT_THAT(vertices[0], IsNear(Vec3(11, 0, 2), 1e-9));
    EXPECT_THAT(vertices[3], IsNear(Vec3(9, 0, -2), 1e-9));

    const Pose turned{{0, 0, 0}, Quat::Euler(0, 90, 0), Vec3::One};
    MeshHelper::CreateTriangle(turned, vertices, uv, triangles, vertexIndex, uvIndex, triangleIndex);
    EXPECT_EQ(vertexIndex, 7);
    EXPECT_EQ(uvIndex, 7);
    EXPECT_EQ(triangleIndex, 9);
    // The tip at z 1 turns to the right; the indices are absolute.
    EXPECT_THAT(vertices[6], IsNear(Vec3(1, 0, 0), 1e-9));
    EXPECT_THAT(triangles, testing::ElementsAre(0, 1, 2, 2, 1, 3, 4, 5, 6));
    EXPECT_EQ(uv[6].x, 0.5);
    EXPECT_EQ(uv[6].y, 1);
}

TEST(MeshHelper, ArraysTooShortFromTheStartIndexAreRefused) {
    std::vector<Vec3> vertices(4);
    std::vector<Vec2> uv(4);
    std::vector<int> triangles(6);
    // Starting at 1 leaves three places for the quad's four vertices. The other two arrays are
    // just long enough, so the vertices alone cause the refusal.
    int vertexIndex = 1;
    int uvIndex = 0;
    int triangleIndex = 0;
    EXPECT_THROW(MeshHelper::CreatePlaneMesh(Pose{}, vertices, uv, triangles, vertexIndex, uvIndex, triangleIndex),
                 std::out_of_range);
}

} // namespace gatewake
