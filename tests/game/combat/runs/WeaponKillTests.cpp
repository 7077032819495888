#include "game/combat/runs/CombatRun.h"

#include "game/combat/projectiles/Missile.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "platform/render/effects/ParticleSystem.h"

#include <vector>

namespace gatewake {
namespace {

/// The player's trigger on each of the game's weapon kinds, against a Raider with nobody aboard.
class WeaponKill : public CombatRun {
protected:
    void startWith(std::string_view sceneName) {
        start(sceneName);
        target = unitNamed("Target");
        ASSERT_TRUE(target);
        watchKill(*target);
    }

    Ref<Unit> target;
};

TEST_F(WeaponKill, ThePulseLaserBurnsThroughTheRaidersShieldAndHullAndItsSparksGoBackToThePool) {
    startWith("CombatRunWorld");
    const Ref<TurretComponent> laser = componentIn(*player, "Turret1");
    ASSERT_TRUE(laser && laser->activeTurret);
    // The sparks that are still playing on the hull at its death, caught before the wreck goes.
    std::vector<Ref<GameObject>> sparksOnHull;
    target->Killed.Subscribe(
        *witness, std::function<void(Unit&, const DestroyedUnitArgs&)>([&](Unit& killed, const DestroyedUnitArgs&) {
            for (const Ref<ParticleSystem>& particles :
                 killed.GetGameObject().GetComponentsInChildren<ParticleSystem>())
                sparksOnHull.push_back(Ref<GameObject>(particles->GetGameObject()));
        }));

    ASSERT_TRUE(fireUntilKilled(*laser, target));
    EXPECT_TRUE(wasKilledBy(target.Get(), player.Get()));
    ASSERT_FALSE(sparksOnHull.empty()) << "the killing hit throws sparks";
    RunSeconds(2);
    for (const Ref<GameObject>& sparks : sparksOnHull)
        EXPECT_TRUE(sparks) << "pooled sparks outlive the hull they played on";
}

TEST_F(WeaponKill, TheAutocannonsShellsFlyOutAndKillTheRaider) {
    startWith("GunRunWorld");
    const Ref<ProjectileTurretComponent> gun = componentIn<ProjectileTurretComponent>(*player, "Turret1");
    ASSERT_TRUE(gun && gun->activeTurret);
    ASSERT_GT(load(*gun, 0), -1);
    ASSERT_TRUE(gun->CurProjectileClass);
    ASSERT_TRUE(fireUntilKilled(*gun, target));
    EXPECT_TRUE(wasKilledBy(target.Get(), player.Get()));
}

TEST_F(WeaponKill, AHomingMissileFollowsTheRaiderAndItsBlastKillsIt) {
    startWith("MissileRunWorld");
    const Ref<ProjectileTurretComponent> rack = componentIn<ProjectileTurretComponent>(*player, "Turret3");
    ASSERT_TRUE(rack && rack->activeTurret);
    ASSERT_GT(load(*rack, 8), 0);
    // The target moves off the line of the launch, so only a missile that homes can reach it.
    target->GetTransform().SetPosition(player->GetTransform().TransformPoint({200, 0, 600}));
    int fired = 0;
    rack->activeTurret->Fired.Subscribe(*witness, std::function<void(ActiveTurret&)>([&](ActiveTurret&) { ++fired; }));
    ASSERT_TRUE(fireUntilKilled(*rack, target));
    EXPECT_GE(fired, 1);
    EXPECT_TRUE(wasKilledBy(target.Get(), player.Get()));
}

TEST_F(WeaponKill, AMineLaidInPassingBlowsUpBesideTheRaiderAfterTheLayerHasFlownClear) {
    startWith("MineRunWorld");
    const Ref<ProjectileTurretComponent> layer = componentIn<ProjectileTurretComponent>(*player, "Mine1");
    ASSERT_TRUE(layer && layer->activeTurret);
    ASSERT_GT(load(*layer, 6), 0);
    const Ref<ActiveProjectileTurret> active = layer->activeTurret.As<ActiveProjectileTurret>();
    ASSERT_TRUE(active);
    int laid = 0;
    // Nothing to aim at: the shot ends as the mine leaves, and the mine starts along the layer's heading.
    active->Fired.Subscribe(*witness, std::function<void(ActiveTurret&)>([&](ActiveTurret& turret) {
        ++laid;
        EXPECT_FALSE(turret.IsFiring());
        const Ref<Projectile> mine = active->GetLastFiredProjectile();
        ASSERT_TRUE(mine);
        EXPECT_GT(Dot(mine->GetTransform().GetForward(), turret.GetTransform().GetForward()), 0.999);
    }));
    // Full ahead along +z past the Raider, which sits beside the path; mines go down while it is close.
    player->GetComponents()->SetEngineThrottle(1);
    const bool killed = RunUntil(
        [&] {
            if (gone(target))
                return true;
            const double distance =
                Distance(player->GetTransform().GetPosition(), target->GetTransform().GetPosition());
            if (distance < 100 && layer->IsReadyToFire(nullptr, false))
                layer->Fire(nullptr);
            return false;
        },
        RunTimeout);
    ASSERT_TRUE(killed);
    EXPECT_TRUE(wasKilledBy(target.Get(), player.Get()));
    EXPECT_GE(laid, 1);
    EXPECT_FALSE(gone(player)) << "the layer was out of the blast";
}

} // namespace
} // namespace gatewake
