/*
 * Exercises the placing of rocks around a point, from whole fields down to the choice of a single
 * position and scale. The fixture makes fresh placement settings, a one-template list and a parent
 * object before each test, so a test changes only the settings it depends on. The rule checked
 * throughout is that a rock's scaled extent stays clear of a slab around the plane y = 0.
 */
#include "support/TestSupport.h"

#include "game/economy/asteroids/AsteroidFieldInstantiator.h"
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"

namespace gatewake {
namespace {

class AsteroidFieldTest : public testing::Test {
protected:
    void SetUp() override {
        placement = GameObject::Create("Placement")->AddComponent<AsteroidFieldPlacementSettings>();
        prefabs = GameObject::Create("Prefabs")->AddComponent<AsteroidFieldPrefabSettings>();
        prefabs->Prefabs = {GameObject::CreateTemplate("Rock")};
        parent = GameObject::Create("Field");
    }

    Ref<AsteroidFieldPlacementSettings> placement;
    Ref<AsteroidFieldPrefabSettings> prefabs;
    Ref<GameObject> parent;
};

TEST_F(AsteroidFieldTest, AFieldTooTightForItsSpacingStillPlacesEveryRockOffThePlane) {
    // The field is centred on y = 0, inside the slab, so a rock can pass the height check below
    // only by being moved out of it.
    placement->SpawnBoxSize = {100, 100, 100};
    const std::vector<Ref<GameObject>> field =
        AsteroidFieldInstantiator::Instantiate({0, 0, 5000}, parent.Get(), *prefabs, *placement);
    ASSERT_EQ(field.size(), 20u);
    for (const Ref<GameObject>& rock : field) {
        EXPECT_EQ(rock->GetParent(), parent);
        const Vec3 scale = rock->GetTransform().GetLocalScale();
        EXPECT_GE(scale.x, placement->MinSize);
        EXPECT_LE(scale.x, placement->MaxSize);
        EXPECT_GE(std::abs(rock->GetTransform().GetPosition().y) - scale.y, placement->MinYPosition - 0.01);
    }
}

TEST_F(AsteroidFieldTest, ACandidateInTheSlabIsPushedOutOnItsOwnSide) {
    // An empty box leaves no random offset and equal size limits leave no random scale, so the
    // result depends on baseY alone.
    placement->SpawnBoxSize = {0, 0, 0};
    placement->MinSize = 30;
    placement->MaxSize = 30;
    // At scale 30, a result of 105 leaves 75 between the rock and the plane. A base of exactly 0
    // goes to the positive side, and 200 is already clear and stays.
    const double cases[][2] = {{10, 105}, {-10, -105}, {0, 105}, {200, 200}};
    for (const auto& [baseY, expectedY] : cases) {
        Vec3 position;
        Vec3 scale;
        AsteroidFieldInstantiator::GetSafeSpawnPosition({0, baseY, 0}, *placement, {}, position, scale);
        EXPECT_DOUBLE_EQ(position.y, expectedY) << baseY;
        EXPECT_EQ(scale, Vec3(30, 30, 30));
    }
}

TEST_F(AsteroidFieldTest, AFieldWithoutTemplatesPlacesNothing) {
    prefabs->Prefabs.clear();
    EXPECT_TRUE(AsteroidFieldInstantiator::Instantiate({}, parent.Get(), *prefabs, *placement).empty());
    EXPECT_FALSE(AsteroidFieldInstantiator::InstantiateAsteroid(*prefabs));
}

} // namespace
} // namespace gatewake
