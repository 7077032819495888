/*
 * Checks a component that moves its object at a set speed towards a fixed point or a followed
 * object, and how it lands on the target on arrival or when switched off.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/MoveGameObject.h"

namespace gatewake {

TEST(MoveGameObject, MovesAtItsSpeedAndSnapsOntoATargetCloserThanOneStep) {
    const Ref<GameObject> object = GameObject::Create("Mover");
    const Ref<MoveGameObject> mover = object->AddComponent<MoveGameObject>();
    mover->TargetPosition = {0, 0, 1};
    mover->MoveSpeed = 30;
    mover->DisableOnReachTarget = true;
    // Off, so that the exact landing below comes from reaching the target and not from the snap on
    // disabling.
    mover->SnapOnDisable = false;
    mover->TargetPosition = {0, 0, 10};
    RunFrames();
    // At 30 units per second a frame of 1/60 s makes a step of 0.5.
    EXPECT_THAT(object->GetTransform().GetPosition(), IsNear(Vec3(0, 0, 0.5), 1e-6));
    EXPECT_TRUE(mover->IsEnabled());

    // 0.25 short of the target, half a step: it lands there and switches itself off.
    object->GetTransform().SetPosition({0, 0, 9.75});
    RunFrames();
    EXPECT_EQ(object->GetTransform().GetPosition(), Vec3(0, 0, 10));
    EXPECT_FALSE(mover->IsEnabled());
}

TEST(MoveGameObject, FollowsItsTargetObjectAndSnapsOntoItWhenSwitchedOff) {
    const Ref<GameObject> object = GameObject::Create("Mover");
    const Ref<GameObject> followed = GameObject::Create("Followed");
    followed->GetTransform().SetPosition({100, 0, 0});
    const Ref<MoveGameObject> mover = object->AddComponent<MoveGameObject>();
    mover->TargetObject = followed;
    RunFrames();
    EXPECT_EQ(mover->TargetPosition, Vec3(100, 0, 0));
    EXPECT_LT(object->GetTransform().GetPosition().x, 1);

    followed->GetTransform().SetPosition({0, 50, 0});
    // No frame has run since the followed object moved, so landing at its new place shows that
    // switching off reads its position afresh.
    mover->SetEnabled(false);
    EXPECT_EQ(object->GetTransform().GetPosition(), Vec3(0, 50, 0));
}

} // namespace gatewake
