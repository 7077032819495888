/*
 * Checks that a cluster's type decides which scenery rocks appear around it when its sector
 * becomes the active one. SetUp ties a sector to a scene mounted as text and places one cluster
 * whose type names a field prefab. visit() then activates the sector, reads the rock positions and
 * leaves again, so a case can call it repeatedly and compare the results.
 */
#include "game/universe/support/Universe.h"

#include "game/combat/active/ActiveSectorData.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "platform/content/Resources.h"

#include <vector>

namespace gatewake {
namespace {

/// A sector whose scene is a bare sector scene, with one cluster of a type whose field has one scenery rock.
class AsteroidClusterFields : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        Resources::MountText("Scenes/BeltScene.yaml", "name: BeltScene\nActiveSectorData: {}\n");
        belt = AddSector("Belt", 0);
        belt->ActiveSceneResourceName = "BeltScene";
        const Ref<GameObject> typeObject = GameObject::Create("Iron");
        type = typeObject->AddComponent<AsteroidType>();
        type->asteroidFieldPrefabSettings = typeObject->AddComponent<AsteroidFieldPrefabSettings>();
        type->asteroidFieldPrefabSettings->Prefabs = {GameObject::CreateTemplate("Rock")};
        cluster = AddUnit(*MakeClass(UnitType::AsteroidCluster), *belt, {2000, 0, 1000});
        cluster->GetGameObject().AddComponent<AsteroidCluster>()->asteroidType = type;
        // The count goes into the default placement settings, as the type built above is given
        // none of its own; the first case expects exactly these 6 rocks.
        settings().DefaultAsteroidPlacementSettings->Count = 6;
    }

    /// The positions of the scenery rocks once the sector has become the active one.
    std::vector<Vec3> visit() {
        engine->SetActiveSector(belt);
        if (!RunUntil([&] { return static_cast<bool>(engine->GetActiveSectorData()); }, 2))
            return {};
        std::vector<Vec3> rocks;
        const Ref<GameObject> root = engine->GetActiveSectorData()->BackgroundObjectsRoot;
        // A missing root counts as no rocks, and the name filter passes over other background
        // objects.
        for (const Ref<GameObject>& rock : root ? root->GetChildren() : std::vector<Ref<GameObject>>{})
            if (rock->GetName().starts_with("Rock"))
                rocks.push_back(rock->GetTransform().GetPosition());
        // The positions are plain values by now, so they outlast the visit. Leaving and running
        // two frames lets the next visit start from an inactive sector.
        engine->SetActiveSector(nullptr);
        RunFrames(2);
        return rocks;
    }

    Ref<Sector> belt;
    Ref<AsteroidType> type;
    Ref<Unit> cluster;
};

TEST_F(AsteroidClusterFields, AClusterShowsItsTypesFieldAroundItTheSameAtEveryVisit) {
    const std::vector<Vec3> first = visit();
    ASSERT_EQ(first.size(), 6u);
    for (const Vec3& rock : first)
        EXPECT_LT(Distance(rock, cluster->GetTransform().GetPosition()), 1600);
    EXPECT_EQ(visit(), first);
}

TEST_F(AsteroidClusterFields, ATypeWithoutAFieldShowsNothing) {
    type->asteroidFieldPrefabSettings = nullptr;
    EXPECT_TRUE(visit().empty());
}

} // namespace
} // namespace gatewake
