#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/pilots/AICombatNavigator.h"
#include "game/ai/pilots/AINavPoint.h"
#include "platform/core/Quat.h"

#include <utility>

namespace gatewake {

namespace {

class AICombatNavigatorTest : public PilotedShip {
protected:
    AICombatNavigator& navigator() const { return pilot->GetCombatNavigator(); }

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
    EXPECT_LE(Angle(away, {0, 0, -1}), AICombatNavigator::maxAvoidRandomAngle + 0.01);

    RunSeconds(9);
    navigator().Tick();
    EXPECT_EQ(navigator().GetNavigationMode(), AICombatNavigationMode::AvoidTarget);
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
    pilot->SetLowCapacitorCooldownActive(true);
    navigator().SetNavigationMode(AICombatNavigationMode::CloseDistance);
    EXPECT_FLOAT_EQ(navigator().GetPreferredThrottle(), 0.15f) << "the low-capacitor pause slows every mode";
}

TEST_F(AICombatNavigatorTest, TheShipTurnsItsStrongestFacingToTheTargetUntilTheShieldsAreEven) {
    SetAllShields(3);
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
    navigator();
    gun->GetBay()->DestroyInstalledComponent();
    RunSeconds(5.1);
    navigator().Tick();
    EXPECT_NE(navigator().GetNavigationMode(), AICombatNavigationMode::AttackRun);
}

} // namespace gatewake
