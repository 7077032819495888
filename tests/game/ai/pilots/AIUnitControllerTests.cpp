#include "game/ai/pilots/PilotedShip.h"

#include "platform/core/Time.h"

#include <utility>

namespace gatewake {

namespace {

using AIUnitControllerCooldownTest = PilotedShip;
using AIUnitControllerAvoidanceTest = PilotedShip;

} // namespace

TEST_F(AIUnitControllerCooldownTest, TheWaitAfterAShotShortensWithSkill) {
    const std::pair<float, double> cases[] = {{0, 0.5}, {0.5f, 0.3}, {1, 0.1}, {2, 0.1}};
    for (const auto& [efficiency, wait] : cases) {
        profile().CombatEfficiency = efficiency;
        pilot->UpdateNextComponentUseCooldownTimeForWeaponsFire();
        EXPECT_NEAR(pilot->GetComponentUseCooldownTime() - Time::Now(), wait, 1e-5) << efficiency;
    }
    EXPECT_FALSE(pilot->HasComponentUseCooldownTimeExpired());
    RunSeconds(0.15);
    EXPECT_TRUE(pilot->HasComponentUseCooldownTimeExpired());
}

TEST_F(AIUnitControllerCooldownTest, UndockingHoldsTheWeaponsOneToThreeSeconds) {
    profile().CombatEfficiency = 0;
    pilot->UpdateNextComponentUseCooldownTimeForUndock();
    EXPECT_NEAR(pilot->GetComponentUseCooldownTime() - Time::Now(), 3, 1e-5);
    profile().CombatEfficiency = 1;
    pilot->UpdateNextComponentUseCooldownTimeForUndock();
    EXPECT_NEAR(pilot->GetComponentUseCooldownTime() - Time::Now(), 1, 1e-5);
}

TEST_F(AIUnitControllerCooldownTest, ADockedPilotWaitsOutTheDockCooldown) {
    settings().AIDockMinCoolDownTime = 2;
    settings().AIDockPlayerOwnedMinCoolDownTime = 30;
    pilot->SetDockCooldownTime();
    EXPECT_FALSE(pilot->DockCooldownElapsed());
    RunSeconds(2.1);
    EXPECT_TRUE(pilot->DockCooldownElapsed()) << "a ship of another faction waits the plain cooldown";
}

TEST_F(AIUnitControllerAvoidanceTest, ANewAvoidanceReplacesTheRunningOne) {
    const Ref<GameObject> first = GameObject::Create("Rock");
    const Ref<GameObject> second = GameObject::Create("Mine");
    pilot->StartAvoidTarget(*first, 100, 5, AIUnitController::AIAvoidType::Normal);
    EXPECT_EQ(pilot->GetAvoidTarget(), first);
    pilot->StartAvoidTarget(*second, 130, 20, AIUnitController::AIAvoidType::Quick);
    EXPECT_EQ(pilot->GetAvoidTarget(), second);
}

} // namespace gatewake
