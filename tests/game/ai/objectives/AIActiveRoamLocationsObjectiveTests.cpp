/*
 * Follows one roaming objective as it finds a goal, drops it after a failed path search and finds
 * another, with simulated time deciding when a new search may run.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"
#include "platform/core/Time.h"

namespace gatewake {
namespace {

using Roam = ObjectiveWorld;

TEST_F(Roam, DropsAGoalItCannotReachAndPicksAnotherNoSoonerThanTenSecondsAfterItsLastSearch) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Rovers").Get(), *home);
    const Ref<AIActiveRoamLocationsObjective> roam =
        start<AIActiveRoamLocationsObjective>(*group, *makeDefinition<AutonomousRoamLocationsObjective>());
    RunSeconds(0.1);
    ObjectiveUpdate::Run(*roam);
    ASSERT_TRUE(roam->GetCurrentTargetScene());
    // The ten-second pause counts from this search, not from the later failure.
    const double searchedAt = Time::Now();

    roam->OnGroupFailedToFindPathToTarget();
    EXPECT_FALSE(roam->GetCurrentTargetScene());
    // Nine seconds after the search the update still finds no new goal.
    RunSeconds(9);
    ObjectiveUpdate::Run(*roam);
    EXPECT_FALSE(roam->GetCurrentTargetScene());
    // Runs only the time still missing to 10.1 seconds after the search, however much the earlier
    // steps really used.
    RunSeconds(searchedAt + 10.1 - Time::Now());
    ObjectiveUpdate::Run(*roam);
    EXPECT_TRUE(roam->GetCurrentTargetScene());

    roam->ResetTargetPosition();
    EXPECT_EQ(group->GetTarget().GetTargetScene(), roam->GetCurrentTargetScene());
    EXPECT_EQ(group->GetTarget().GetTargetPosition(), roam->GetCurrentTargetPosition());
}

} // namespace
} // namespace gatewake
