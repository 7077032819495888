/*
 * Runs the exploring objective in a world with one sector and no gates, where it can only wander
 * at home and wait for its time-out.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveExploreObjective.h"
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"

namespace gatewake {
namespace {

using Explore = ObjectiveWorld;

TEST_F(Explore, WithoutGatesWandersItsOwnSectorAndStaysIdleSoThatItTimesOut) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Scouts").Get(), *home);
    const Ref<AIActiveExploreObjective> explore =
        start<AIActiveExploreObjective>(*group, *makeDefinition<ExploreObjective>());
    RunSeconds(0.1);
    ObjectiveUpdate::Run(*explore);
    EXPECT_TRUE(explore->IsIdle());
    EXPECT_TRUE(explore->IsTimeOutExpected()) << "the time-out that ends every round warns";
    ASSERT_EQ(explore->GetCurrentTargetSector(), home);
    EXPECT_EQ(explore->GetCurrentTargetPosition().y, 0);

    // On arrival the next target is again home, the only sector there is. A failed path instead
    // leaves no target sector.
    explore->OnGroupReachedTarget();
    EXPECT_EQ(explore->GetCurrentTargetSector(), home);
    explore->OnGroupFailedToFindPathToTarget();
    EXPECT_FALSE(explore->GetCurrentTargetSector());
}

} // namespace
} // namespace gatewake
