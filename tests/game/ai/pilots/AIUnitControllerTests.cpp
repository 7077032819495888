/*
 * Ticks a pilot through the decisions of a fight and checks the traces they leave: cooldown times,
 * the object being avoided, the state of the cloak, what a launcher holds and the charge left in a
 * gun. The clock moves only through `RunSeconds`, so a test steps just short of a limit, ticks,
 * then steps past it and ticks again. These pilots have no group, and their periodic target search
 * therefore drops the target; tests that fire over several passes let that search run first and
 * set the target again afterwards. Changing the target or handing over the ship's components also
 * refreshes what the pilot knows, so the order of these calls matters.
 */
#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/pilots/AIUnitControllerCombatSettings.h"
#include "game/ai/pilots/AIUnitControllerCountermeasureSettings.h"
#include "game/ai/pilots/AIUnitControllerSettings.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <optional>
#include <string>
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
        // A static flag that would leak into later tests, which is why `TearDown` sets it back.
        EngineWQD::LoadedAndReady = true;
        const Ref<Sector> sector = MakeSector("Here", 0);
        ship->unit->SetSector(sector.Get());
        target.emplace();
        target->unit->SetSector(sector.Get());
        capacitor = Install<CapacitorComponent>(GameObject::Create("Capacitor")->AddComponent<CapacitorClass>());
        // Low enough for the first tick with a target to begin the low-capacitor pause; tests that
        // want the guns to fire must raise the charge first.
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
    // The wait falls from 0.5 by 0.4 times the efficiency, so 0.5 gives 0.5 - 0.2 = 0.3.
    // Efficiency counts up to 1 only: at 2 the wait stays 0.1 instead of turning negative.
    const std::pair<float, double> cases[] = {{0, 0.5}, {0.5f, 0.3}, {1, 0.1}, {2, 0.1}};
    for (const auto& [efficiency, wait] : cases) {
        profile().CombatEfficiency = efficiency;
        pilot->UpdateNextComponentUseCooldownTimeForWeaponsFire();
        EXPECT_NEAR(pilot->GetComponentUseCooldownTime() - Time::Now(), wait, 1e-5) << efficiency;
    }
    EXPECT_FALSE(pilot->HasComponentUseCooldownTimeExpired());
    // The last case left a wait of 0.1 seconds, which 0.15 outlasts.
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
    // Skill and preference are both 0.5 and the power is 1, which lands halfway between the two
    // limits: 5 + 0.5 * 25 = 17.5.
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
    // Past the plain cooldown of 2 seconds but far short of the 30 for a player's own ship, so the
    // result tells which of the two was used.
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

TEST_F(AIUnitControllerCombatTest, TheLowCapacitorPauseLastsUntilTheChargeIsBackAboveItsResumeLevelOrEightSeconds) {
    ASSERT_TRUE(capacitor);
    pilot->Tick(0.1f);
    ASSERT_TRUE(pilot->GetLowCapacitorCooldownActive());
    RunSeconds(0.5);
    // The charge is still 0.1, so neither the charge nor the half second gone by gives a reason to
    // end the pause.
    pilot->Tick(0.5f);
    EXPECT_TRUE(pilot->GetLowCapacitorCooldownActive()) << "the pause ended at the next firing pass";
    // The resume level lies between 0.25 and 0.5.
    capacitor->SetChargeNormalized(0.55f);
    // At 0.55 the charge is above the whole span of resume levels, so the outcome does not depend
    // on which level this pilot has.
    RunSeconds(0.1);
    pilot->Tick(0.1f);
    EXPECT_FALSE(pilot->GetLowCapacitorCooldownActive());

    // A charge that stays below every resume level still ends the pause once its time has run out. Without a group
    // the pilot's target search drops the target, so each pass takes it again.
    const auto firingPass = [&] {
        pilot->SetCombatTarget(target->unit.Get());
        pilot->Tick(0.1f);
    };
    capacitor->SetChargeNormalized(0.1f);
    firingPass();
    ASSERT_TRUE(pilot->GetLowCapacitorCooldownActive());
    // Below 0.25, the lowest resume level, so from here on only the time limit can end the pause.
    capacitor->SetChargeNormalized(0.2f);
    RunSeconds(7.8);
    firingPass();
    EXPECT_TRUE(pilot->GetLowCapacitorCooldownActive());
    // Brings the pause from 7.8 to 8.1 seconds, just over its limit of eight.
    RunSeconds(0.3);
    firingPass();
    EXPECT_FALSE(pilot->GetLowCapacitorCooldownActive());
}

TEST_F(AIUnitControllerCombatTest, AnOffensivePilotKeepsTheCloakItWantsUntilCloakingIsForbidden) {
    const Ref<CloakComponent> cloak =
        Install<CloakComponent>(GameObject::Create("Cloak")->AddComponent<CloakComponentClass>());
    ASSERT_TRUE(cloak);
    cloak->SetState(CloakState::Cloaked);
    // Take the target again, now with a cloak and a wish to use it in the fight.
    profile().EnterCombatCloakedProbability = 1;
    // The wish to fight cloaked is settled when a target is taken. `SetUp` has already set this
    // one, so it must be cleared first for the next call to count as a change.
    pilot->SetCombatTarget(nullptr);
    pilot->SetCombatTarget(target->unit.Get());
    pilot->SetCombatMode(AIUnitController::AIControllerCombatMode::Offensive);
    pilot->Tick(0.1f);
    ASSERT_EQ(cloak->GetState(), CloakState::Cloaked) << "an Offensive pilot near its target keeps the cloak it wants";
    // The wish for the cloak remains; withdrawing the permission must be enough to begin
    // decloaking at the next tick.
    pilot->AllowUseCloak = false;
    pilot->Tick(0.1f);
    EXPECT_EQ(cloak->GetState(), CloakState::Decloaking);
}

TEST_F(AIUnitControllerCombatTest, AShipAsksForRoomIsAvoidedForHalfATurnOfTheAvoidingShip) {
    // Half a turn at 90 degrees a second takes 180 / 90 = 2 seconds. At 12 it would take 15, which
    // is cut to 10.
    const std::pair<const char*, double> cases[] = {{"turnRate: 90", 2}, {"turnRate: 12", 10}};
    for (const auto& [turn, seconds] : cases) {
        // A new class is loaded for each case, because the turn rate is what sets the length of
        // the avoidance.
        const Ref<UnitClass> unitClass =
            LoadYaml(std::string("UnitClass: {className: Heron, maxHealth: 100, IsPilottable: true, ") + turn + "}")
                ->GetComponent<UnitClass>();
        unitClass->DisplayData = unitClass->GetGameObject().AddComponent<UnitClassDisplayData>();
        ship->unit->SetUnitClass(unitClass.Get());
        ship->unit->SetIsInActiveScene(true);
        ship->unit->SetActiveInEngine(true);
        // The target sits 500 ahead; it asks for room with an outer radius larger than that.
        pilot->RequestAvoidUnit(*target->unit, 50, 1000);
        ASSERT_EQ(pilot->GetAvoidTarget(), &target->unit->GetGameObject()) << turn;
        // The first check falls 0.2 seconds before the expected end and the second 0.2 after it,
        // so for the faster ship they come at 1.8 and 2.2 seconds.
        RunSeconds(seconds - 0.2);
        pilot->Tick(0.1f);
        EXPECT_TRUE(pilot->GetAvoidTarget()) << turn;
        RunSeconds(0.4);
        pilot->Tick(0.1f);
        EXPECT_FALSE(pilot->GetAvoidTarget()) << turn;
    }
}

TEST_F(AIUnitControllerCombatTest, ANormalAvoidanceEndsOnceItsObjectIsBehindButAMineIsAvoidedStill) {
    ship->unit->SetIsInActiveScene(true);
    ship->unit->SetActiveInEngine(true);
    pilot->SetCombatMode(AIUnitController::AIControllerCombatMode::Offensive);
    const Ref<GameObject> behind = GameObject::Create("Behind");
    // The ship is at z = -500 with its nose along +z, so this object is 100 behind it: close by,
    // but no longer in its way.
    behind->GetTransform().SetPosition({0, 0, -600});
    const std::pair<AIUnitController::AIAvoidType, bool> cases[] = {
        {AIUnitController::AIAvoidType::Normal, false},
        {AIUnitController::AIAvoidType::Quick, true},
    };
    for (const auto& [type, kept] : cases) {
        pilot->StartAvoidTarget(*behind, 500, 20, type);
        pilot->Tick(0.1f);
        EXPECT_EQ(static_cast<bool>(pilot->GetAvoidTarget()), kept) << static_cast<int>(type);
        // The avoidance of the second type is still running here, so it is ended by hand.
        pilot->SetAvoidTarget(nullptr);
    }
}

TEST_F(AIUnitControllerCombatTest, AnEmptyLauncherIsLoadedOnItsTurnAndACheatingPilotGetsRoundsForIt) {
    const Ref<CargoClass> rounds = GameObject::Create("Rounds")->AddComponent<CargoClass>();
    const Ref<ProjectileClass> shell = GameObject::Create("Shell")->AddComponent<ProjectileClass>();
    // This links the shell to the cargo it uses up, so the pilot has to find these rounds in the
    // hold before it can load the shell.
    shell->AmmoClass = rounds;
    const Ref<ProjectileTurretClass> launcherClass =
        GameObject::Create("Launcher")->AddComponent<ProjectileTurretClass>();
    launcherClass->CompatibleProjectiles = {shell};
    const Ref<ProjectileTurretComponent> launcher = Install<ProjectileTurretComponent>(launcherClass);
    ASSERT_TRUE(launcher);
    const UnitComponentHolder& holder = *ship->unit->GetComponents();

    // Cheating is still off during this pass, which shows that the empty launcher alone does not
    // bring rounds into the hold.
    pilot->Tick(0.1f);
    EXPECT_FALSE(launcher->CurProjectileClass) << "no rounds in the hold, so nothing to load";

    profile().AICheatAmmo = true;
    pilot->Tick(0.1f);
    EXPECT_EQ(launcher->CurProjectileClass, shell);
    // The rounds are put into the ship's own hold, where three of them are found after the pass
    // that loaded the launcher.
    EXPECT_EQ(holder.GetCargoCountOf(*rounds), 3);
}

TEST_F(AIUnitControllerCombatTest, ADecoyGoesOutOnlyAgainstAMissileOldAndNearEnoughForThePilotsSkill) {
    const Ref<AIUnitControllerSettings> pilots = controller->GetGameObject().AddComponent<AIUnitControllerSettings>();
    pilots->CombatSettings = controller->GetGameObject().AddComponent<AIUnitControllerCombatSettings>();
    const Ref<AIUnitControllerCountermeasureSettings> decoys =
        controller->GetGameObject().AddComponent<AIUnitControllerCountermeasureSettings>();
    pilots->CombatSettings->CountermeasureSettings = decoys;
    settings().AiUnitControllerSettings = pilots;
    // With a minimum probability of 1 the launch does not hang on chance, so age and distance
    // alone decide the cases.
    decoys->MinDeploymentProbability = 1;
    const Ref<ProjectileClass> decoy = GameObject::Create("Decoy")->AddComponent<ProjectileClass>();
    const Ref<ProjectileTurretClass> launcherClass =
        GameObject::Create("Decoy launcher")->AddComponent<ProjectileTurretClass>();
    launcherClass->ProjectileTurretType = TurretType::Countermeasure;
    launcherClass->RequiresTarget = false;
    // Keeps the launcher out of the ordinary firing pass for guns, so a launch can only be an
    // answer to the missile.
    launcherClass->AIConventionalWeapon = false;
    launcherClass->CompatibleProjectiles = {decoy};
    const Ref<ProjectileTurretComponent> launcher = Install<ProjectileTurretComponent>(launcherClass);
    ASSERT_TRUE(launcher);
    launcher->CurProjectileClass = decoy;
    // The launcher was installed after the pilot had taken over the ship, so the components are
    // handed over again to make it known.
    pilot->SetPilottedUnitComponents(nullptr);
    pilot->SetPilottedUnitComponents(ship->unit->GetComponents().Get());
    // A skilled pilot reacts sooner but waits for the missile to come nearer: at efficiency 0.8 the missile must have
    // flown 0.5 s and be nearer than 156.
    profile().CombatEfficiency = 0.8f;
    // The first missile meets both conditions. The second is near enough but has flown for only
    // 0.45 seconds, and the third is old enough but 160 away, beyond 156.
    const struct {
        double age;
        double distance;
        bool launched;
    } cases[] = {{0.6, 150, true}, {0.45, 150, false}, {0.6, 160, false}};
    for (const auto& [age, distance, launched] : cases) {
        // Past the longest wait before the next check; without a group the target search that falls due drops the
        // target, so it runs first and the target is taken again after it.
        RunSeconds(6.1);
        pilot->Tick(0.1f);
        const Ref<GameObject> shot = GameObject::Create("Missile");
        shot->GetTransform().SetPosition(ship->object->GetTransform().GetPosition() + Vec3(0, 0, distance));
        const Ref<Projectile> projectile = shot->AddComponent<Projectile>();
        const Ref<Missile> missile = shot->AddComponent<Missile>();
        // The missile is given its age by dating its launch back: an age of 0.6 means fired 0.6
        // seconds before the present scenario time.
        projectile->SetFireTime(engine->ScenarioElapsedTime - age);
        engine->missileLockController->AddMissileLock(*missile, *ship->unit);
        // The charge, the cooldown and the target are all put back before the pass, so that a
        // launch in one case cannot hold back the next.
        launcher->SetChargedEnergy(launcherClass->EnergyCost);
        pilot->SetComponentUseCooldownTime(0);
        pilot->SetCombatTarget(target->unit.Get());
        pilot->Tick(0.1f);
        // The cooldown was set to 0 above, so a time in the future means that the pilot has just
        // used a component.
        EXPECT_EQ(pilot->GetComponentUseCooldownTime() > Time::Now(), launched) << age << " s, " << distance << " away";
        // The lock is taken off while the missile still exists; the controller would otherwise
        // keep a lock on a destroyed object into the next case.
        engine->missileLockController->RemoveMissileLock(*missile, *ship->unit);
        DestroyImmediate(shot);
    }
}

TEST_F(AIUnitControllerCombatTest, OneGunFiresPerPassTheFirstThatIsFreeToFire) {
    // Without a group the first target search drops the target; it is taken again after it.
    RunSeconds(0.1);
    pilot->Tick(0.1f);
    // Leaves the pilot without a target while the guns are fitted, so that taking the target below
    // counts as a change.
    pilot->SetCombatTarget(nullptr);
    capacitor->SetChargeNormalized(1);
    // The tick above ran with the capacitor at 0.1 and may have begun the pause. Refilling the
    // capacitor does not clear that flag by itself, and the pause would hold the guns back.
    pilot->SetLowCapacitorCooldownActive(false);
    // The three guns that must hold their fire are added before the two ordinary ones, so the
    // pilot has to pass over each of them to reach `first`.
    const Ref<TurretComponent> pointDefence = AddGun(600);
    pointDefence->turretClass->AIUseAsPointDefense = true;
    const Ref<TurretComponent> heldBack = AddGun(600);
    heldBack->turretClass->RestrictAIUsage = true;
    const Ref<TurretComponent> mineLayer = AddGun(600);
    mineLayer->turretClass->AIConventionalWeapon = false;
    const Ref<TurretComponent> first = AddGun(600);
    const Ref<TurretComponent> second = AddGun(600);
    // A new target holds the restricted weapon back for a while.
    pilot->SetCombatTarget(target->unit.Get());
    const Ref<GameObject> shot = GameObject::Create("Missile");
    shot->AddComponent<Projectile>();
    // Without a missile locked on the ship there would be nothing to keep the point-defence gun
    // back for.
    engine->missileLockController->AddMissileLock(*shot->AddComponent<Missile>(), *ship->unit);
    // Firing uses up a gun's charge, so a gun with charge left has not fired.
    const auto charged = [](const Ref<TurretComponent>& turret) { return turret->GetChargedEnergy() > 0; };

    pilot->Tick(0.1f);
    EXPECT_TRUE(charged(pointDefence)) << "kept for the missile locked on the ship";
    EXPECT_TRUE(charged(heldBack));
    EXPECT_TRUE(charged(mineLayer));
    EXPECT_FALSE(charged(first));
    EXPECT_TRUE(charged(second)) << "one use per wait";
    // No time passes between the two ticks, so the wait begun by the first shot is still running.
    pilot->Tick(0.1f);
    EXPECT_TRUE(charged(second)) << "the wait after a shot is not over";
}

TEST_F(AIUnitControllerCombatTest, AMineIsDroppedWhereThePursuerWillBeAndThePilotWillNot) {
    settings().AIActivePilotMineCheckFriendlies = false;
    ship->unit->SetIsInActiveScene(true);
    ship->unit->SetActiveInEngine(true);
    // Both ships need a body, since the speeds of each case are set on it and the pilot judges
    // from them where the ships will be.
    ship->unit->CreateRigidbodyIfNull();
    const Ref<ActiveUnit> form = AddShipForm(*ship->object);
    form->SetUnit(ship->unit.Get());
    ship->unit->SetActiveUnit(form.Get());
    target->unit->CreateRigidbodyIfNull();
    // A mine rests 300 behind its launcher after 6 s and blasts 50 around it.
    const Ref<ProjectileClass> mine = GameObject::Create("Mine")->AddComponent<ProjectileClass>();
    mine->MaxMoveRange = 300;
    mine->MoveSpeed = 50;
    mine->explosionClass = GameObject::Create("Blast")->AddComponent<ExplosionClass>();
    mine->explosionClass->MaxDistance = 50;
    const Ref<ProjectileTurretClass> launcherClass =
        GameObject::Create("Mine launcher")->AddComponent<ProjectileTurretClass>();
    launcherClass->ProjectileTurretType = TurretType::Mine;
    launcherClass->RequiresTarget = false;
    launcherClass->AIConventionalWeapon = false;
    launcherClass->CompatibleProjectiles = {mine};
    const Ref<ProjectileTurretComponent> launcher = Install<ProjectileTurretComponent>(launcherClass);
    ASSERT_TRUE(launcher);
    launcher->CurProjectileClass = mine;
    const Ref<GameObject> tube = GameObject::Create("Tube", ship->object);
    // Turned half round, the tube points along -z, so the mine leaves behind a ship that flies
    // along +z.
    tube->GetTransform().SetRotation(Quat::AngleAxis(180, Vec3::Up));
    const Ref<ActiveTurret> tubeTurret = tube->AddComponent<ActiveTurret>();
    // Turret and component refer to each other, and both links are set by hand because the two
    // objects are made separately here.
    tubeTurret->turretComponent = launcher;
    launcher->activeTurret = tubeTurret;
    pilot->SetPilottedUnitComponents(nullptr);
    pilot->SetPilottedUnitComponents(ship->unit->GetComponents().Get());

    // The ship at -500 flies ahead along +z; its pursuer is 200 behind it, 100 short of the rest point at -800.
    const struct {
        double shipSpeed;
        double pursuerSpeed;
        bool dropped;
    } cases[] = {{20, 0, true}, {20, 20, false}, {-50, 0, false}};
    // After the mine's 6 seconds, a ship at speed 20 has gone from -500 to -380, well clear of
    // -800. A pursuer at rest is still at -700, but one at speed 20 has reached -580 and left the
    // mine behind. At speed -50 the ship itself arrives at -800, right on the mine, so nothing may
    // be dropped.
    for (const auto& [shipSpeed, pursuerSpeed, dropped] : cases) {
        // Without a group the target search that falls due drops the target, so it runs first; then the next look
        // for a mine solution falls due.
        RunSeconds(0.6);
        pilot->Tick(0.1f);
        RunSeconds(0.3);
        // Both ships are put back in every case, so that the rest point stays at -800 and the
        // speeds are all that differs.
        ship->object->GetTransform().SetPosition({0, 0, -500});
        target->object->GetTransform().SetPosition({0, 0, -700});
        ship->unit->GetRBody()->SetVelocity({0, 0, shipSpeed});
        target->unit->GetRBody()->SetVelocity({0, 0, pursuerSpeed});
        // Taken afresh, so that the pilot holds the pursuer's body.
        pilot->SetCombatTarget(nullptr);
        pilot->SetCombatTarget(target->unit.Get());
        pilot->SetComponentUseCooldownTime(0);
        // Ends any launch from the case before; the check below reads the firing state and would
        // otherwise mistake the old launch for a new one.
        tubeTurret->CancelFiring();
        launcher->SetChargedEnergy(launcherClass->EnergyCost);
        pilot->Tick(0.1f);
        EXPECT_EQ(tubeTurret->GetFireState() != TurretFireState::NotFiring, dropped)
            << shipSpeed << " and " << pursuerSpeed;
    }
}

} // namespace gatewake
