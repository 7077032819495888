/*
 * Fires bursts from a projectile gun and judges them by the time stamp of each round. The fixture
 * loads a class with three rounds 0.2 seconds apart, arms the component's turret and subscribes to
 * its Fired event, which appends the current time to a shared list. The tests then run the clock
 * and compare the list's length and gaps with the ammunition in the cargo bay and with the class
 * loaded at that moment.
 */
#include "support/TestSupport.h"

#include "game/combat/turrets/TurretRange.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"

namespace gatewake {

// A gun whose loaded class has no shot template: each round is skipped with a warning, but the burst runs on.
class ProjectileBurst : public TurretRange {
protected:
    void SetUp() override {
        TurretRange::SetUp();
        settings().TurretInaccuracyEnabled = false;
        gunClass = MakeComponentClass<ProjectileTurretClass>("Gun");
        component = ship.Install<ProjectileTurretComponent>(*gunClass);
        shells = GameObject::Create("Shells")->AddComponent<ProjectileClass>();
        shells->BurstRounds = 3;
        shells->BurstTimeBetweenRounds = 0.2f;
        component->CurProjectileClass = shells;
        turret = MakeActive<ActiveProjectileTurret>(*component);
        ASSERT_TRUE(turret);
        turret->Fired.Subscribe(*ship.unit, [this](ActiveTurret&) { roundTimes.push_back(Time::Now()); });
    }

    void TearDown() override {
        // TearDown also runs after the ASSERT in SetUp has failed, and the turret is null then.
        if (turret)
            turret->Fired.UnsubscribeAll(*ship.unit);
        TurretRange::TearDown();
    }

    Ref<ProjectileTurretClass> gunClass;
    Ref<ProjectileTurretComponent> component;
    Ref<ProjectileClass> shells;
    Ref<ActiveProjectileTurret> turret;
    std::vector<double> roundTimes;
};

TEST_F(ProjectileBurst, ThreeRoundsFireAFifthOfASecondApartAndTheShotEnds) {
    EXPECT_EQ(turret->GetProjectileTurretClass(), gunClass);
    EXPECT_EQ(turret->GetFireBurstRounds(), 3);
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(1);

    ASSERT_EQ(roundTimes.size(), 3u);
    EXPECT_NEAR(roundTimes[1] - roundTimes[0], 0.2, 0.05);
    EXPECT_NEAR(roundTimes[2] - roundTimes[1], 0.2, 0.05);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
}

TEST_F(ProjectileBurst, AmmunitionForTwoRoundsEndsAThreeRoundBurstAfterTheSecond) {
    const Ref<CargoClass> ammo = GameObject::Create("Slugs")->AddComponent<CargoClass>();
    shells->AmmoClass = ammo;
    // Each round uses one unit: two units feed two of the three rounds, and the third finds none
    // and ends the burst.
    ASSERT_TRUE(ship.unit->GetCargoBayComponent()->AddToCargo(*ammo, 2, true));
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(1);

    EXPECT_EQ(roundTimes.size(), 2u);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(ship.unit->GetCargoBayComponent()->GetCountOf(*ammo), 0);
}

TEST_F(ProjectileBurst, ALoadChangedDuringABurstSetsTheFollowingPauseAndNoClassEndsIt) {
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunFrames(2);
    ASSERT_EQ(roundTimes.size(), 1u);
    const Ref<ProjectileClass> slow = GameObject::Create("Slow")->AddComponent<ProjectileClass>();
    slow->BurstTimeBetweenRounds = 0.5f;
    turret->SetCurProjectileClass(slow.Get());
    EXPECT_EQ(component->CurProjectileClass, slow);
    // The old pause of 0.2 seconds would have let a second round go by now. The wait follows the
    // class loaded during it, so the round comes after 0.5 seconds, between the checks at about
    // 0.4 and 0.6.
    RunSeconds(0.4);
    EXPECT_EQ(roundTimes.size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(roundTimes.size(), 2u);

    // Without a class there is nothing left to fire: the burst stops, and the burst length falls
    // back to a single round.
    turret->SetCurProjectileClass(nullptr);
    RunFrames(2);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(turret->GetFireBurstRounds(), 1);
}

} // namespace gatewake
