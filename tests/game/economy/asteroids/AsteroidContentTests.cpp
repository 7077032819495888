#include "support/TestSupport.h"

#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidClass.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"

namespace gatewake {
namespace {

// Every kind of asteroid must be mineable: a unit that turrets may aim at (a mining laser, the player's or an AI
// miner's, fires only at such a class), with a yield table of ores that float in pods, a cluster that names its kind,
// and scenery for its field.
TEST(AsteroidContent, EveryKindYieldsOreInPodsAndHasItsClusterAndField) {
    MountContent();
    for (const char* kind : {"Iron", "Copper", "Ice", "Crystal"}) {
        SCOPED_TRACE(kind);
        const Ref<AsteroidType> type =
            Resources::Load<AsteroidType>(std::string("Prefabs/WorldData/Asteroids/AsteroidTypes/") + kind);
        ASSERT_TRUE(type);
        ASSERT_FALSE(type->AsteroidUnitPrefabs.empty());
        ASSERT_FALSE(type->AsteroidClusterPrefabs.empty());
        EXPECT_TRUE(type->AsteroidTypeSprite);
        ASSERT_TRUE(type->asteroidFieldPrefabSettings);
        EXPECT_FALSE(type->asteroidFieldPrefabSettings->Prefabs.empty());
        for (const Ref<AsteroidCluster>& cluster : type->AsteroidClusterPrefabs)
            EXPECT_EQ(cluster->asteroidType, type);
        for (const Ref<Asteroid>& asteroid : type->AsteroidUnitPrefabs) {
            const Ref<Unit> unit = asteroid->GetGameObject().GetComponent<Unit>();
            ASSERT_TRUE(unit && unit->GetUnitClass());
            EXPECT_TRUE(unit->GetUnitClass()->CanFireAt);
            const AsteroidClass& table = *asteroid->asteroidClass;
            EXPECT_EQ(table.CargoYieldTypes.size(), table.CargoSpawnProbabilityWeights.size());
            EXPECT_GT(table.ProbabilityOfYield, 0);
            EXPECT_LE(table.MinYieldQuantity, table.MaxYieldQuantity);
            EXPECT_TRUE(table.YieldExplosionClass);
            for (const Ref<CargoClass>& ore : table.CargoYieldTypes) {
                EXPECT_TRUE(ore->IsOre) << ore->ClassName;
                EXPECT_TRUE(ore->NonContainerPrefab) << ore->ClassName;
            }
        }
    }
}

} // namespace
} // namespace gatewake
