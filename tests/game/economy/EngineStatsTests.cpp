/*
 * Counts goods produced and mined on a fresh stats object and compares the record of each class
 * with the totals over all of them.
 */
#include "game/universe/support/RunningGame.h"

#include "game/economy/EngineStats.h"
#include "game/economy/cargo/CargoClass.h"

#include <set>

namespace gatewake {
namespace {

class EngineStatsTest : public RunningGame {};

TEST_F(EngineStatsTest, EveryLoadedClassHasARecordAndEachCountAddsToItAndToTheTotals) {
    RunFrames();
    const std::vector<Ref<CargoClass>>& classes = engine->GetCargoClasses();
    ASSERT_GE(classes.size(), 12u);
    const Ref<EngineStats> stats = GameObject::Create("Stats")->AddComponent<EngineStats>();
    stats->Init();
    std::set<int> ids;
    // Records are looked up by id, so the set gives the expected number even if two classes share
    // one.
    for (const Ref<CargoClass>& cargoClass : classes)
        ids.insert(cargoClass->UniqueId);
    EXPECT_EQ(stats->GetCargoStatsList().size(), ids.size());
    CargoClass& ore = *classes[1];
    ASSERT_EQ(stats->GetCargoStats(ore.UniqueId)->CargoType, classes[1]);
    stats->AddCargoProduced(ore, 5);
    stats->AddCargoMined(ore, 3);
    stats->AddCargoMined(*classes[0], 2);
    EXPECT_EQ(stats->GetCargoStats(ore.UniqueId)->Produced, 5);
    EXPECT_EQ(stats->GetCargoStats(ore.UniqueId)->Mined, 3);
    EXPECT_EQ(stats->GetAllCargoStats().Produced, 5);
    // The total adds up both classes, 3 + 2 = 5, while the ore's own record stays at 3.
    EXPECT_EQ(stats->GetAllCargoStats().Mined, 5);
    // An id that belongs to no class gives an empty result, not a new record.
    EXPECT_FALSE(stats->GetCargoStats(-12345));
}

} // namespace
} // namespace gatewake
