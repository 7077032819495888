#include "game/combat/runs/CombatRun.h"

#include "game/combat/active/ActiveJumpGate.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/physics/Rigidbody.h"

namespace gatewake {
namespace {

/// The player's Kestrel, 400 short of the game's own jump gate and heading into its ring.
class GatePassage : public CombatRun {
protected:
    void SetUp() override {
        CombatRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(start("GateRunWorld"));
        nearGate = unitNamed("NearGate");
        farGate = unitNamed("FarGate");
    }

    /// Flies the ship through the near gate and waits until it is out of the wormhole in Far and has come to rest.
    void passIntoFarAndStop() {
        player->GetComponents()->SetEngineThrottle(1);
        ASSERT_TRUE(RunUntil([&] { return player->GetSector() == far; }, 30)) << "the ship never went through the gate";
        ASSERT_TRUE(RunUntil([&] { return !engine->IsShowingJumpGateAnimation(); }, 30)) << "still in the wormhole";
        RunFrames(1);
        ASSERT_TRUE(RunUntil([&] { return player->GetRBody()->GetVelocity().Length() < 0.1; }, 30)) << "still drifting";
    }

    double distanceFromFarGate() const {
        return Distance(player->GetTransform().GetPosition(), farGate->GetTransform().GetPosition());
    }

    Ref<Unit> nearGate;
    Ref<Unit> farGate;
};

TEST_F(GatePassage, TheGateStandsInItsSectorWithItsRingAndTheTriggerInItsMouth) {
    ASSERT_TRUE(nearGate);
    const Ref<ActiveUnit> form = nearGate->GetGameObject().GetComponentInChildren<ActiveUnit>();
    ASSERT_TRUE(form) << "the gate has no in-sector form";
    EXPECT_TRUE(form->GetGameObject().Find("Model")) << "the ring is drawn";
    const Ref<ActiveJumpGate> mouth = form->GetGameObject().GetComponentInChildren<ActiveJumpGate>();
    ASSERT_TRUE(mouth);
    EXPECT_LT(Distance(mouth->GetTransform().GetPosition(), nearGate->GetTransform().GetPosition()), 1);
}

TEST_F(GatePassage, AShipFlownIntoTheRingComesOutOfTheFarGateHeadingIntoTheFarSector) {
    ASSERT_TRUE(nearGate && farGate);
    ASSERT_NO_FATAL_FAILURE(passIntoFarAndStop());
    EXPECT_EQ(engine->GetActiveSector(), far);
    const Transform& exit = farGate->GetTransform();
    const Vec3 offset = player->GetTransform().GetPosition() - exit.GetPosition();
    EXPECT_LT(offset.Length(), 400);
    EXPECT_GT(Dot(offset, exit.GetForward()), 0) << "out of the ring's inner face, towards the sector's middle";
    EXPECT_GT(Dot(offset, Vec3{1, 0, 0}), 0) << "the far gate faces into Far";
}

// The swirl fills the ring out to its rim, and a ship flown through any of it goes through, not only one that
// threads the middle.
TEST_F(GatePassage, AShipFlownThroughTheRingNearItsRimGoesThrough) {
    ASSERT_TRUE(nearGate && farGate);
    Transform& ship = player->GetTransform();
    const Vec3 side = Cross(ship.GetForward(), Vec3::Up).Normalized();
    ship.SetPosition(ship.GetPosition() + side * 80);
    ASSERT_NO_FATAL_FAILURE(passIntoFarAndStop());
}

// The gate sets the ship down in its own mouth and pushes it out, and it comes to rest a little way in front, where
// the traffic into the gate runs: a ship that bumps it back into the mouth, tail first, must not send it home.
TEST_F(GatePassage, AShipShovedBackIntoTheGateItCameOutOfStaysWhereItArrived) {
    ASSERT_TRUE(nearGate && farGate);
    ASSERT_NO_FATAL_FAILURE(passIntoFarAndStop());
    const double restingDistance = distanceFromFarGate();
    player->GetRBody()->SetVelocity(-player->GetTransform().GetForward() * 30);
    double nearest = restingDistance;
    EXPECT_FALSE(RunUntil(
        [&] {
            nearest = std::min(nearest, distanceFromFarGate());
            return player->GetSector() != far || engine->IsShowingJumpGateAnimation();
        },
        10))
        << "pushed back through the gate it came out of";
    EXPECT_LT(nearest, restingDistance / 2) << "the shove carried the ship into the mouth";
    EXPECT_EQ(engine->GetActiveSector(), far);
}

TEST_F(GatePassage, AShipTurnedRoundAndFlownBackIntoTheGateItCameOutOfGoesHome) {
    ASSERT_TRUE(nearGate && farGate);
    ASSERT_NO_FATAL_FAILURE(passIntoFarAndStop());
    player->GetTransform().SetRotation(Quat::LookRotation(-farGate->GetTransform().GetForward()));
    player->GetComponents()->SetEngineThrottle(1);
    EXPECT_TRUE(RunUntil([&] { return player->GetSector() == near; }, 30)) << "the gate did not take the ship back";
}

} // namespace
} // namespace gatewake
