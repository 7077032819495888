/*
 * Checks a missile's flight and guidance: thrust, turning, leading a moving target, gaining and
 * losing a target, fuel and locks. A test sets the shared shot class, launches along +z from the
 * origin, runs frames and reads the missile's heading, thrust, body or target. Locks are kept in
 * the engine's registry, which the tests also listen to. Launch initialises the missile unless the
 * test has to do so itself.
 */
#include "support/TestSupport.h"

#include "game/combat/projectiles/ShotWorld.h"

#include "game/combat/projectiles/MissileLockController.h"
#include "platform/core/Time.h"

#include <cmath>

namespace gatewake {

/// Missiles of top speed 20 (thrust 10 against drag 0.5 on a mass of 1), fired from the origin along +z.
class MissileFlight : public ShotWorld {
protected:
    void SetUp() override {
        ShotWorld::SetUp();
        missiles = MakeShotClass();
        missiles->ThrustPower = 10;
        missiles->MaxMoveRange = 10000;
        missileTemplate = MakeShotTemplate([](GameObject& object) {
            const Ref<Rigidbody> body = object.AddComponent<Rigidbody>();
            body->Drag = 0.5f;
            body->Mass = 1;
            object.AddComponent<Missile>();
        });
    }

    // Pass false for init when the missile must be set up in another way, such as being restored
    // from a save.
    Ref<Missile> Launch(Unit* target, bool init = true) {
        const Ref<Projectile> shot = Fire(*missileTemplate, *missiles, {}, Vec3::Forward, target, red.Get());
        const Ref<Missile> missile = shot->GetGameObject().GetComponent<Missile>();
        if (init)
            missile->Init();
        return missile;
    }

    /// A target with a body of its own, moving at that velocity.
    Ref<Unit> MakeMovingShip(const Vec3& position, const Vec3& velocity) {
        const Ref<Unit> ship = MakeShip(position);
        ship->GetGameObject().AddComponent<Rigidbody>()->SetVelocity(velocity);
        // The body is added after the ship was built, so the unit has to look it up again; its
        // velocity is what a missile needs for leading.
        ship->UpdateRBody();
        return ship;
    }

    // Shots start along +z, so this is the angle in degrees turned since launch.
    static double Turned(const Missile& missile) { return Angle(missile.GetTransform().GetForward(), Vec3::Forward); }

    MissileLockController& locks() const { return *engine->missileLockController; }

    Ref<ProjectileClass> missiles;
    Ref<GameObject> missileTemplate;
};

// Thrust is the cosine of the angle to the target, but at least 0.5: 30 degrees gives 0.866 and 60
// gives 0.5, while 90 and 150 would give 0 and -0.866 and are raised to 0.5.
TEST_F(MissileFlight, ThrustFollowsHowStraightTheTargetLiesAhead) {
    const struct {
        double degreesOff;
        float thrust;
    } cases[] = {{0, 1}, {30, 0.8660254f}, {60, 0.5f}, {90, 0.5f}, {150, 0.5f}};
    for (const auto& row : cases) {
        const double radians = row.degreesOff * std::numbers::pi / 180;
        const Ref<Unit> target = MakeShip(Vec3{std::sin(radians), 0, std::cos(radians)} * 400);
        const Ref<Missile> missile = Launch(target.Get());
        // Keeps the targets to the side and behind from being dropped before the thrust is read.
        missiles->HomingCanLoseTarget = false;
        RunFrames();
        EXPECT_NEAR(missile->GetThrust(), row.thrust, 1e-3) << row.degreesOff;
        missile->GetProjectile()->FinalizeProjectile(false);
    }
}

TEST_F(MissileFlight, AMissileTurnsAtMostItsTurnRateInAFrame) {
    missiles->TurnRate = 90;
    const Ref<Unit> target = MakeShip({250, 0, 0});
    const Ref<Missile> missile = Launch(target.Get());
    RunFrames();
    // The target is 90 degrees to the side, far more than one frame's turn, so the turn rate is
    // what limits the result.
    EXPECT_NEAR(Turned(*missile), 90 * TestFrameSeconds, 1e-3);
}

TEST_F(MissileFlight, CloseToAMovingTargetItLeadsItAndHoldsItsHeadingWhenItCanNotCatchIt) {
    const struct {
        Vec3 position;
        Vec3 velocity;
        bool turns;
    } cases[] = {
        // Within 200 a target that outruns the missile leaves no point to aim at.
        {{150, 0, 0}, {100, 0, 0}, false},
        {{150, 0, 0}, {0, 0, 5}, true},
        // Beyond 200 it aims at the target itself.
        {{250, 0, 0}, {100, 0, 0}, true},
    };
    for (const auto& row : cases) {
        const Ref<Unit> target = MakeMovingShip(row.position, row.velocity);
        const Ref<Missile> missile = Launch(target.Get());
        RunFrames();
        // The first target flees at 100 against a top speed of 20, so no meeting point exists and
        // the heading stays. The second moves at only 5 and can be met. The third flees just as
        // fast as the first but is 250 away, so it is aimed at directly.
        EXPECT_EQ(Turned(*missile) > 1e-6, row.turns) << row.position.x << " " << row.velocity.x;
        missile->GetProjectile()->FinalizeProjectile(false);
    }
}

TEST_F(MissileFlight, AMissileReadFromASaveStillLeadsItsTarget) {
    const Ref<Unit> target = MakeMovingShip({150, 0, 0}, {0, 0, 5});
    const Ref<Missile> missile = Launch(target.Get(), false);
    // Restoring takes the place of Init here, so it must leave the missile with what it needs to
    // compute a lead.
    missile->GetProjectile()->RestoreAfterLoad();
    RunFrames();
    EXPECT_GT(Turned(*missile), 1e-6);
    // The target lies almost square to the heading, so thrust is at its lower limit.
    EXPECT_EQ(missile->GetThrust(), 0.5f);
}

TEST_F(MissileFlight, OnTopOfItsTargetItNeitherTurnsNorChangesItsReading) {
    const Ref<Unit> target = MakeShip({});
    const Ref<Missile> missile = Launch(target.Get());
    const Quat before = missile->GetTransform().GetRotation();
    RunFrames();
    const Quat after = missile->GetTransform().GetRotation();
    // The direction to a target at the same point has no length, and normalising it would divide
    // by zero and spoil the rotation.
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z) && std::isfinite(after.w));
    EXPECT_NEAR(Angle(before, after), 0, 1e-9);
    EXPECT_EQ(missile->GetThrust(), 1);
    EXPECT_FALSE(missile->HasAquiredTarget());
}

TEST_F(MissileFlight, AnAcquiredTargetThatFallsBehindIsLostForGood) {
    const Ref<Unit> target = MakeShip({0, 0, 300});
    const Ref<Missile> missile = Launch(target.Get());
    RunFrames();
    EXPECT_TRUE(missile->HasAquiredTarget());
    target->GetTransform().SetPosition({0, 0, -300});
    RunFrames();
    EXPECT_FALSE(missile->GetTarget());
    // Moving back in front does not help: the target was cleared when it fell behind, and the
    // missile does not look for it again.
    target->GetTransform().SetPosition({0, 0, 300});
    RunFrames();
    EXPECT_FALSE(missile->GetTarget());
}

TEST_F(MissileFlight, ASlightlyOffTargetIsNotAcquiredAndNotLostWhileTheClassMayNotLoseIt) {
    const Ref<Unit> target = MakeShip({0, 0, -300});
    missiles->HomingCanLoseTarget = false;
    const Ref<Missile> missile = Launch(target.Get());
    RunFrames(3);
    EXPECT_EQ(missile->GetTarget(), target);
    // The target is straight behind, so it never counts as acquired, yet the missile keeps it.
    EXPECT_FALSE(missile->HasAquiredTarget());
}

TEST_F(MissileFlight, TheMissileTakesTheLaunchersMotionAndItsThrustPushesItForward) {
    const Ref<Unit> launcher = MakeMovingShip({0, 0, -50}, {6, 0, 0});
    const Ref<Projectile> shot = Fire(*missileTemplate, *missiles, {}, Vec3::Forward, nullptr, red.Get());
    // The launcher has to be set between firing and Init, because Init copies its velocity. That
    // is why Launch is not used here.
    shot->SetSourceUnit(launcher.Get());
    const Ref<Missile> missile = shot->GetGameObject().GetComponent<Missile>();
    missile->Init();
    EXPECT_THAT(missile->GetRBody()->GetVelocity(), IsNear(Vec3{6, 0, 0}, 1e-9));
    missile->SetThrust(0.1f);
    // A thrust below the lower limit is raised to it.
    EXPECT_EQ(missile->GetThrust(), Missile::MinThrust);
    RunSeconds(1);
    EXPECT_GT(missile->GetRBody()->GetVelocity().z, 1);
}

TEST_F(MissileFlight, TheMissileBurnsFuelByTheDistanceItFlies) {
    missiles->MaxMoveRange = 15;
    const Ref<Missile> missile = Launch(nullptr);
    missile->GetRBody()->SetVelocity({0, 0, 10});
    // From a speed of 10 at full thrust the missile covers about 12 in the first second and about
    // 27 after two, so the range of 15 runs out in between.
    RunSeconds(1);
    EXPECT_TRUE(missile->GetGameObject().IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(missile->GetGameObject().IsActiveSelf());
}

TEST_F(MissileFlight, AHomingMissileLocksItsTargetUntilItEndsAndALureMovesTheLock) {
    missiles->IsHoming = true;
    const Ref<Unit> target = MakeShip({0, 0, 400});
    const Ref<Unit> decoy = MakeShip({0, 0, 300});
    int got = 0;
    int lost = 0;
    locks().EntityGotMissileLock.Subscribe(*target, [&](MissileLockController&, Unit&) { ++got; });
    locks().EntityLostMissleLock.Subscribe(*target, [&](MissileLockController&, Unit&) { ++lost; });

    const Ref<Missile> missile = Launch(target.Get());
    RunFrames();
    EXPECT_TRUE(target->HasMissileLock());
    missile->Disrupt(*decoy);
    EXPECT_TRUE(missile->IsDisrupted());
    EXPECT_TRUE(missile->HasAquiredTarget());
    // Disrupt changes the target and the flags at once, but the lock moves from target to decoy
    // only in the next frame.
    RunFrames();
    EXPECT_FALSE(target->HasMissileLock());
    EXPECT_TRUE(decoy->HasMissileLock());
    missile->GetProjectile()->FinalizeProjectile(false);
    EXPECT_FALSE(decoy->HasMissileLock());
    EXPECT_FALSE(missile->GetTarget());
    // The handlers hear of both units, not just the target they were subscribed with: target and
    // decoy each gain one lock and lose it again.
    EXPECT_EQ(got, 2);
    EXPECT_EQ(lost, 2);
}

// The fixture leaves IsHoming alone. A missile still steers towards its target without it, but
// registers no lock.
TEST_F(MissileFlight, AMissileThatDoesNotHomeHoldsNoLock) {
    const Ref<Unit> target = MakeShip({0, 0, 400});
    Launch(target.Get());
    RunFrames();
    EXPECT_FALSE(target->HasMissileLock());
}

} // namespace gatewake
