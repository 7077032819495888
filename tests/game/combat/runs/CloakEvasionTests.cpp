#include "game/combat/runs/CombatRun.h"

#include "game/universe/components/drives/CloakComponent.h"

namespace gatewake {
namespace {

using CloakEvasion = CombatRun;

TEST_F(CloakEvasion, ARaiderPilotChasingTheShadeLosesItWhenItCloaksAndHoldsOffItsGroup) {
    start("CloakRunWorld");
    const Ref<Unit> raider = unitNamed("Target");
    ASSERT_TRUE(raider);
    const Ref<CloakComponent> cloak = componentIn<CloakComponent>(*player, "Electronics1");
    ASSERT_TRUE(cloak);
    const Ref<AIUnitController> pilot = crew(*raider);
    ASSERT_TRUE(pilot);
    ASSERT_TRUE(RunUntil([&] { return pilot->GetCombatTarget() == player; }, 20)) << "the pilot never took the Shade";

    // The player's cloak button, pressed as soon as the cloak has its charge.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (cloak->IsReadyToFire(nullptr, false))
                cloak->Fire(nullptr);
            return player->IsCloaked();
        },
        20));
    ASSERT_TRUE(RunUntil([&] { return pilot->GetCombatTarget() != player; }, 10)) << "the pilot still sees the Shade";
    // Cloaked, the Shade stays lost: no scan takes it again.
    const bool retaken = RunUntil([&] { return pilot->GetCombatTarget() == player; }, 8);
    EXPECT_FALSE(retaken);
    EXPECT_TRUE(player->IsCloaked());
    // A target lost to a cloak keeps the whole group out of combat for a long while, not the usual few seconds.
    ASSERT_TRUE(pilot->GetAIGroup());
    EXPECT_GT(pilot->GetAIGroup()->GetCombatCooldownTime(), Time::Now() + 60);
}

} // namespace
} // namespace gatewake
