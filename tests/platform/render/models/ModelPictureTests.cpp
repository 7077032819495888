#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/models/ModelMeasure.h"
#include "platform/render/models/ModelPicture.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

Ref<Camera> cameraOf(const Texture& texture) {
    const auto cameras = texture.GetGameObject().GetComponentsInChildren<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace

// A thumbnail looks down on the ship with its nose to the top of the picture, the whole ship inside it.
TEST(ModelPicture, ThumbnailLooksDownNoseUpAndFitsTheShip) {
    MountContent();
    const Ref<Texture> texture = ModelPicture::Make("Models/Ships/Kestrel", ModelPicture::View::Thumbnail, 128, 128);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetSize(), Vec2(128, 128));
    const Ref<Camera> camera = cameraOf(*texture);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->TargetTexture, texture);

    const Transform& stage = texture->GetTransform();
    const ModelMeasure measure = ModelMeasure::Of(*texture->GetGameObject().GetChild(0));
    const Vec3 nose = camera->WorldToViewportPoint(stage.TransformPoint({0, 0, measure.max.z}));
    const Vec3 tail = camera->WorldToViewportPoint(stage.TransformPoint({0, 0, measure.min.z}));
    const Vec3 wingTip = camera->WorldToViewportPoint(stage.TransformPoint({measure.max.x, 0, 0}));
    EXPECT_GT(nose.y, tail.y);
    for (const Vec3& point : {nose, tail, wingTip}) {
        EXPECT_GT(point.z, 0);
        EXPECT_GT(point.x, 0);
        EXPECT_LT(point.x, 1);
        EXPECT_GT(point.y, 0);
        EXPECT_LT(point.y, 1);
    }
}

// A list of thirty ships must not draw thirty models every frame: a still is drawn over its first frames, then kept.
TEST(ModelPicture, AStillStopsDrawingOnceTakenWhileAPlainPictureGoesOn) {
    MountContent();
    const Ref<GameObject> model = Resources::Load("Models/Ships/Kestrel");
    const Ref<Texture> still = ModelPicture::MakeStill(model, ModelPicture::View::Thumbnail, 64, 64);
    const Ref<Texture> running = ModelPicture::Make(model, ModelPicture::View::Render, 64, 64);
    ASSERT_TRUE(still);
    ASSERT_TRUE(running);
    RunFrames(1);
    EXPECT_TRUE(cameraOf(*still)->IsActiveAndEnabled());
    RunFrames(2);
    EXPECT_FALSE(cameraOf(*still)->IsEnabled());
    EXPECT_FALSE(still->GetGameObject().GetChild(0)->IsActiveSelf());
    EXPECT_TRUE(cameraOf(*running)->IsActiveAndEnabled());
    EXPECT_FALSE(ModelPicture::MakeStill(nullptr, ModelPicture::View::Thumbnail, 64, 64));
}

TEST(ModelPicture, RefusesAMissingModelOrAnEmptySize) {
    MountContent();
    EXPECT_FALSE(ModelPicture::Make("Models/Ships/Nothing", ModelPicture::View::Render, 64, 64));
    EXPECT_FALSE(ModelPicture::Make("Models/Ships/Kestrel", ModelPicture::View::Render, 0, 64));
}

} // namespace gatewake
