#include "support/TestSupport.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShape.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

Ref<Mesh> meshOf(const GameObject& object) {
    const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

} // namespace

// A ship's template places its model as a child; every ship of one class then draws the one mesh, built once.
TEST(MeshShape, AModelPlacedAsAChildSharesItsMeshBetweenShips) {
    MountContent();
    const std::string ship = "children: [{name: Model, base: /Models/Ships/Kestrel}]";
    const Ref<GameObject> first = SpawnYaml(ship);
    const Ref<GameObject> second = SpawnYaml(ship);
    RunFrames(1);
    const Ref<Mesh> mesh = meshOf(*first->GetChild(0));
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->GetTriangleCount(), 300);
    EXPECT_EQ(meshOf(*second->GetChild(0)), mesh);

    // Another recipe is another mesh, however alike.
    const Ref<GameObject> other = SpawnYaml("children: [{name: Model, base: /Models/Ships/Wren}]");
    RunFrames(1);
    EXPECT_NE(meshOf(*other->GetChild(0)), mesh);
}

TEST(MeshShape, RepeatsAndMirrorsParts) {
    const Ref<GameObject> object = SpawnYaml(R"(
MeshRenderer: {}
MeshShape:
  Parts:
    - {Shape: Box, Position: [2, 0, 0], Count: 3, Step: [0, 0, 2], IsMirrored: true}
    - {Shape: Box, Position: [0, 5, 0], Count: 4, StepTurn: [0, 0, 90]}
)");
    const Ref<Mesh> mesh = object->GetComponent<MeshShape>()->GetMesh();
    EXPECT_EQ(mesh->GetTriangleCount(), (3 * 2 + 4) * 12);
    double lowest = 0;
    double farthestBack = 0;
    for (const Mesh::Vertex& vertex : mesh->GetVertices()) {
        lowest = std::min(lowest, static_cast<double>(vertex.position[1]));
        farthestBack = std::max(farthestBack, static_cast<double>(vertex.position[2]));
    }
    // Half a turn about z puts the third copy below; the third step puts one 4 along z.
    EXPECT_NEAR(lowest, -5.5, 1e-4);
    EXPECT_NEAR(farthestBack, 4.5, 1e-4);
}

} // namespace gatewake
