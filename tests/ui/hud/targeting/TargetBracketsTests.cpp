#include "ui/hud/targeting/TargetingWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "ui/framework/widgets/FlickerPanelsAlpha.h"
#include "ui/hud/targeting/HudCurrentTargetUI.h"
#include "ui/hud/targeting/HudTargetUI.h"

namespace gatewake {

namespace {

class TargetBrackets : public TargetingWorld {
protected:
    HudCurrentTargetUI& current() const { return *brackets->CurrentTargetUI; }

    bool hasSmallBracket(const Ref<Unit>& unit) const {
        for (int i = 0; i < brackets->GetActiveTargetsCount(); ++i) {
            const Ref<HudTargetUI>& bracket = brackets->GetPool()[i];
            if (bracket->GetUnit() == unit && bracket->GetGameObject().IsActiveSelf())
                return true;
        }
        return false;
    }

    void setHull(float fraction) const { player->GetDestructable()->SetHealthNormalized(fraction); }
};

} // namespace

TEST_F(TargetBrackets, TheCurrentTargetGrowsItsOwnBracketAndLosesItsSmallOne) {
    hud->SetCurrentTarget(nullptr);
    scan();
    RunSeconds(0.5);
    ASSERT_TRUE(hasSmallBracket(station)) << "the station ahead has no bracket";
    EXPECT_FALSE(current().GetGameObject().IsActiveSelf());

    hud->SetCurrentTarget(station.Get());
    RunFrames(1);
    EXPECT_FALSE(hasSmallBracket(station));
    EXPECT_TRUE(current().GetGameObject().IsActiveSelf());
    EXPECT_LT(brackets->GetDrawSize(), brackets->MinTargetBracketsDist);

    RunSeconds(1);
    EXPECT_GE(brackets->GetDrawSize(), brackets->MinTargetBracketsDist - 1);
    EXPECT_LE(brackets->GetDrawSize(), brackets->MaxTargetBracketsDist);
    EXPECT_EQ(current().GetUnit(), station);
    // The bracket fades in over a real second.
    EXPECT_GE(current().GetCurrentAlpha(), 1);

    hud->SetCurrentTarget(hostile.Get());
    RunSeconds(0.5);
    EXPECT_TRUE(hasSmallBracket(station));
}

TEST_F(TargetBrackets, ATargetBehindTheCameraHasNoBracketAndGrowsAgainFromNothingWhenItComesBack) {
    // A camera locked on the target would turn to follow it behind.
    hud->SetLockCameraToTarget(false);
    hud->SetCurrentTarget(station.Get());
    RunSeconds(1);
    place(*station, Vec3(0, 0, -600));
    RunFrames(2);
    EXPECT_FALSE(current().GetGameObject().IsActiveSelf());
    EXPECT_EQ(brackets->GetDrawSize(), 0);

    place(*station, Vec3(0, 0, 300));
    RunFrames(1);
    EXPECT_TRUE(current().GetGameObject().IsActiveSelf());
    EXPECT_LT(brackets->GetDrawSize(), brackets->MinTargetBracketsDist);
}

TEST_F(TargetBrackets, ALowHullThatTakesAHitFlickersTheHudForAMomentOnly) {
    flicker->HudFlickerProbabilityOnDamage = 1;
    // No flicker starts while the HUD fades in.
    RunSeconds(1);
    setHull(0.1f);
    RunFrames(1);
    ASSERT_TRUE(flicker->IsFlickering());

    const double start = Time::Now();
    RunFrames(CeilToInt((flicker->FlickerDuration + 0.2) / TestFrameSeconds));
    ASSERT_GT(Time::Now() - start, flicker->FlickerDuration);
    EXPECT_FALSE(flicker->IsFlickering());
}

TEST_F(TargetBrackets, AHitThatLeavesTheHullAboveTheThresholdNeverFlickers) {
    flicker->HudFlickerProbabilityOnDamage = 1;
    setHull(0.5f);
    RunFrames(2);
    setHull(0.2f);
    RunFrames(2);
    EXPECT_FALSE(flicker->IsFlickering());
}

} // namespace gatewake
