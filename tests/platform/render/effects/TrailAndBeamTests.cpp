#include "support/TestSupport.h"

#include "platform/core/Time.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/effects/Beam.h"
#include "platform/render/effects/Trail.h"

namespace gatewake {

TEST(Trail, LaysPointsAsItMovesAndDropsThemWithAge) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<Trail> trail = ship->AddComponent<Trail>();
    trail->Time = 0.5f;
    trail->MinVertexDistance = 1;
    for (int frame = 0; frame < 10; ++frame) {
        ship->GetTransform().Translate({0, 0, 0.5});
        RunFrames(1);
    }
    // One point for each whole unit moved.
    EXPECT_EQ(trail->GetPointCount(), 5);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(trail->GetPointCount(), 5);
    Time::SetScale(1);
    trail->Emitting = false;
    RunSeconds(0.3);
    EXPECT_GT(trail->GetPointCount(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(trail->GetPointCount(), 0);
    EXPECT_TRUE(trail->BuildGeometry().IsEmpty());
}

TEST(Trail, NarrowsAndFadesTowardsItsOldestEnd) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<Trail> trail = ship->AddComponent<Trail>();
    trail->Time = 1;
    trail->Width = 2;
    trail->WidthOverLength = {1, 0};
    trail->MinVertexDistance = 0;
    for (int frame = 0; frame < 30; ++frame) {
        ship->GetTransform().Translate({1, 0, 0});
        RunFrames(1);
    }
    const DynamicGeometry& geometry = trail->BuildGeometry();
    const auto vertices = geometry.GetVertices();
    ASSERT_GE(vertices.size(), 4u);
    // The head is full width and opaque; the tail, half a life old, is half as wide and fainter.
    EXPECT_FLOAT_EQ(vertices[1].offset[0] - vertices[0].offset[0], 2);
    const float tailWidth = vertices.back().offset[0] - vertices[vertices.size() - 2].offset[0];
    EXPECT_NEAR(tailWidth, 1, 0.1);
    EXPECT_GT(vertices[0].rgba >> 24, vertices.back().rgba >> 24);
    trail->Clear();
    EXPECT_EQ(trail->GetPointCount(), 0);
}

TEST(Beam, RunsItsTextureAndColoursAlongItsPoints) {
    const Ref<GameObject> turret = GameObject::Create("Turret");
    turret->GetTransform().SetPosition({10, 0, 0});
    const Ref<Beam> beam = turret->AddComponent<Beam>();
    beam->UseWorldSpace = false;
    beam->Points = {{0, 0, 0}, {0, 0, 3}, {0, 0, 4}};
    beam->Width = 1;
    beam->CoreWidth = 0.25f;
    beam->SetColors(Color::Red, Color::Blue.WithAlpha(0));
    beam->TextureScale = {4, 1};
    beam->TextureOffset = {0.5, 0};
    const DynamicGeometry& geometry = beam->BuildGeometry();
    const auto vertices = geometry.GetVertices();
    // Two segments, each a strip of four corners, for the beam and then for its core.
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_THAT(geometry.Origin, IsNear(Vec3(10, 0, 0), 1e-9));
    EXPECT_FLOAT_EQ(vertices[0].uv[0], 0.5f);
    EXPECT_FLOAT_EQ(vertices[2].uv[0], 0.5f + 4 * 0.75f);
    EXPECT_FLOAT_EQ(vertices[7].uv[0], 4.5f);
    EXPECT_EQ(vertices[0].rgba, FlatBatch::Pack(Color::Red));
    EXPECT_EQ(vertices[7].rgba >> 24, 0u);
    EXPECT_FLOAT_EQ(vertices[9].offset[0] - vertices[8].offset[0], 0.25f);
    // The core is white where the beam is opaque, and fades with it.
    EXPECT_EQ(vertices[8].rgba, FlatBatch::Pack(Color::White));
    EXPECT_EQ(vertices[15].rgba >> 24, 0u);

    beam->Points.resize(1);
    EXPECT_TRUE(beam->BuildGeometry().IsEmpty());
}

// A beam's least width on screen rides on its edges for the shader, its core at half of it, and being in pixels it
// does not widen the bounds that the camera culls by.
TEST(Beam, CarriesItsLeastWidthOnScreenToItsEdges) {
    const Ref<GameObject> turret = GameObject::Create("Turret");
    const Ref<Beam> beam = turret->AddComponent<Beam>();
    beam->SetPoints({0, 0, 0}, {0, 0, 100});
    beam->Width = 1;
    beam->CoreWidth = 0.3f;
    beam->MinPixels = 3;
    const DynamicGeometry& geometry = beam->BuildGeometry();
    const auto vertices = geometry.GetVertices();
    ASSERT_EQ(vertices.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(vertices[i].offset[1], 1.5f) << i;
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_FLOAT_EQ(vertices[i].offset[1], 0.75f) << i;
    EXPECT_NEAR(geometry.GetRadius(), Distance(Vec3(-0.5, -0.5, -0.5), Vec3(0.5, 0.5, 100.5)) / 2, 1e-6);
}

} // namespace gatewake
