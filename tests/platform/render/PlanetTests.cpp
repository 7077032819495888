#include "platform/render/RenderFixture.h"

#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Planet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

constexpr int CentreX = RenderTest::Width / 2;
constexpr int CentreY = RenderTest::Height / 2;
/// A planet of radius 100 at 400 along z spans this many pixels from the centre, at the camera's 60 degrees.
constexpr int DiscPixels = 40;
constexpr double PlanetDistance = 400;

/// A black background, a camera at the origin that looks along z and a sun that shines along `light`.
struct Stage {
    explicit Stage(const Vec3& light = {-1, 0, 0}) {
        Renderer::SetQuality(Quality::Low);
        const Ref<Camera> camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->clearFlags = ClearFlags::Color;
        const Ref<Light> sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->GetTransform().SetRotation(Quat::LookRotation(light));
        Environment::SetAmbient(Color::FromRgb(0x101010));
    }

    static Ref<Planet> Add(PlanetSurface surface = PlanetSurface::Barren) {
        const Ref<Planet> planet = GameObject::Create("Planet")->AddComponent<Planet>();
        planet->GetTransform().SetPosition({0, 0, PlanetDistance});
        planet->Surface = surface;
        planet->Radius = 100;
        planet->Colors = {Color::FromRgb(0x4060C0), Color::FromRgb(0x5070D0)};
        planet->Clouds = 0;
        planet->IceCaps = 0;
        return planet;
    }
};

} // namespace

TEST_F(RenderTest, APlanetIsLitFromItsSunWithASoftTerminatorAndAGlowingRim) {
    Stage stage;
    const Ref<Planet> planet = Stage::Add();
    planet->AtmosphereColor = Color::FromRgb(0x80C0FF);
    planet->AtmosphereThickness = 0.08f;
    const Picture picture = Draw();
    picture.Save("planet-lit");
    const double day = Brightness(picture.Around(CentreX + 25, CentreY));
    const double terminator = Brightness(picture.Around(CentreX, CentreY));
    const double night = Brightness(picture.Around(CentreX - 25, CentreY));
    EXPECT_GT(day, night + 0.15);
    // Soft: half-way between, not a cut from day to night.
    EXPECT_GT(terminator, night + 0.02);
    EXPECT_LT(terminator, day - 0.02);
    // The air glows just past the lit limb and not far beyond it.
    EXPECT_GT(Brightness(picture.Around(CentreX + DiscPixels + 2, CentreY, 1)), 0.05);
    EXPECT_LT(Brightness(picture.Around(CentreX + DiscPixels + 20, CentreY, 1)), 0.01);
}

TEST_F(RenderTest, APlanetOffToTheSideKeepsItsFarEdge) {
    // Lit from the camera's side, 32 degrees right of the view; seen from there it spans 19.8 to 44.2 degrees, which
    // is 216 to 312 pixels across at this camera. A square in the view's plane would end near 299.
    Stage stage({0, 0, 1});
    const Ref<Planet> planet = Stage::Add();
    planet->AtmosphereThickness = 0;
    planet->GetTransform().SetPosition({250, 0, PlanetDistance});
    const Picture picture = Draw();
    picture.Save("planet-aside");
    EXPECT_GT(Brightness(picture.Around(306, CentreY, 1)), 0.1);
    EXPECT_GT(Brightness(picture.Around(222, CentreY, 1)), 0.1);
    EXPECT_LT(Brightness(picture.Around(316, CentreY, 1)), 0.02);
}

TEST_F(RenderTest, ShipsStandInFrontOfAPlanetAndItsRingCrossesInFrontOfItOnTheNearSide) {
    // The sun behind the camera lights the ring's near side and the planet's face alike.
    Stage stage({0, 0, 1});
    const Ref<Planet> planet = Stage::Add();
    planet->AtmosphereThickness = 0;
    planet->RingInner = 1.05f;
    planet->RingOuter = 1.5f;
    planet->RingColor = Color::FromRgb(0xFF2000);
    planet->GetTransform().SetRotation(Quat::Euler(30, 0, 0));
    // The ring's middle, on the side toward the camera and on the side away, as the camera sees them.
    const Vec3 normal = planet->GetTransform().GetRotation() * Vec3::Up;
    const Vec3 towardCamera = (Vec3(0, 0, -1) - normal * Dot(Vec3(0, 0, -1), normal)).Normalized();
    const auto pixelOf = [](const Vec3& point) {
        const double focal = (Height / 2.0) / std::tan(30 * DegreesToRadians);
        return static_cast<int>(std::lround(CentreY + point.y / point.z * focal));
    };
    const Vec3 centre{0, 0, PlanetDistance};
    const int nearRow = pixelOf(centre + towardCamera * 120);
    const int farRow = pixelOf(centre - towardCamera * 120);
    ASSERT_LT(std::abs(nearRow - CentreY), DiscPixels - 4);
    ASSERT_LT(std::abs(farRow - CentreY), DiscPixels - 4);

    const Ref<Material> hull = Resources::Create<Material>("Hull");
    hull->shading = Shading::Unlit;
    hull->color = Color::FromRgb(0x00FF00);
    MeshBuilder builder;
    builder.AddSphere({}, 1, 2);
    const Ref<GameObject> ship = GameObject::Create("Ship");
    ship->GetTransform().SetPosition({-20, 0, 100});
    ship->GetTransform().SetLocalScale(Vec3::One * 3);
    const Ref<MeshRenderer> renderer = ship->AddComponent<MeshRenderer>();
    renderer->mesh = builder.BuildAsset("Sphere");
    renderer->SetMaterial(hull);

    const Picture withRing = Draw();
    withRing.Save("planet-ring");
    planet->RingOuter = 0;
    const Picture without = Draw();
    // The ring has gaps: the most that it changes along a row across the middle of the disc.
    const auto change = [&](int row) {
        float most = 0;
        for (int x = CentreX - 20; x <= CentreX + 20; ++x) {
            const Color a = withRing.At(x, row), b = without.At(x, row);
            most = std::max(most, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
        }
        return most;
    };
    EXPECT_GT(change(nearRow), 0.15) << "the near side of the ring lies over the planet";
    EXPECT_LT(change(farRow), 0.02) << "the far side of the ring is behind it";
    const Color shipPixel = without.At(CentreX - static_cast<int>(std::lround(20 * 156 / 100.0)), CentreY);
    EXPECT_GT(shipPixel.g, 0.9f);
}

TEST_F(RenderTest, EveryPlanetOfTheContentDrawsARoundBodyThatTheSunLights) {
    MountContent();
    Stage stage;
    const std::vector<Ref<GameObject>> planets = Resources::LoadAll("Planets");
    ASSERT_GE(planets.size(), 6u);
    for (const Ref<GameObject>& planetTemplate : planets) {
        SCOPED_TRACE(planetTemplate->GetName());
        const Ref<GameObject> placed = Instantiate(planetTemplate);
        const Ref<Planet> planet = placed->GetComponent<Planet>();
        ASSERT_TRUE(planet);
        EXPECT_GE(planet->GetExtent(), planet->Radius);
        // Put so that its body spans the same pixels as the fixture's, whatever its size.
        placed->GetTransform().SetPosition({0, 0, PlanetDistance * planet->Radius / 100});
        const Picture picture = Draw();
        picture.Save("planet-" + planetTemplate->GetName());
        EXPECT_GT(Brightness(picture.Around(CentreX + 25, CentreY)), 0.08);
        EXPECT_GT(Brightness(picture.Around(CentreX + 25, CentreY)),
                  Brightness(picture.Around(CentreX - 25, CentreY)) + 0.05);
        EXPECT_LT(Brightness(picture.Around(5, 5)), 0.02);
        DestroyImmediate(placed);
    }
}

} // namespace gatewake
