/*
 * Puts a pilot's navigator into a mode, lets game time pass and ticks it, then reads back the
 * mode, the throttle or the point to fly to. The ship starts at z = -500 with its nose along +z,
 * and the last known target position is the origin, so expected points can be worked out by hand.
 * `SetNavigationMode` takes effect at once, while `Tick` is where the navigator ends a mode or
 * picks one by itself. Asking for the navigator for the first time also creates it, which matters
 * to the tests about its list of guns.
 */
#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/pilots/AICombatNavigator.h"
#include "game/ai/pilots/AINavPoint.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/core/Quat.h"

#include <array>
#include <utility>

namespace gatewake {

namespace {

class AICombatNavigatorTest : public PilotedShip {
protected:
    AICombatNavigator& navigator() const { return pilot->GetCombatNavigator(); }

    // Filled from a fresh point on each call, so nothing of an earlier mode can linger in the
    // result.
    AINavPoint NavpointNow() const {
        AINavPoint navpoint;
        navigator().SetNavPointFromCombat(navpoint);
        return navpoint;
    }

    Vec3 ShipPosition() const { return ship->unit->GetTransform().GetPosition(); }
};

} // namespace

TEST_F(AICombatNavigatorTest, AModeIsKeptForItsFirstTwoSecondsAndSettingItAgainDoesNotRestartThem) {
    navigator().SetNavigationMode(AICombatNavigationMode::AvoidTarget);
    EXPECT_FALSE(navigator().CanChangeState());
    RunSeconds(1.5);
    navigator().SetNavigationMode(AICombatNavigationMode::AvoidTarget);
    // This makes 2.1 seconds since the mode was first set but only 0.6 since it was set again, so
    // a restarted clock would still forbid a change.
    RunSeconds(0.6);
    EXPECT_TRUE(navigator().CanChangeState()) << "setting the same mode restarted the settling time";
}

TEST_F(AICombatNavigatorTest, ABreakAwayFliesAwayFromTheTargetAndEndsAfterTenSeconds) {
    navigator().SetNavigationMode(AICombatNavigationMode::AvoidTarget);
    const AINavPoint navpoint = NavpointNow();
    EXPECT_FALSE(navpoint.Arrive);
    EXPECT_FLOAT_EQ(navpoint.ThrottleDotThreshold, 0);
    EXPECT_FLOAT_EQ(navpoint.ArrivalThreshold, 50);
    // The last known target position is the origin, straight ahead of the ship.
    const Vec3 away = navpoint.Position - ShipPosition();
    EXPECT_NEAR(away.Length(), 1000, 0.01);
    // Straight away from the target is -z. The heading is scattered at random, so only its
    // greatest deviation can be checked, with a little room for rounding.
    EXPECT_LE(Angle(away, {0, 0, -1}), AICombatNavigator::maxAvoidRandomAngle + 0.01);

    RunSeconds(9);
    navigator().Tick();
    EXPECT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::AvoidTarget);
    // The mode has now run for 10.2 seconds, after 9 at the tick before, so the two ticks stand on
    // either side of the limit.
    RunSeconds(1.2);
    navigator().Tick();
    EXPECT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::None);
}

TEST_F(AICombatNavigatorTest, TheThrottleFollowsTheMode) {
    const std::pair<AICombatNavigationMode, float> cases[] = {
        {AICombatNavigationMode::MaintainPreferredDistance, settings().AICombatThrottleNoTarget},
        {AICombatNavigationMode::CloseDistance, 1},
        // The target's last known distance is 0, below 150.
        {AICombatNavigationMode::AttackRun, 0.15f},
        {AICombatNavigationMode::AvoidTarget, 1},
        {AICombatNavigationMode::StrongestShield, 0.25f},
        {AICombatNavigationMode::None, 0.75f},
    };
    for (const auto& [mode, throttle] : cases) {
        navigator().SetNavigationMode(mode);
        EXPECT_FLOAT_EQ(navigator().GetPreferredThrottle(), throttle) << static_cast<int>(mode);
    }
    // Closing the distance asked for full throttle in the table above, so 0.15 can only come from
    // the pause.
    pilot->SetLowCapacitorCooldownActive(true);
    navigator().SetNavigationMode(AICombatNavigationMode::CloseDistance);
    EXPECT_FLOAT_EQ(navigator().GetPreferredThrottle(), 0.15f) << "the low-capacitor pause slows every mode";
}

TEST_F(AICombatNavigatorTest, TheShipTurnsItsStrongestFacingToTheTargetUntilTheShieldsAreEven) {
    SetAllShields(3);
    // A facing holds 30 points at most, so facing 2 is full while the others stand at a tenth.
    ship->shield->SetShieldsPoints(2, 30);
    RunSeconds(1.1);
    navigator().SetNavigationMode(AICombatNavigationMode::StrongestShield);
    navigator().Tick();
    ASSERT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::StrongestShield);
    // Facing 2 looks at the target when the nose points 120 degrees to the other side of it.
    const Vec3 expected = ShipPosition() + Quat::AngleAxis(-120, Vec3::Up) * Vec3(0, 0, 1) * 1000;
    EXPECT_NEAR(Distance(NavpointNow().Position, expected), 0, 0.01);

    SetAllShields(30);
    RunSeconds(1.1);
    navigator().Tick();
    EXPECT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::None) << "full, even shields give no facing";
}

// The shields are as uneven as in the test before, ten to one, but 20 points against 2 instead of
// 30 against 3. Only the amount in points can make the difference.
TEST_F(AICombatNavigatorTest, ShieldsTooLowInPointsGiveNoStrongestFacing) {
    SetAllShields(2);
    ship->shield->SetShieldsPoints(0, 20);
    RunSeconds(1.1);
    navigator().SetNavigationMode(AICombatNavigationMode::StrongestShield);
    navigator().Tick();
    EXPECT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::None);
}

TEST_F(AICombatNavigatorTest, WithoutGunsTheKeepDistanceOffsetComesFromTheClassAttackDistance) {
    ship->unitClass->AIMaxAttackDist = 400;
    navigator().SetNavigationMode(AICombatNavigationMode::MaintainPreferredDistance);
    // Midway between 0.5 and 0.75 of 400, around the target at the origin.
    const Vec3 offset = NavpointNow().Position;
    EXPECT_NEAR(offset.Length(), 250, 0.01);
    EXPECT_NEAR(offset.y, 0, 1e-6);
}

TEST_F(AICombatNavigatorTest, APilotsFirstFightAlreadyHasItsAttackRunGuns) {
    ASSERT_TRUE(AddGun(400));
    // The navigator is made during the fight, with no change of target to compile the guns.
    RunSeconds(5.1);
    navigator().Tick();
    EXPECT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::AttackRun);
}

TEST_F(AICombatNavigatorTest, AGunRemovedSinceTheListWasMadeCannotStartAnAttackRun) {
    const Ref<TurretComponent> gun = AddGun(400);
    ASSERT_TRUE(gun);
    // Called for its side effect: the navigator is created, and lists its guns, while the gun is
    // still installed.
    navigator();
    gun->GetBay()->DestroyInstalledComponent();
    RunSeconds(5.1);
    navigator().Tick();
    EXPECT_NE(navigator().GetNavigationMode(), AICombatNavigationMode::AttackRun);
}

TEST_F(AICombatNavigatorTest, TheKeepDistanceOffsetLiesMidwayBetweenTheAttackDistancesOfTheLongestGun) {
    // 0.65 and 0.8 of the range, but never nearer than 50.
    const std::pair<float, double> cases[] = {{400, 290}, {60, 49}};
    for (const auto& [range, offset] : cases) {
        const Ref<TurretComponent> gun = AddGun(range);
        ASSERT_TRUE(gun);
        // The navigator outlives each case, so its list must be made again for the new gun. Taking
        // the components away and giving them back does that without a change of target.
        pilot->SetPilottedUnitComponents(nullptr);
        pilot->SetPilottedUnitComponents(ship->unit->GetComponents().Get());
        // Setting a mode that already runs does not begin it anew, so the second case would keep
        // the offset of the first without this step.
        navigator().SetNavigationMode(AICombatNavigationMode::None);
        navigator().SetNavigationMode(AICombatNavigationMode::MaintainPreferredDistance);
        EXPECT_NEAR(NavpointNow().Position.Length(), offset, 0.01) << range;
        // Left installed, the gun of range 400 would still be the longest in the second case.
        gun->GetBay()->DestroyInstalledComponent();
    }
}

TEST_F(AICombatNavigatorTest, AnAttackRunPassesTheTargetOnTheSideOfTheStrongestForwardFacing) {
    // Facings 5, 0 and 1 at 0.9, 0.3, 0.6 turn the run by 0.75 of 60 degrees; at 0.3, 0.9, 0.6 the nose is strongest.
    const std::pair<std::array<float, 3>, double> cases[] = {{{27, 9, 18}, 45}, {{9, 27, 18}, 0}};
    for (const auto& [levels, degrees] : cases) {
        ship->shield->SetShieldsPoints(5, levels[0]);
        ship->shield->SetShieldsPoints(0, levels[1]);
        ship->shield->SetShieldsPoints(1, levels[2]);
        navigator().SetNavigationMode(AICombatNavigationMode::None);
        navigator().SetNavigationMode(AICombatNavigationMode::AttackRun);
        // The target's last known position is the origin, 500 ahead.
        const Vec3 expected = ShipPosition() + Quat::AngleAxis(degrees, Vec3::Up) * Vec3(0, 0, 500);
        EXPECT_NEAR(Distance(NavpointNow().Position, expected), 0, 0.01) << degrees;
    }
}

TEST_F(AICombatNavigatorTest, OnlyAPilotBelowNinetyPercentBreaksAwayFromATargetCloseAhead) {
    ShieldedShip target;
    // With a radius of 10 for each ship, the 30 between their centres leaves a gap of 10.
    target.object->GetTransform().SetPosition(ShipPosition() + Vec3(0, 0, 30));
    for (UnitClass* unitClass : {ship->unitClass.Get(), target.unitClass.Get()}) {
        unitClass->DisplayData = unitClass->GetGameObject().AddComponent<UnitClassDisplayData>();
        unitClass->DisplayData->Radius = 10;
    }
    pilot->SetCombatTarget(target.unit.Get());
    // Past the break-away cooldown, which starts at 0.
    RunSeconds(0.1);
    const std::pair<float, bool> cases[] = {{0.5f, true}, {0.95f, false}};
    for (const auto& [efficiency, breaksAway] : cases) {
        profile().CombatEfficiency = efficiency;
        // Clears the break-away of the first case, which would otherwise still be running when the
        // second pilot is judged.
        navigator().SetNavigationMode(AICombatNavigationMode::None);
        navigator().Tick();
        EXPECT_EQ(navigator().GetNavigationMode() == AICombatNavigationMode::AvoidTarget, breaksAway) << efficiency;
    }
}

} // namespace gatewake
