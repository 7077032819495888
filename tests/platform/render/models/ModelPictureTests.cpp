#include "support/TestSupport.h"

#include "platform/render/RenderFixture.h"

#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/FlatBatch.h"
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

/// The mean brightness of the square that the picture is shown in.
double brightnessOfRow(const Picture& picture) {
    double sum = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            sum += Brightness(picture.At(x, y));
    return sum / (64 * 64);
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
// Frames that run without being drawn do not count, or the picture would stay empty.
TEST_F(RenderTest, AStillStopsDrawingOnceTakenWhileAPlainPictureGoesOn) {
    MountContent();
    const Ref<GameObject> model = Resources::Load("Models/Ships/Kestrel");
    const Ref<Texture> still = ModelPicture::MakeStill(model, ModelPicture::View::Thumbnail, 64, 64);
    const Ref<Texture> running = ModelPicture::Make(model, ModelPicture::View::Render, 64, 64);
    ASSERT_TRUE(still);
    ASSERT_TRUE(running);
    RunFrames(5);
    EXPECT_TRUE(cameraOf(*still)->IsActiveAndEnabled()) << "nothing was drawn yet";
    Draw();
    EXPECT_TRUE(cameraOf(*still)->IsActiveAndEnabled());
    Draw();
    Draw();
    EXPECT_FALSE(cameraOf(*still)->IsEnabled());
    EXPECT_FALSE(still->GetGameObject().GetChild(0)->IsActiveSelf());
    EXPECT_TRUE(cameraOf(*running)->IsActiveAndEnabled());
    EXPECT_FALSE(ModelPicture::MakeStill(nullptr, ModelPicture::View::Thumbnail, 64, 64));
}

// Once its camera is off, the still keeps the ship it drew, and shows it as a list row would.
TEST_F(RenderTest, AStillKeepsItsPictureAfterItsCameraStops) {
    MountContent();
    const Ref<Texture> still =
        ModelPicture::MakeStill(Resources::Load("Models/Ships/Kestrel"), ModelPicture::View::Thumbnail, 64, 64);
    ASSERT_TRUE(still);
    FlatBatch row;
    row.AddQuad({0, 0, 64, 64}, Color::White, still.Get());
    const double first = brightnessOfRow(Draw());
    Draw();
    Draw();
    const Picture kept = Draw();
    kept.Save("model-still");
    ASSERT_FALSE(cameraOf(*still)->IsEnabled());
    EXPECT_GT(first, 0.01);
    EXPECT_NEAR(brightnessOfRow(kept), first, first * 0.05);
}

TEST(ModelPicture, RefusesAMissingModelOrAnEmptySize) {
    MountContent();
    EXPECT_FALSE(ModelPicture::Make("Models/Ships/Nothing", ModelPicture::View::Render, 64, 64));
    EXPECT_FALSE(ModelPicture::Make("Models/Ships/Kestrel", ModelPicture::View::Render, 0, 64));
}

} // namespace gatewake
