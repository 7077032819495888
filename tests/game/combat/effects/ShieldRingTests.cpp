/*
 * Checks the shield ring in two stages: its geometry alone, then its colours and drawing on a live
 * ship. The mesh test builds the ring directly and measures its segments. The fixture's tests
 * change a ShieldComponent, run frames so that the ring takes up the change, then read vertex
 * colours and the number of waiting draws. Both stages rely on one layout, in which segment or
 * facing n owns the four vertices from n * 4.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/effects/ShieldRing.h"
#include "game/combat/effects/ShieldedShip.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace gatewake {

namespace {

Vec3 positionOf(const Mesh::Vertex& vertex) {
    return {vertex.position[0], vertex.position[1], vertex.position[2]};
}

// The mean of a segment's four corners; segment 1, for instance, reads vertices 4 to 7.
Vec3 segmentCentre(const Mesh& mesh, int segment) {
    Vec3 sum;
    for (int corner = 0; corner < 4; ++corner)
        sum += positionOf(mesh.GetVertices()[segment * 4 + corner]);
    return sum / 4;
}

} // namespace

TEST(ShieldRingMesh, SixSegmentsLieTangentToTheCircleWithAGapAtEachCorner) {
    // A hexagon around a unit circle has sides of 2 * tan(30°), about 1.1547; one inside it has
    // sides equal to the radius.
    EXPECT_NEAR(ShieldRing::PolygonInRadiusSideLength(1, 6), 2 * std::tan(std::numbers::pi / 6), 1e-6);
    EXPECT_NEAR(ShieldRing::PolygonCircumRadiusSideLength(1, 6), 1, 1e-6);

    const Ref<Mesh> ring = ShieldRing::CreateRingMesh(1, 0.75f);
    ASSERT_EQ(ring->GetVertices().size(), 24u);
    EXPECT_EQ(ring->GetIndices().size(), 36u);
    // Segments step by 60 degrees from +z towards +x, so segment 1 is centred at x = sin 60°, z =
    // cos 60°, and segment 3 lies opposite segment 0.
    EXPECT_THAT(segmentCentre(*ring, 0), IsNear(Vec3(0, 0, 1), 1e-6));
    EXPECT_THAT(segmentCentre(*ring, 1), IsNear(Vec3(0.866025, 0, 0.5), 1e-5));
    EXPECT_THAT(segmentCentre(*ring, 3), IsNear(Vec3(0, 0, -1), 1e-6));

    double minX = 10, maxX = -10, minZ = 10, maxZ = -10;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 point = positionOf(ring->GetVertices()[corner]);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minZ = std::min(minZ, point.z);
        maxZ = std::max(maxZ, point.z);
    }
    // A segment spans 95% of the side, 0.95 * 1.1547 / 2 = 0.548483 each way, which leaves the
    // corner gaps; its width of 0.75 is centred on the radius, 1 ± 0.375.
    EXPECT_NEAR(minX, -0.548483, 1e-5);
    EXPECT_NEAR(maxX, 0.548483, 1e-5);
    EXPECT_NEAR(minZ, 0.625, 1e-6);
    EXPECT_NEAR(maxZ, 1.375, 1e-6);
}

/// A shielded ship, and a ring that shows its facings.
class ShieldRingOnShip : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        engine->ShieldColors = {Color::Blue, Color::Red};
        ship = std::make_unique<ShieldedShip>();
        // The ship's constructor can end without a shield; this stops the set-up before a null one
        // is used.
        ASSERT_TRUE(ship->shield);
        shield = ship->shield;
        unit = ship->unit;
        ring = GameObject::Create("Ring")->AddComponent<ShieldRing>();
        ring->LineMaterial = GameObject::Create("Line")->AddComponent<Material>();
        ring->unit = unit;
    }

    std::uint32_t colourOf(int vertex) const { return ring->GetRingMesh()->GetVertices()[vertex].rgba; }

    std::unique_ptr<ShieldedShip> ship;
    Ref<Unit> unit;
    Ref<ShieldComponent> shield;
    Ref<ShieldRing> ring;
};

TEST_F(ShieldRingOnShip, ADepletedFacingLeavesAGapWhereItIsAndTheRestShowTheirCharge) {
    shield->SetShieldsPoints(2, 0);
    RunFrames();
    ASSERT_TRUE(ring->GetRingMesh());
    EXPECT_FALSE(ring->RecreateMesh);
    for (int facing = 0; facing < 6; ++facing) {
        const Color expected = facing == 2 ? Color::Clear : engine->GetUnitShieldColor(*unit, facing).WithAlpha(0.4f);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(colourOf(facing * 4 + corner), FlatBatch::Pack(expected)) << "facing " << facing;
    }
    // One waiting draw covers the whole ring, gap included.
    EXPECT_EQ(FrameDraw::CountWaiting(), 1);
}

TEST_F(ShieldRingOnShip, IsNotDrawnWhileTheShieldIsOffAndRecoloursOnlyWhenTheTotalChanged) {
    RunFrames();
    const std::uint32_t charged = colourOf(0);
    EXPECT_NE(charged, FlatBatch::Pack(Color::Clear));

    shield->SetUserPowered(false);
    RunFrames();
    EXPECT_EQ(FrameDraw::CountWaiting(), 0);

    // Back on with the same total, it is drawn again with the colours it had.
    shield->SetUserPowered(true);
    RunFrames();
    EXPECT_EQ(FrameDraw::CountWaiting(), 1);
    EXPECT_EQ(colourOf(0), charged);

    // Emptying one facing lowers the total from 180 to 150, and that change of total is what makes
    // the ring recolour.
    shield->SetShieldsPoints(0, 0);
    RunFrames();
    EXPECT_EQ(colourOf(0), FlatBatch::Pack(Color::Clear));
}

} // namespace gatewake
