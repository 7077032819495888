/*
 * Checks how a camera maps world points to screen points and back, which cameras are drawn and in
 * what order, and how a camera's velocity is measured. The projection tests set the display size
 * first, because screen points are in its pixels unless the camera has a target texture. A screen
 * point's z is the distance in front of the camera, so the same three numbers can be turned back
 * into a world point.
 */
#include "support/TestSupport.h"

#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

Ref<Camera> makeCamera(const Vec3& position, const Quat& rotation = Quat::Identity) {
    const Ref<GameObject> object = GameObject::Create("Camera");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    return object->AddComponent<Camera>();
}

} // namespace

TEST(Camera, ProjectsOntoTheDisplayFromTheBottomLeft) {
    Host::SetDisplay({1280, 720, 0});
    const Ref<Camera> camera = makeCamera({0, 0, 0});
    // A point straight ahead lands in the middle of the 1280 by 720 display and keeps its distance
    // of 10 as z.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 10}), IsNear(Vec3(640, 360, 10), 1e-9));
    // Up and right on the screen are up and right in the world.
    const Vec3 upperRight = camera->WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(upperRight.x, 640);
    EXPECT_GT(upperRight.y, 360);
    // The top edge of a 60 degree view lies 30 degrees up.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 10 * std::tan(30 * DegreesToRadians), 10}).y, 720, 1e-6);
    // Points behind the camera or level with it are still given a result, and callers tell them by
    // a z of zero or less.
    EXPECT_LE(camera->WorldToScreenPoint({0, 0, -5}).z, 0);
    EXPECT_LE(camera->WorldToScreenPoint({3, 2, 0}).z, 0);
}

TEST(Camera, ScreenAndWorldRoundTrip) {
    Host::SetDisplay({1280, 720, 0});
    // Far out in a sector, turned, in a viewport: the maths must stay exact in double.
    const Ref<Camera> camera = makeCamera({48000, 300, -16000}, Quat::Euler(20, 130, 10));
    // The viewport is in fractions of the display: it covers x from 640 to 1280 and y from 180 to
    // 540. The first two points below are its opposite corners.
    camera->Viewport = {0.5, 0.25, 0.5, 0.5};
    camera->FieldOfView = 45;
    for (const Vec3 screen : {Vec3(640, 180, 5), Vec3(1280, 540, 300), Vec3(900, 400, 1234.5)}) {
        const Vec3 world = camera->ScreenToWorldPoint(screen);
        EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(screen, 1e-6));
    }
    const Ray ray = camera->ScreenPointToRay({700, 300});
    EXPECT_THAT(camera->WorldToScreenPoint(ray.PointAt(500)).x, testing::DoubleNear(700, 1e-6));
    EXPECT_THAT(camera->WorldToScreenPoint(ray.PointAt(500)).y, testing::DoubleNear(300, 1e-6));
    // The ray starts on the near plane, not at the camera's own position.
    EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->NearClip, 1e-6);
}

TEST(Camera, MeasuresItsTargetTextureRatherThanTheDisplay) {
    Host::SetDisplay({1280, 720, 0});
    const Ref<Camera> camera = makeCamera({});
    const Ref<Texture> target = GameObject::Create("Target")->AddComponent<Texture>();
    target->Resize(200, 100);
    camera->TargetTexture = target;
    EXPECT_EQ(camera->GetTargetSize(), Vec2(200, 100));
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 10}), IsNear(Vec3(100, 50, 10), 1e-9));
}

TEST(Camera, DrawsInRisingDepthAndSkipsDisabledOnes) {
    const Ref<Camera> main = makeCamera({});
    main->Depth = 5;
    main->GetGameObject().SetName("Main Camera");
    const Ref<Camera> background = makeCamera({});
    background->Depth = -10;
    const Ref<Camera> planet = makeCamera({});
    planet->Depth = 0;
    const Ref<Camera> off = makeCamera({});
    off->SetEnabled(false);
    EXPECT_EQ(Camera::GetAllInOrder(), (std::vector<Ref<Camera>>{background, planet, main}));
    EXPECT_EQ(Camera::GetMain(), main);
}

TEST(Camera, BreaksTiesInDepthByPlaceInTheTreeNotByWhenEnabled) {
    const Ref<Camera> first = makeCamera({});
    const Ref<Camera> second = makeCamera({});
    const Ref<Camera> child = makeCamera({});
    // The child was created after the second camera, yet comes before it once it hangs under the
    // first: parents come before their children, and children before the next sibling.
    child->GetGameObject().SetParent(&first->GetGameObject());
    // Enabled again last, yet still drawn in its place in the tree.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::GetAllInOrder(), (std::vector<Ref<Camera>>{first, child, second}));

    // Switching the object off takes its child's camera out of the list as well.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::GetAllInOrder(), (std::vector<Ref<Camera>>{second}));
    first->GetGameObject().SetActive(true);
    EXPECT_EQ(Camera::GetAllInOrder(), (std::vector<Ref<Camera>>{first, child, second}));
}

TEST(Camera, VelocityFollowsItsObjectAndStopsInPause) {
    const Ref<Camera> camera = makeCamera({});
    // A first frame gives the camera a place to measure from. Moving 1 unit in the next frame,
    // which lasts a sixtieth of a second, then makes 60 units a second.
    RunFrames(1);
    camera->GetTransform().Translate({0, 0, 1});
    RunFrames(1);
    EXPECT_THAT(camera->GetVelocity(), IsNear(Vec3(0, 0, 60), 1e-3));
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(camera->GetVelocity(), Vec3::Zero);
}

} // namespace gatewake
