/*
 * Checks where an object pinned to a relative screen position ends up in the world, given the
 * camera's place and heading.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/decoration/ObjectAtScreenPos.h"
#include "platform/render/Camera.h"

namespace gatewake {

TEST(ObjectAtScreenPos, TheMiddleOfTheScreenInRelativeModeIsStraightAheadOfTheCamera) {
    const Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform().SetPosition({5, 0, 0});
    cameraObject->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    const Ref<GameObject> marker = GameObject::Create("Marker");
    const Ref<ObjectAtScreenPos> placed = marker->AddComponent<ObjectAtScreenPos>();
    placed->Coordinates = ObjectAtScreenPos::CoorindateMode::Relative;
    placed->ScreenPos = {0.5, 0.5, 10};
    RunFrames();
    // A yaw of 90 degrees makes the camera look along +x, so 10 ahead of x = 5 is x = 15.
    EXPECT_THAT(marker->GetTransform().GetPosition(), IsNear(Vec3(15, 0, 0), 1e-6));

    // Screen y counts from the top: a quarter down is above the middle.
    placed->ScreenPos = {0.5, 0.25, 10};
    // GetPos flips the vertical share: 1 - 0.25 = 0.75.
    EXPECT_NEAR(placed->GetPos().y, 0.75, 1e-9);
    RunFrames();
    EXPECT_GT(marker->GetTransform().GetPosition().y, 0);
}

} // namespace gatewake
