#include "support/TestSupport.h"

#include "game/engine/core/WormholeAnimator.h"

namespace gatewake {

/// Stands for the real-time mover: the animator only watches whether it is still switched on.
class StandInMover : public Component {};

GATEWAKE_COMPONENT(StandInMover);

namespace {

TEST(WormholeAnimator, SaysOnceThatItHasArrivedWhenItsMoverStops) {
    const Ref<GameObject> object = GameObject::Create("Wormhole");
    const Ref<WormholeAnimator> animator = object->AddComponent<WormholeAnimator>();
    animator->Mover = object->AddComponent<StandInMover>();
    int finished = 0;
    animator->AnimationFinished.Subscribe(*object, [&](WormholeAnimator&) { ++finished; });

    RunFrames(3);
    EXPECT_EQ(finished, 0);
    animator->Mover->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animator->IsEnabled());
}

} // namespace
} // namespace gatewake
