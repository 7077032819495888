#include "platform/render/RenderFixture.h"

#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuData.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/Lifetime.h"

#include <cmath>
#include <numbers>

namespace gatewake {

namespace {

constexpr std::size_t LeastSkies = 10;

Ref<Camera> makeCamera(const Vec3& forward) {
    const Ref<Camera> camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->clearFlags = ClearFlags::Sky;
    camera->GetTransform().SetRotation(Quat::LookRotation(forward));
    return camera;
}

double meanBrightness(const Picture& picture) {
    double sum = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            sum += Brightness(picture.At(x, y));
    return sum / (picture.width * picture.height);
}

} // namespace

// The content's skies are baked each on its own: the sun stands where the sky says, the sector's light shines from
// it, and away from the sun the sky stays dark enough for ships and brackets to stand out.
TEST_F(RenderTest, EverySkyOfTheContentBakesWithItsSunWhereItSaysAndStaysMostlyDark) {
    Renderer::SetQuality(Quality::Low);
    MountContent();
    const std::vector<Ref<GameObject>> skies = Resources::LoadAll("Materials/Skys");
    ASSERT_GE(skies.size(), LeastSkies);
    for (const Ref<GameObject>& skyTemplate : skies) {
        SCOPED_TRACE(skyTemplate->GetName());
        const Ref<GameObject> placed = Instantiate(skyTemplate);
        const Ref<Sky> sky = placed->GetComponent<Sky>();
        ASSERT_TRUE(sky);
        // Placed, a sky file leaves the scene's sky alone: its sector scene sets it.
        EXPECT_NE(Environment::GetSky(), sky);
        ASSERT_TRUE(placed->GetComponent<Environment>());
        Environment::SetSky(sky);
        const Vec3 sun = sky->SunDirection.Normalized();
        const Ref<Light> light = placed->GetComponentInChildren<Light>();
        ASSERT_TRUE(light);
        EXPECT_LT(Dot(light->GetTransform().GetRotation() * Vec3::Forward, sun), -0.999);

        const Ref<Camera> camera = makeCamera(sun);
        const Picture towardSun = Draw();
        EXPECT_GT(Brightness(towardSun.At(Width / 2, Height / 2)), 0.9);
        camera->GetTransform().SetRotation(Quat::LookRotation(-sun));
        const Picture away = Draw();
        away.Save("sky-" + skyTemplate->GetName());
        EXPECT_LT(Brightness(away.At(Width / 2, Height / 2)), 0.6);
        EXPECT_LT(meanBrightness(away), 0.12);
        EXPECT_GT(meanBrightness(away), 0.003) << "a sky of nothing but stars";
        DestroyImmediate(&camera->GetGameObject());
        DestroyImmediate(placed);
    }
}

TEST_F(RenderTest, ASkyBakesAgainOnlyWhenChanged) {
    Renderer::SetQuality(Quality::Low);
    const Ref<Sky> sky = Resources::Create<Sky>("Sky");
    sky->SunDirection = {0, 0, 1};
    Environment::SetSky(sky);
    makeCamera({0, 0, 1});
    EXPECT_GT(Brightness(Draw().At(Width / 2, Height / 2)), 0.9);
    // Without `Changed` the baked picture stands; with it the sun moves behind the camera.
    sky->SunDirection = {0, 0, -1};
    EXPECT_GT(Brightness(Draw().At(Width / 2, Height / 2)), 0.9);
    sky->Changed();
    EXPECT_LT(Brightness(Draw().At(Width / 2, Height / 2)), 0.6);
}

// The bake keeps its colours in bytes with a scale, so that the sun's light past white still reaches the bloom:
// a plain halo round a white sun, without nebula or stars, draws at the brightness it was baked with, from the faint
// edge of the halo to near white beside the disc.
TEST_F(RenderTest, ASkyDrawsTheBrightnessItWasBakedWithFromFaintToNearWhite) {
    Renderer::SetQuality(Quality::Low);
    const Ref<Sky> sky = Resources::Create<Sky>("Sky");
    sky->NebulaColors = {Color::Black};
    sky->NebulaBrightness = 0;
    sky->StarCount = 0;
    sky->SunColor = Color::White;
    sky->SunSize = 0.5f;
    sky->HaloSize = 20;
    Environment::SetSky(sky);
    makeCamera({0, 0, 1});
    // The halo's two falloffs of the bake, by the angle from the sun in degrees.
    const auto baked = [&sky](double angle) {
        return 0.45 * std::exp(-angle / (sky->HaloSize * 0.35)) + 0.9 * std::exp(-angle / (sky->HaloSize * 0.06));
    };
    // An odd size puts a pixel's centre on the camera's axis, which the sun stands off by the angle.
    constexpr int Side = 91;
    for (const double angle : {20.0, 8.0, 3.0, 1.2}) {
        SCOPED_TRACE(angle);
        const double radians = angle * std::numbers::pi / 180;
        sky->SunDirection = {std::sin(radians), 0, std::cos(radians)};
        sky->Changed();
        const Color drawn = Draw(Side, Side).At(Side / 2, Side / 2);
        const double tolerance = 0.008 + 0.03 * baked(angle);
        EXPECT_NEAR(drawn.r, baked(angle), tolerance);
        EXPECT_NEAR(drawn.b, baked(angle), tolerance);
    }
}

TEST_F(RenderTest, APreparedSkyBakesAFaceAFrameAndIsThenShownWithoutBakingAgain) {
    Renderer::SetQuality(Quality::Low);
    const Ref<Sky> sky = Resources::Create<Sky>("Sky");
    sky->SunDirection = {0, 0, 1};
    makeCamera({0, 0, 1});
    Renderer::Prepare(*sky);
    for (int frame = 1; frame <= Sky::Native::FaceCount; ++frame) {
        Draw();
        ASSERT_TRUE(sky->GetNative());
        EXPECT_EQ(sky->GetNative()->facesBaked, frame);
    }
    const unsigned face = sky->GetNative()->faces[0];
    Environment::SetSky(sky);
    EXPECT_GT(Brightness(Draw().At(Width / 2, Height / 2)), 0.9);
    EXPECT_EQ(sky->GetNative()->faces[0], face);
    EXPECT_TRUE(sky->GetNative()->IsBaked(*sky));
}

TEST_F(RenderTest, OnlyTheSkyShownAndThosePreparedKeepTheirBakesAndAForgottenOneBakesAgainWhenShown) {
    Renderer::SetQuality(Quality::Low);
    makeCamera({0, 0, 1});
    std::vector<Ref<Sky>> skies;
    for (int i = 0; i < 3; ++i) {
        skies.push_back(Resources::Create<Sky>("Sky"));
        skies.back()->SunDirection = {0, 0, 1};
        Environment::SetSky(skies.back());
        Draw();
    }
    EXPECT_EQ(skies[0]->GetNative()->faces[0], 0u) << "a sky left lets its bake go";
    EXPECT_EQ(skies[1]->GetNative()->faces[0], 0u);
    EXPECT_NE(skies[2]->GetNative()->faces[0], 0u);
    // One prepared keeps its bake beside the one shown for as long as the wormhole takes, until it is shown itself;
    // then the sky left behind lets its bake go.
    Renderer::Prepare(*skies[0]);
    for (int frame = 0; frame < Sky::Native::FaceCount * 3; ++frame)
        Draw();
    const unsigned prepared = skies[0]->GetNative()->faces[0];
    EXPECT_NE(prepared, 0u);
    EXPECT_TRUE(skies[0]->GetNative()->IsBaked(*skies[0]));
    EXPECT_NE(skies[2]->GetNative()->faces[0], 0u);
    Environment::SetSky(skies[0]);
    EXPECT_GT(Brightness(Draw().At(Width / 2, Height / 2)), 0.9);
    EXPECT_EQ(skies[0]->GetNative()->faces[0], prepared);
    EXPECT_EQ(skies[2]->GetNative()->faces[0], 0u);
    // A sky prepared and never shown lets its bake go once another is prepared after it.
    Renderer::Prepare(*skies[1]);
    for (int frame = 0; frame < Sky::Native::FaceCount; ++frame)
        Draw();
    Renderer::Prepare(*skies[2]);
    Draw();
    EXPECT_EQ(skies[1]->GetNative()->faces[0], 0u);
    EXPECT_NE(skies[2]->GetNative()->faces[0], 0u);
}

} // namespace gatewake
