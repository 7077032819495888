/*
 * Checks that a HullConditionRenderer reuses its mesh across rebuilds and that the mesh ends with
 * the renderer's object.
 */
#include "support/TestSupport.h"

#include "game/universe/units/HullConditionRenderer.h"
#include "game/universe/units/Unit.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

TEST(HullConditionRenderer, KeepsOnePlateHoweverOftenItIsRebuiltAndTakesItAlongWhenItEnds) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<HullConditionRenderer> plate =
        GameObject::Create("Condition", ship)->AddComponent<HullConditionRenderer>();
    plate->unit = ship->AddComponent<Unit>();
    RunFrames();
    const Ref<Mesh> mesh = plate->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(plate->RecreateMesh);

    // Rebuilds both ways, by direct call and by the flag that a frame picks up. Four vertices
    // afterwards show that rebuilding replaces the old ones instead of adding to them.
    plate->CreateMesh();
    plate->RecreateMesh = true;
    RunFrames();
    EXPECT_EQ(plate->GetMesh(), mesh);
    EXPECT_EQ(mesh->GetVertices().size(), 4u);

    Destroy(Ref<GameObject>(&plate->GetGameObject()));
    RunFrames();
    EXPECT_FALSE(mesh);
}

} // namespace gatewake
