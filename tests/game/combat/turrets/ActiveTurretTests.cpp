/*
 * Follows a turret from idle through warm-up and firing back to idle, and checks what may
 * interrupt it on the way. Fire only starts the warm-up; the round itself leaves when a later
 * frame moves the turret on, so the tests alternate calls with RunFrames or RunSeconds. The
 * observer collects the old state of each change and the number of rounds, which together show the
 * path taken. Target keeping, auto fire, energy drain and inaccuracy are tested on the same laser.
 */
#include "support/TestSupport.h"

#include "game/combat/turrets/TurretRange.h"

#include "game/combat/turrets/ActiveLaserTurret.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace gatewake {

namespace {

/// The angle of a rotation, in degrees.
double angleOf(const Quat& rotation) {
    // The w of a unit quaternion is the cosine of half the angle, hence the factor 2: w = 0.5
    // gives 60 degrees, doubled to 120. The absolute value is taken because a quaternion and its
    // negative are the same rotation, and the cap at 1 because a w rounded slightly above it would
    // make acos return NaN.
    return 2 * std::acos(std::min(1.0, std::abs(rotation.w))) * 180 / std::numbers::pi;
}

} // namespace

// The fire cycle shared by every kind, shown on a laser turret.
class ActiveTurretCycle : public TurretRange {
protected:
    void SetUp() override {
        TurretRange::SetUp();
        settings().TurretInaccuracyEnabled = false;
        laserClass = MakeComponentClass<LaserTurretClass>("Laser");
        component = ship.Install<LaserTurretComponent>(*laserClass);
        turret = MakeActive<ActiveLaserTurret>(*component);
        ASSERT_TRUE(turret);
        observer.Watch(*turret, *ship.unit);
    }

    void TearDown() override {
        // The turret ends after the fixture: its last change of state must not reach the observer.
        if (turret) {
            // The subscribed lambdas point into the observer, a member of this fixture, so they
            // must be gone before it is destroyed.
            turret->FireStateChanged.UnsubscribeAll(*ship.unit);
            turret->Fired.UnsubscribeAll(*ship.unit);
        }
        TurretRange::TearDown();
    }

    Ref<LaserTurretClass> laserClass;
    Ref<LaserTurretComponent> component;
    Ref<ActiveLaserTurret> turret;
    Observer observer;
};

TEST_F(ActiveTurretCycle, TheComponentMakesAnIdleTurretThatJoinsTheUnitsList) {
    EXPECT_EQ(turret->turretComponent, component);
    EXPECT_EQ(turret->GetUnit(), ship.unit);
    EXPECT_EQ(turret->GetUnitComponents(), ship.holder);
    ASSERT_EQ(activeComponents->GetActiveTurrets().size(), 1u);
    EXPECT_EQ(activeComponents->GetActiveTurrets()[0], turret);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_FALSE(turret->GetAutoFire());
    EXPECT_FALSE(turret->GetCurrentTarget());
    EXPECT_EQ(turret->ToString(), "[ActiveTurret Laser]");
    EXPECT_FLOAT_EQ(turret->GetMaxTargettingRange(), 90);

    activeComponents->SetTurretsTarget(target.Get());
    activeComponents->SetTurretsAutoFire(true);
    EXPECT_EQ(turret->GetCurrentTarget(), target);
    EXPECT_TRUE(turret->GetAutoFire());
    // Once the class no longer counts as conventional, the call below passes the turret by and its
    // auto fire stays on.
    laserClass->AIConventionalWeapon = false;
    activeComponents->SetConventionalTurretsAutoFire(false);
    EXPECT_TRUE(turret->GetAutoFire());

    Destroy(Ref<GameObject>(turret->GetGameObject()));
    // The list is read only after a frame has run, which gives the destruction time to take
    // effect.
    RunFrames(1);
    EXPECT_TRUE(activeComponents->GetActiveTurrets().empty());
}

TEST_F(ActiveTurretCycle, AShotWithoutWarmUpStartsInTheNextFrameAndAFiringTurretRefusesAnother) {
    EXPECT_TRUE(turret->IsReadyToFire(target.Get(), true));
    EXPECT_FALSE(turret->IsReadyToFire(nullptr, true));
    ASSERT_TRUE(turret->Fire(target.Get()));
    // Even with no warm-up time the turret passes through Prewarm, and it refuses a second shot
    // from this moment, before any round has left.
    EXPECT_EQ(turret->GetFireState(), TurretFireState::Prewarm);
    EXPECT_FLOAT_EQ(turret->GetLastFireEnergy(), 100);
    EXPECT_FALSE(turret->Fire(target.Get()));
    EXPECT_FALSE(turret->IsReadyToFire(target.Get(), true));
    EXPECT_EQ(observer.rounds, 0);

    RunFrames(1);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::Firing);
    EXPECT_EQ(observer.rounds, 1);
    EXPECT_EQ(turret->GetLastFireTime(), Time::Now());
    EXPECT_TRUE(component->IsFiring());

    turret->CancelFiring();
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::NotActive);
    // Three changes give three entries, each the state that was left: NotFiring for Prewarm,
    // Prewarm for Firing, and Firing for the cancelled end.
    const std::vector<TurretFireState> old{TurretFireState::NotFiring, TurretFireState::Prewarm,
                                           TurretFireState::Firing};
    EXPECT_EQ(observer.oldStates, old);
}

TEST_F(ActiveTurretCycle, ATargetThatLeavesTheSectorDuringWarmUpEndsTheShotWithoutARound) {
    laserClass->FirePrewarmTime = 1;
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(0.5);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::Prewarm);
    target->SetSector(otherSector.Get());
    // Together with the first half second this passes the one second of warm-up. The turret then
    // enters Firing, finds its target in another sector and stops before a round is counted.
    RunSeconds(0.6);

    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(observer.rounds, 0);
    // Firing comes before Prewarm because the changes are nested: the shot is ended while the
    // change to Firing is still being carried out, so the inner change is reported first and the
    // outer one after it.
    const std::vector<TurretFireState> old{TurretFireState::NotFiring, TurretFireState::Firing,
                                           TurretFireState::Prewarm};
    EXPECT_EQ(observer.oldStates, old);
}

TEST_F(ActiveTurretCycle, AClassThatNeedsNoTargetFiresWithoutOneAndTheShotEndsAtOnce) {
    laserClass->RequiresTarget = false;
    EXPECT_TRUE(turret->IsReadyToFire(nullptr, false));
    ASSERT_TRUE(turret->Fire(nullptr));
    RunFrames(1);

    EXPECT_EQ(observer.rounds, 1);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    // The turret accepts the next shot straight away, with no frame in between.
    EXPECT_TRUE(turret->Fire(nullptr));
}

TEST_F(ActiveTurretCycle, TheDrainOfAContinuousWeaponEndsTheShotInTheFrameThatEmptiesTheCapacitor) {
    AddCapacitor(10);
    // A charge of 10 drained at 100 per second lasts about 0.1 seconds, well inside the 0.2 run
    // below. The duration of 100 makes sure that the shot cannot end by time instead.
    laserClass->EnergyCostPerSecond = 100;
    laserClass->Duration = 100;
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunFrames(1);
    ASSERT_EQ(turret->GetFireState(), TurretFireState::Firing);

    RunSeconds(0.2);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_FLOAT_EQ(ship.holder->GetCapacitorCharge(), 0);
}

TEST_F(ActiveTurretCycle, TheCurrentTargetResetsTheRangeOnlyOnAChangeAndAnInvalidOneIsDropped) {
    turret->SetCurrentTarget(target.Get());
    // The largest float stands for a range not yet measured, so a new target counts as out of
    // range until a frame has measured it.
    EXPECT_EQ(turret->GetLastTargetRange(), std::numeric_limits<float>::max());
    EXPECT_FALSE(turret->GetTargetInRange());
    turret->SetAutoFire(true);
    RunFrames(1);
    // Auto fire measured the range; setting the same target again keeps it.
    EXPECT_NEAR(turret->GetLastTargetRange(), 50, 1e-3);
    EXPECT_TRUE(turret->GetTargetInRange());
    turret->SetCurrentTarget(target.Get());
    EXPECT_NEAR(turret->GetLastTargetRange(), 50, 1e-3);

    targetHull->Kill();
    RunFrames(1);
    EXPECT_FALSE(turret->GetCurrentTarget());

    // A turret's own unit is no valid target: the setter accepts it here, and the next frame drops
    // it.
    turret->SetCurrentTarget(ship.unit.Get());
    RunFrames(1);
    EXPECT_FALSE(turret->GetCurrentTarget());
}

TEST_F(ActiveTurretCycle, InaccuracyIsNoneWhenSwitchedOffAndGrowsWithDamageWithinItsBound) {
    // The worst condition is set first, so that the zero angle below comes from the setting and
    // not from an undamaged turret.
    component->SetCondition(0);
    EXPECT_EQ(angleOf(turret->GenerateInaccuracy()), 0);

    settings().TurretInaccuracyEnabled = true;
    double largestDamaged = 0;
    // A single draw may be small by chance, so the largest of 400 is compared: at most 2 degrees
    // for a whole turret, and above 2 but at most 10 for a wrecked one. The 1e-6 allows for
    // rounding in angleOf.
    for (int draw = 0; draw < 400; ++draw)
        largestDamaged = std::max(largestDamaged, angleOf(turret->GenerateInaccuracy()));
    component->SetCondition(1);
    double largestWhole = 0;
    for (int draw = 0; draw < 400; ++draw)
        largestWhole = std::max(largestWhole, angleOf(turret->GenerateInaccuracy()));

    EXPECT_LE(largestWhole, 2.0 + 1e-6);
    EXPECT_GT(largestDamaged, 2.0);
    EXPECT_LE(largestDamaged, 10.0 + 1e-6);

    laserClass->InaccuracyMultiplier = 0;
    EXPECT_EQ(angleOf(turret->GenerateInaccuracy()), 0);
}

} // namespace gatewake
