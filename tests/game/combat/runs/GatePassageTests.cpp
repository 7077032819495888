#include "game/combat/runs/CombatRun.h"

#include "game/combat/active/ActiveJumpGate.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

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
    player->GetComponents()->SetEngineThrottle(1);
    ASSERT_TRUE(RunUntil([&] { return player->GetSector() == far; }, 30)) << "the ship never went through the gate";
    ASSERT_TRUE(RunUntil([&] { return !engine->IsShowingJumpGateAnimation(); }, 30)) << "still in the wormhole";
    RunFrames(1);
    EXPECT_EQ(engine->GetActiveSector(), far);
    const Transform& exit = farGate->GetTransform();
    const Vec3 offset = player->GetTransform().GetPosition() - exit.GetPosition();
    EXPECT_LT(offset.Length(), 400);
    EXPECT_GT(Dot(offset, exit.GetForward()), 0) << "out of the ring's inner face, towards the sector's middle";
    EXPECT_GT(Dot(offset, Vec3{1, 0, 0}), 0) << "the far gate faces into Far";
}

} // namespace
} // namespace gatewake
