#include "game/ai/pilots/PilotedShip.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "platform/core/Time.h"

#include <optional>
#include <utility>

namespace gatewake {

namespace {

using AIUnitControllerCooldownTest = PilotedShip;
using AIUnitControllerAvoidanceTest = PilotedShip;

/// The pilot in a sector with a target ahead and a capacitor nearly drained.
class AIUnitControllerCombatTest : public PilotedShip {
protected:
    void SetUp() override {
        PilotedShip::SetUp();
        EngineWQD::LoadedAndReady = true;
        const Ref<Sector> sector = MakeSector("Here", 0);
        ship->unit->SetSector(sector.Get());
        target.emplace();
        target->unit->SetSector(sector.Get());
        capacitor = Install<CapacitorComponent>(GameObject::Create("Capacitor")->AddComponent<CapacitorClass>());
        capacitor->SetChargeNormalized(0.1f);
        pilot->SetCombatTarget(target->unit.Get());
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        PilotedShip::TearDown();
    }

    std::optional<ShieldedShip> target;
    Ref<CapacitorComponent> capacitor;
};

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

TEST_F(AIUnitControllerCooldownTest, ARestrictedWeaponIsHeldBackAfterEachChangeOfTarget) {
    const Ref<TurretComponent> torpedo = AddGun(400);
    ASSERT_TRUE(torpedo);
    torpedo->turretClass->RestrictAIUsage = true;
    torpedo->turretClass->AIMinTimeBeforeFire = 5;
    torpedo->turretClass->AIMaxTimeBeforeFire = 30;
    torpedo->turretClass->AiFireProbabilityPower = 1;
    const Ref<TurretComponent> gun = AddGun(400);
    profile().CombatEfficiency = 0.5f;
    profile().RestrictedWeaponPreference = 0.5f;
    ShieldedShip target;
    pilot->SetCombatTarget(target.unit.Get());
    EXPECT_NEAR(torpedo->AiNextFireTime - Time::Now(), 17.5, 1e-4);
    EXPECT_EQ(gun->AiNextFireTime, 0) << "an ordinary gun is never held back";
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

TEST_F(AIUnitControllerCombatTest, TheLowCapacitorPauseLastsUntilTheChargeIsBackAboveItsResumeLevel) {
    ASSERT_TRUE(capacitor);
    pilot->Tick(0.1f);
    ASSERT_TRUE(pilot->GetLowCapacitorCooldownActive());
    RunSeconds(0.5);
    pilot->Tick(0.5f);
    EXPECT_TRUE(pilot->GetLowCapacitorCooldownActive()) << "the pause ended at the next firing pass";
    // The resume level lies between 0.25 and 0.5.
    capacitor->SetChargeNormalized(0.55f);
    RunSeconds(0.1);
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetLowCapacitorCooldownActive());
}

TEST_F(AIUnitControllerCombatTest, AnOffensivePilotKeepsTheCloakItWantsUntilCloakingIsForbidden) {
    const Ref<CloakComponent> cloak =
        Install<CloakComponent>(GameObject::Create("Cloak")->AddComponent<CloakComponentClass>());
    ASSERT_TRUE(cloak);
    cloak->SetState(CloakState::Cloaked);
    // Take the target again, now with a cloak and a wish to use it in the fight.
    profile().EnterCombatCloakedProbability = 1;
    pilot->SetCombatTarget(nullptr);
    pilot->SetCombatTarget(target->unit.Get());
    pilot->SetCombatMode(AIUnitController::AIControllerCombatMode::Offensive);
    pilot->Tick(0.1f);
    ASSERT_EQ(cloak->GetState(), CloakState::Cloaked) << "an Offensive pilot near its target keeps the cloak it wants";
    pilot->AllowUseCloak = false;
    pilot->Tick(0.1f);
    EXPECT_EQ(cloak->GetState(), CloakState::Decloaking);
}

} // namespace gatewake
