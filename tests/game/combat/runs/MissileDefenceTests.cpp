/*
 * Flies a missile from one ship at another and checks two ways of stopping it: a decoy that draws
 * it off and a gun that shoots it down. Both tests load a scene, find the launchers by component
 * name and go through launch, which yields a missile already in flight or null. From there they
 * step time with RunUntil and compare the target's hull with a reading taken earlier.
 */
#include "game/combat/runs/CombatRun.h"

#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"

namespace gatewake {
namespace {

/// A missile from a Merlin's rack, and what its target does about it.
class MissileDefence : public CombatRun {
protected:
    /// Fires the ship's rack at the target once it is ready, and returns the missile in flight.
    Ref<Missile> launch(Unit& from, Unit& at) {
        const Ref<ProjectileTurretComponent> rack = componentIn<ProjectileTurretComponent>(from, "Turret3");
        if (!rack || !rack->activeTurret || load(*rack, 8) < 1)
            return nullptr;
        const Ref<ActiveProjectileTurret> active = rack->activeTurret.As<ActiveProjectileTurret>();
        // Polls for up to 10 seconds, pulling the trigger whenever the rack is ready, and stops
        // once the turret reports a projectile. That report is the last one fired, so the rack
        // must not have fired before, or an older missile could be returned.
        const bool fired = RunUntil(
            [&] {
                if (rack->IsReadyToFire(&at, false))
                    rack->Fire(&at);
                return active && active->GetLastFiredProjectile();
            },
            10);
        if (!fired)
            return nullptr;
        return active->GetLastFiredProjectile()->GetGameObject().GetComponent<Missile>();
    }

    static double distance(const Component& a, const Component& b) {
        return Distance(a.GetTransform().GetPosition(), b.GetTransform().GetPosition());
    }
};

TEST_F(MissileDefence, ADecoyLaunchedAtAnIncomingMissileLuresItAwayFromTheShip) {
    start("DecoyRunWorld");
    const Ref<Unit> raider = unitNamed("Target");
    ASSERT_TRUE(raider);
    const Ref<ProjectileTurretComponent> decoys = componentIn<ProjectileTurretComponent>(*player, "Countermeasure1");
    ASSERT_TRUE(decoys && decoys->activeTurret);
    ASSERT_GT(load(*decoys, 6), 0);

    const Ref<Missile> missile = launch(*raider, *player);
    ASSERT_TRUE(missile);
    ASSERT_EQ(missile->GetTarget(), player);
    // Decoys go out while the missile is 125 to 280 away, as a pilot would launch them.
    const bool lured = RunUntil(
        [&] {
            // An inactive missile has ended its flight, so its position and target no longer
            // count; a missile that strikes early makes the wait time out.
            if (!missile->GetGameObject().IsActiveSelf())
                return false;
            const double gap = distance(*missile, *player);
            if (gap < 280 && gap > 125 && decoys->IsReadyToFire(nullptr, false))
                decoys->Fire(nullptr);
            const Ref<Unit> target = missile->GetTarget();
            // Losing the target is not enough: the new one has to carry a Countermeasure.
            return target && target != player && target->GetGameObject().GetComponent<Countermeasure>();
        },
        20);
    ASSERT_TRUE(lured) << "the missile still flies at the ship";
    EXPECT_TRUE(missile->IsDisrupted());
    // It spends itself on the decoy, well clear of the ship.
    const float hull = player->GetDestructable()->GetCurrentHealth();
    ASSERT_TRUE(RunUntil([&] { return !missile->GetGameObject().IsActiveSelf(); }, 20));
    EXPECT_EQ(player->GetDestructable()->GetCurrentHealth(), hull);
}

TEST_F(MissileDefence, AFlakGunOnAPilotedRaiderShootsDownTheMissileLockedOnIt) {
    start("PointDefenceRunWorld");
    const Ref<Unit> raider = unitNamed("Target");
    ASSERT_TRUE(raider);
    const Ref<ProjectileTurretComponent> flak = componentIn<ProjectileTurretComponent>(*raider, "Turret2");
    ASSERT_TRUE(flak && flak->projectileTurretClass && flak->projectileTurretClass->AIUseAsPointDefense);
    // The pilot must be aboard before the launch, because the test never fires the flak gun
    // itself.
    ASSERT_TRUE(crew(*raider));
    const float hull = raider->GetDestructable()->GetCurrentHealth();

    const Ref<Missile> missile = launch(*player, *raider);
    ASSERT_TRUE(missile);
    // The missile has a unit of its own, so its loss is watched and credited like a ship's.
    const Ref<Unit> missileUnit = missile->GetProjectile()->GetUnit();
    ASSERT_TRUE(missileUnit);
    watchKill(*missileUnit);
    ASSERT_TRUE(RunUntil([&] { return !kills.empty(); }, 20)) << "the missile was never brought down";
    EXPECT_TRUE(wasKilledBy(missileUnit.Get(), raider.Get())) << "something else ended the missile";
    EXPECT_GT(Distance(kills.front().where, raider->GetTransform().GetPosition()), 50)
        << "brought down short of the hull";
    EXPECT_EQ(raider->GetDestructable()->GetCurrentHealth(), hull);
}

} // namespace
} // namespace gatewake
