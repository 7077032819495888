#include "game/combat/runs/CombatRun.h"

#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/turrets/ActiveLaserState.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"

namespace gatewake {
namespace {

/// The Pick's beam on the wreck ahead of it, 150 short of Near's gate.
class TractorTow : public CombatRun {
protected:
    void SetUp() override {
        CombatRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(start("TowRunWorld"));
        wreck = unitNamed("Wreck");
        tractor = componentIn<TractorTurretComponent>(*player, "TractorBeam1");
    }

    Ref<ActiveTractorTurret> beam() const { return tractor ? beamOf(*tractor) : nullptr; }

    bool takeHold() { return tractor && wreck && holdWithTractor(*tractor, *wreck); }

    Ref<Unit> wreck;
    Ref<TractorTurretComponent> tractor;
};

TEST_F(TractorTow, TheBeamTakesHoldOfTheWreckAndTowsItBehindTheShip) {
    ASSERT_TRUE(wreck && tractor);
    ASSERT_TRUE(takeHold()) << "the beam never held the wreck";
    const Vec3 start = wreck->GetTransform().GetPosition();
    // The player's stick: full ahead, hard round to port and away, and the wreck comes along on the beam.
    const Ref<ActiveUnitShip> helm = player->GetGameObject().GetComponentInChildren<ActiveUnitShip>();
    ASSERT_TRUE(helm);
    player->GetComponents()->SetEngineThrottle(1);
    helm->SetDesiredTurn(-1);
    RunSeconds(2);
    helm->SetDesiredTurn(0);
    RunSeconds(10);
    EXPECT_EQ(wreck->GetTractorer(), beam());
    EXPECT_GT(Distance(wreck->GetTransform().GetPosition(), start), 30) << "the wreck stayed where it was";
    EXPECT_LT(Distance(wreck->GetTransform().GetPosition(), player->GetTransform().GetPosition()), 125);
}

TEST_F(TractorTow, AWreckTowedIntoTheGateComesOutInTheFarSectorAndIsHeldAgain) {
    ASSERT_TRUE(wreck && tractor);
    ASSERT_TRUE(takeHold());
    const Ref<Unit> farGate = unitNamed("FarGate");
    ASSERT_TRUE(farGate);

    // Full ahead into Near's gate, 150 ahead, with the wreck on the beam.
    player->GetComponents()->SetEngineThrottle(1);
    ASSERT_TRUE(RunUntil([&] { return player->GetSector() == far; }, 20)) << "the ship never went through the gate";
    EXPECT_EQ(wreck->GetSector(), far) << "the towed wreck goes with the ship";
    ASSERT_TRUE(RunUntil([&] { return !engine->IsShowingJumpGateAnimation(); }, 30)) << "still in the wormhole";
    RunFrames(1);
    EXPECT_EQ(engine->GetActiveSector(), far);
    EXPECT_EQ(player->GetSector(), far);
    EXPECT_EQ(wreck->GetSector(), far);
    EXPECT_LT(Distance(player->GetTransform().GetPosition(), farGate->GetTransform().GetPosition()), 400);
    // It keeps its place off the ship's nose, and the beam takes hold again once the ship is out.
    EXPECT_LT(Distance(wreck->GetTransform().GetPosition(), player->GetTransform().GetPosition()), 150);
    EXPECT_TRUE(RunUntil([&] { return beam() && wreck->GetTractorer() == beam(); }, 5)) << "the hold was not restored";
}

} // namespace
} // namespace gatewake
