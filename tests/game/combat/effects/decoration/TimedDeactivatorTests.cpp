/*
 * Checks that an object switches itself off once its delay has passed, and that the delay starts
 * afresh when it is enabled again.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/decoration/TimedDeactivator.h"
#include "platform/core/Time.h"

namespace gatewake {

TEST(TimedDeactivator, DeactivatesOnTheFirstFrameAfterItsDelayAndDrawsANewOneOnEachEnabling) {
    const Ref<GameObject> spark = GameObject::Create("Spark");
    const Ref<TimedDeactivator> deactivator = spark->AddComponent<TimedDeactivator>();
    deactivator->MinTime = deactivator->MaxTime = 3;
    // Adding the component already enabled it with its default times, so it is toggled to draw a
    // delay from the new ones.
    deactivator->SetEnabled(false);
    deactivator->SetEnabled(true);
    const double enabled = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !spark->IsActiveSelf(); }, 4));
    EXPECT_GT(Time::Now() - enabled, 3);
    EXPECT_LT(Time::Now() - enabled, 3 + 2 * TestFrameSeconds);

    spark->SetActive(true);
    RunSeconds(2.9);
    EXPECT_TRUE(spark->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(spark->IsActiveSelf());
}

} // namespace gatewake
