/*
 * Checks that a wait objective fixes its expiry time when it starts and completes on the first
 * update after that time has passed.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveWaitObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"

namespace gatewake {
namespace {

using Wait = ObjectiveWorld;

TEST_F(Wait, EndsOnlyOnceTheScenarioClockHasPassedTheExpiryTime) {
    // Offsets from a clock of 100. A wait of 30 expires at 130: an update at exactly 130 keeps
    // waiting, and one at 130.5 ends it. Even a zero wait outlasts an update at 100.
    const struct {
        float waitTime;
        double stillWaitingAt;
        double doneAt;
    } cases[] = {{0, 0, 0.5}, {30, 30, 30.5}};
    for (const auto& c : cases) {
        engine->ScenarioElapsedTime = 100;
        const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
        const Ref<WaitObjective> definition = makeDefinition<WaitObjective>();
        // Must be set before the start, which turns it into WaitExpiryTime.
        definition->WaitTime = c.waitTime;
        const Ref<AIActiveWaitObjective> wait = start<AIActiveWaitObjective>(*group, *definition);
        EXPECT_DOUBLE_EQ(wait->WaitExpiryTime, 100 + c.waitTime);
        engine->ScenarioElapsedTime = 100 + c.stillWaitingAt;
        ObjectiveUpdate::Run(*wait);
        EXPECT_EQ(group->GetActiveObjective(), wait) << c.waitTime;
        engine->ScenarioElapsedTime = 100 + c.doneAt;
        ObjectiveUpdate::Run(*wait);
        EXPECT_FALSE(group->GetActiveObjective()) << c.waitTime;
    }
}

} // namespace
} // namespace gatewake
