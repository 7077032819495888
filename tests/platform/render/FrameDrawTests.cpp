/*
 * Checks geometry built anew by code, the queue of draws asked for in a frame, and the sky,
 * ambient light and fog that a scene object sets. Draws wait in the queue only until the next
 * frame begins, while the sky stays in force after its object is switched off.
 */
#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sky.h"

namespace gatewake {

TEST(DynamicGeometry, KeepsVerticesNearItsOriginAndBoundsEveryShape) {
    DynamicGeometry geometry;
    geometry.Origin = {48000, 0, 16000};
    geometry.AddBillboard({48001, 0, 16000}, {2, 2}, 30, Color::White);
    geometry.AddLine({48000, 5, 16000}, {48000, 5, 16010}, 0.5f, Color::White, Color::Clear, {0, 0.5, 1, 0.5});
    const DynamicGeometry::RibbonPoint trail[] = {{{48000, -5, 16000}}, {{48000, -5, 16001}}, {{48000, -6, 16002}}};
    geometry.AddRibbon(trail);
    // A ribbon of one point has no stretch to draw and adds nothing. The three-point one gives 2
    // vertices a point and 6 indices for each of its two stretches.
    geometry.AddRibbon(std::span(trail, 1));

    EXPECT_EQ(geometry.GetVertices().size(), 4u + 4 + 6);
    EXPECT_EQ(geometry.GetIndices().size(), 6u + 6 + 12);
    // The billboard's vertex holds its centre relative to the origin, 48001 - 48000, so the float
    // stays small and exact.
    EXPECT_EQ(geometry.GetVertices()[0].position[0], 1.f);
    // A line's band of the texture runs across it.
    EXPECT_EQ(geometry.GetVertices()[4].uv[1], 0.5f);
    EXPECT_EQ(geometry.GetVertices()[5].uv[1], 1.f);
    const Vec3 centre = geometry.GetCentre();
    const double radius = geometry.GetRadius();
    // The far end of the line, the end of the ribbon and the billboard's reach of half its size
    // must all be within the bounds.
    for (const Vec3 point : {Vec3(48000, 5, 16010), Vec3(48000, -6, 16002), Vec3(48002, 0, 16000)})
        EXPECT_LE(Distance(point, centre), radius + 1e-6);
}

TEST(FrameDraw, DropsWhatWasAskedForWhenTheNextFrameBegins) {
    const Ref<Mesh> mesh = Resources::Create<Mesh>("Spark");
    const Ref<Material> material = Resources::Create<Material>("Glow");
    DynamicGeometry geometry;
    FrameDraw::Mesh(*mesh, Pose{}, *material);
    FrameDraw::Geometry(geometry, *material);
    EXPECT_EQ(FrameDraw::CountWaiting(), 2);
    RunFrames(1);
    EXPECT_EQ(FrameDraw::CountWaiting(), 0);
}

TEST(Environment, TheLatestEnabledHoldsAndFogEndsWithItsObject) {
    const Ref<Sky> sky = Resources::Create<Sky>("Sky");
    const Ref<GameObject> sector = GameObject::Create("Sector", nullptr);
    // Switched off first, so that the components added below take effect only when the object is
    // switched on, with their fields already set.
    sector->SetActive(false);
    const Ref<Environment> environment = sector->AddComponent<Environment>();
    environment->sky = sky;
    environment->Ambient = Color::Red;
    const Ref<Fog> fog = sector->AddComponent<Fog>();
    EXPECT_FALSE(Environment::GetSky());
    EXPECT_FALSE(Fog::GetActive());
    sector->SetActive(true);
    EXPECT_EQ(Environment::GetSky(), sky);
    EXPECT_EQ(Environment::GetAmbient(), Color::Red);
    EXPECT_EQ(Fog::GetActive(), fog);
    sector->SetActive(false);
    EXPECT_FALSE(Fog::GetActive());
    // The sky stays until another is set: a sector's backdrop outlives its scene object.
    EXPECT_EQ(Environment::GetSky(), sky);
}

} // namespace gatewake
