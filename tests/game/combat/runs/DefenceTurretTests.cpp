/*
 * Runs a scene in which a turret and a hostile ship are left to themselves, and checks that the
 * turret's own pilot makes the kill within 120 seconds and survives; the test gives no fire order.
 */
#include "game/combat/runs/CombatRun.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

namespace gatewake {
namespace {

/// A Laser Defence Turret of the catalogue, left in space by its faction beside a hostile Raider.
class DefenceTurret : public CombatRun {
protected:
    void SetUp() override {
        CombatRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(start("DefenceRunWorld"));
        turret = unitNamed("Turret");
        target = unitNamed("Target");
    }

    Ref<Unit> turret;
    Ref<Unit> target;
};

TEST_F(DefenceTurret, IsCrewedByTheEnginesAutoPilotAndBurnsDownTheRaiderOnItsOwn) {
    ASSERT_TRUE(turret && target);
    // The watch goes on before any time runs, so that a quick kill is still on record for
    // wasKilledBy.
    watchKill(*target);
    const Ref<AIUnitController> pilot = turret->GetController().As<AIUnitController>();
    ASSERT_TRUE(pilot) << "the turret controller spawner gave the turret no pilot";
    EXPECT_TRUE(pilot->GetAIGroup());
    EXPECT_TRUE(RunUntil([&] { return gone(target); }, 120)) << "the turret never killed the Raider";
    EXPECT_TRUE(wasKilledBy(target.Get(), turret.Get()));
    EXPECT_FALSE(turret->IsDestroyed());
}

} // namespace
} // namespace gatewake
