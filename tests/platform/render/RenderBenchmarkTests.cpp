/*
 * Builds a scene of freighters under one sun and sky, far from the world's origin, and draws it at
 * 1280 by 720 for two tests that run only on request. One fills the view with ships and prints the
 * cost of the first frame and the mean cost at two qualities; the other draws a single ship close
 * up. Both construct a `Showcase`, run one frame and only then render, and both end by saving what
 * was drawn last.
 */
#include "platform/render/RenderFixture.h"

#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/effects/ParticleSystem.h"

#include <chrono>
#include <cstdlib>
#include <malloc.h>

namespace gatewake {

namespace {

// Must fit the fixture's hidden window, which is also 1280 by 720.
constexpr int ShotWidth = 1280;
constexpr int ShotHeight = 720;

/// A small freighter: a lofted hull in two tones, wings, two nacelles with glowing engines, and lit windows.
Ref<Mesh> buildShip(int sides) {
    MeshBuilder builder;
    const MeshBuilder::Section hull[] = {
        {-4, {0.7, 0.5}}, {-2.5, {1, 0.8}, 0.1}, {1.5, {0.9, 0.7}, 0.15}, {3.5, {0.45, 0.35}, 0.05}, {4.6, {0.1, 0.1}}};
    builder.AddLoft({}, hull, sides);
    builder.color = Color::White.WithAlpha(0);
    builder.AddBox({{0, -0.1, -0.8}}, {5.5, 0.12, 1.6});
    const MeshBuilder::Section nacelle[] = {{-1.4, {0.35, 0.35}}, {-1.2, {0.42, 0.42}}, {1.2, {0.3, 0.3}}};
    for (const double side : {-2.0, 2.0})
        builder.AddLoft({{side, -0.1, -2.6}}, nacelle, sides);
    builder.color = Color::FromRgb(0xE05A3A);
    builder.AddBox({{0, 0.86, -1}}, {0.3, 0.05, 3});
    // What follows goes into the second submesh and so takes the second of the renderer's
    // materials, `{hull, glow}`: engine discs and windows glow, while everything added before is
    // hull.
    builder.NextSubMesh();
    builder.color = Color::White;
    for (const double side : {-2.0, 2.0})
        builder.AddSphere({{side, -0.1, -4.05}, Quat::Identity, {1, 1, 0.3}}, 0.3, 1);
    for (int window = 0; window < 4; ++window)
        builder.AddBox({{0, 0.75, 2.4 - window * 0.5}}, {0.9, 0.06, 0.18});
    return builder.BuildAsset("Freighter");
}

/// An engine's flame: a short cone of soft blue sparks that fade as they leave.
void addFlame(GameObject& exhaust) {
    // Half a turn about y points the exhaust's z axis out of the stern, since the ship's engines
    // sit at negative z.
    exhaust.GetTransform().SetLocalRotation(Quat::Euler(0, 180, 0));
    const Ref<ParticleSystem> flame = exhaust.AddComponent<ParticleSystem>();
    flame->Space = SimulationSpace::Local;
    flame->Rate = 400;
    flame->Angle = 4;
    flame->Radius = 0.2f;
    flame->StartLife = {0.2f, 0.3f};
    flame->StartSpeed = {4, 6};
    flame->StartSize = {0.5f, 0.7f};
    flame->StartColor = {Color::FromRgb(0x9FE8FF), Color::FromRgb(0x4C7DFF)};
    flame->SizeOverLife = {1, 0.3f};
    flame->ColorOverLife = {Color::White, Color::White.WithAlpha(0)};
    // One second is over three times the longest life of 0.3, so the flame is already full when
    // first drawn: 400 sparks a second living 0.25 on average is about 100 at once.
    flame->Simulate(1);
}

struct Showcase {
    Ref<Camera> camera;
    int triangles = 0;

    Showcase(int ships, int sides) {
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        // Out in a far sector, to show that nothing shakes there.
        const Vec3 sector(48000, 0, 32000);
        camera->GetTransform().SetPosition(sector + Vec3(-6, 3.5, -14));
        camera->GetTransform().LookAt(sector + Vec3(0, 0, 0));
        const Ref<Light> sun = GameObject::Create("Sun")->AddComponent<Light>();
        const Vec3 toSun(0.8, 0.45, -0.35);
        sun->GetTransform().SetRotation(Quat::LookRotation(-toSun));
        sun->color = Color::FromRgb(0xFFEBD0);
        sun->Intensity = 1.2f;
        const Ref<Environment> environment = GameObject::Create("Sector")->AddComponent<Environment>();
        environment->Ambient = Color::FromRgb(0x24304C);
        environment->sky = Resources::Create<Sky>("Sky");
        // The sky takes the direction to the sun, while the light above is turned along its rays,
        // hence the minus sign there.
        environment->sky->SunDirection = toSun;
        Environment::SetSky(environment->sky);

        const Ref<Mesh> ship = buildShip(sides);
        const Ref<Material> hull = Resources::Create<Material>("Hull");
        hull->color = Color::FromRgb(0xB8C2CC);
        hull->SecondColor = Color::FromRgb(0x3A4A63);
        const Ref<Material> glow = Resources::Create<Material>("Glow");
        glow->shading = Shading::Unlit;
        glow->color = Color::FromRgb(0x9FE8FF);
        glow->Emission = Color(0.8f, 1.6f, 2.4f, 1);
        for (int i = 0; i < ships; ++i) {
            const Ref<GameObject> object = GameObject::Create("Ship");
            const int row = i / 22, column = i % 22;
            // Ship 0 stands at the point the camera looks at, and the others fill rows of 22
            // behind it, stacked on three heights. Ship 23 is in row 1, column 1, so it lands at
            // (-100, 0, 32). The slot of row 0, column 0 stays empty.
            const Vec3 place = i == 0 ? Vec3() : Vec3((column - 11) * 10.0, (row % 3 - 1) * 6.0, 20 + row * 12.0);
            object->GetTransform().SetPosition(sector + place);
            object->GetTransform().SetRotation(Quat::Euler(-5, 20 + i * 7, 8));
            const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
            renderer->mesh = ship;
            renderer->Materials = {hull, glow};
            // Only the near ship gets flares and flames, so their cost does not grow with the
            // number of ships.
            if (i == 0)
                for (const double side : {-2.0, 2.0}) {
                    const Ref<GameObject> exhaust = GameObject::Create("Exhaust", object);
                    exhaust->GetTransform().SetLocalPosition({side, -0.1, -4.3});
                    const Ref<LensFlare> flare = exhaust->AddComponent<LensFlare>();
                    flare->color = Color::FromRgb(0x9FE8FF);
                    flare->Size = 0.05f;
                    addFlame(*exhaust);
                }
        }
        // Counts the ships' mesh alone, without flames, flares or sky.
        triangles = ships * ship->GetTriangleCount();
    }
};

double millisecondsPerFrame(int frames) {
    // An untimed frame first, so that work done once after a change of quality stays out of the
    // mean. `frames` must be above zero, as the total is divided by it.
    Renderer::Render(ShotWidth, ShotHeight);
    Renderer::ReadPixels(1, 1);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        Renderer::Render(ShotWidth, ShotHeight);
        // Reading a pixel waits for the frame to finish.
        Renderer::ReadPixels(1, 1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

/// Frames timed at each quality: `GATEWAKE_MEASURE_FRAMES` sets fewer for a run under an instruction counter.
int framesToMeasure() {
    const char* text = std::getenv("GATEWAKE_MEASURE_FRAMES");
    // `atoi` gives 0 for text that does not start with a number, so an unset, malformed, zero or
    // negative value falls back to 20.
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 20;
}

} // namespace

/// Not part of a normal run: `--gtest_also_run_disabled_tests`, in a release build, prints the figures.
TEST_F(RenderTest, DISABLED_MeasureAFullFrame) {
    // Keeps up to 1 GiB of freed memory in the heap and serves blocks below 32 MiB from it, so
    // that memory a frame frees is reused rather than returned to the system and faulted in again
    // during the timing.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    Host::SetDisplay({ShotWidth, ShotHeight, 0});
    const Showcase showcase(308, 16);
    RunFrames(1);
    // Timed before the loop below, because only the first render includes the sky's bake.
    const auto bakeStart = std::chrono::steady_clock::now();
    Renderer::Render(ShotWidth, ShotHeight);
    Renderer::ReadPixels(1, 1);
    const double firstFrame =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bakeStart).count();
    for (const Quality quality : {Quality::Low, Quality::Medium}) {
        Renderer::SetQuality(quality);
        std::cout << showcase.triangles << " triangles at " << Renderer::GetQualityNames()[static_cast<int>(quality)]
                  << ": " << millisecondsPerFrame(framesToMeasure()) << " ms a frame\n";
    }
    std::cout << "first frame, with the sky's bake: " << firstFrame << " ms\n";
    // Reads back the last frame of the loop, so the picture shows Medium.
    Picture{ShotWidth, ShotHeight, Renderer::ReadPixels(ShotWidth, ShotHeight)}.Save("showcase-many");
}

TEST_F(RenderTest, DISABLED_Showcase) {
    Host::SetDisplay({ShotWidth, ShotHeight, 0});
    Renderer::SetQuality(Quality::Medium);
    const Showcase showcase(1, 12);
    RunFrames(1);
    Renderer::Render(ShotWidth, ShotHeight);
    Picture{ShotWidth, ShotHeight, Renderer::ReadPixels(ShotWidth, ShotHeight)}.Save("showcase");
}

} // namespace gatewake
