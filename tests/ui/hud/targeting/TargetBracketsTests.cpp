#include "ui/hud/targeting/TargetingWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FrameLoop.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/FlickerPanelsAlpha.h"
#include "ui/hud/targeting/HudCurrentTargetUI.h"
#include "ui/hud/targeting/HudTargetUI.h"

#include <algorithm>
#include <array>

namespace gatewake {

namespace {

/// Carries its ship along at one velocity in every physics step, whatever its pilot and engines would do.
class Cruise : public Component {
public:
    Vec3 Velocity;

private:
    void FixedUpdate() override {
        const Ref<Rigidbody> body = GetComponent<Unit>()->GetRBody();
        if (!body)
            return;
        body->IsKinematic = true;
        body->MovePosition(GetTransform().GetPosition() + Velocity * static_cast<double>(Time::Delta()));
    }
};

class TargetBrackets : public TargetingWorld {
protected:
    HudCurrentTargetUI& current() const { return *brackets->CurrentTargetUI; }

    Ref<HudTargetUI> smallBracketOf(const Ref<Unit>& unit) const {
        for (int i = 0; i < brackets->GetActiveTargetsCount(); ++i) {
            const Ref<HudTargetUI>& bracket = brackets->GetPool()[i];
            if (bracket->GetUnit() == unit && bracket->GetGameObject().IsActiveSelf())
                return bracket;
        }
        return nullptr;
    }

    bool hasSmallBracket(const Ref<Unit>& unit) const { return static_cast<bool>(smallBracketOf(unit)); }

    void setHull(float fraction) const { player->GetDestructable()->SetHealthNormalized(fraction); }
};

} // namespace

TEST_F(TargetBrackets, TheCurrentTargetGrowsItsOwnBracketAndLosesItsSmallOne) {
    hud->SetCurrentTarget(nullptr);
    scan();
    RunSeconds(0.5);
    const Ref<HudTargetUI> first = smallBracketOf(station);
    ASSERT_TRUE(first) << "the station ahead has no bracket";
    EXPECT_FALSE(current().GetGameObject().IsActiveSelf());
    // The bracket that was made for it shows the station's class picture, not a bare square.
    ASSERT_TRUE(first->UnitIconSprite);
    EXPECT_TRUE(first->UnitIconSprite->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(first->UnitIconSprite->texture);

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

/// Two ships flying side by side keep their places on a camera that follows one of them, so the bracket on the other
/// must stand still on screen whatever the lengths of the frames: brackets placed from the poses of the last physics
/// step, rather than from those the frame is drawn with, shake against their ship between steps.
TEST_F(TargetBrackets, TheTargetBracketStandsStillOnAShipFlyingAlongsideAtAnyFrameRate) {
    const Vec3 velocity = player->GetTransform().GetForward() * 80;
    for (Unit* ship : {player.Get(), hostile.Get()})
        ship->GetGameObject().AddComponent<Cruise>()->Velocity = velocity;
    place(*hostile, Vec3(60, 0, 150));
    hud->SetCurrentTarget(hostile.Get());
    RunSeconds(3);
    const Widget& bracket = *current().GetComponent<Widget>();
    ASSERT_TRUE(current().GetGameObject().IsActiveSelf()) << "the ship alongside is not on screen";
    const Vec2 settled = bracket.GetPosition();
    const float settledSize = brackets->GetDrawSize();
    const Vec3 start = player->GetTransform().GetPosition();

    Random frames(11);
    float largestShake = 0;
    for (const double rate : {30.0, 60.0, 144.0, 0.0}) {
        for (int frame = 0; frame < 150; ++frame) {
            // A rate of 0 mixes the three, as a loaded machine does.
            const double seconds = rate > 0 ? 1 / rate : 1 / std::array{30.0, 60.0, 144.0}[frames.Range(0, 3)];
            FrameLoop::RunFrame(seconds);
            largestShake = std::max(largestShake, static_cast<float>((bracket.GetPosition() - settled).Length()));
            largestShake = std::max(largestShake, std::abs(brackets->GetDrawSize() - settledSize));
        }
    }
    EXPECT_GT(Distance(player->GetTransform().GetPosition(), start), 300);
    EXPECT_LT(largestShake, 0.5f) << "the bracket moved against the ship it marks, in pixels";
}

TEST_F(TargetBrackets, ALowHullThatTakesAHitFlickersTheHudForAMomentOnly) {
    flicker->HudFlickerProbabilityOnDamage = 1;
    // No flicker starts while the HUD fades in.
    RunSeconds(1);
    setHull(0.1f);
    RunFrames(1);
    ASSERT_TRUE(flicker->IsFlickering());

    // The panels that watch the ships flicker with the brackets, and are whole again afterwards.
    const Ref<CanvasGroup> targetPanel = hud->TargetInfoUI->GetComponent<CanvasGroup>();
    ASSERT_TRUE(targetPanel);
    float faintest = 1;
    const double start = Time::Now();
    for (int frame = 0; frame < CeilToInt((flicker->FlickerDuration + 0.2) / TestFrameSeconds); ++frame) {
        RunFrames(1);
        faintest = std::min(faintest, targetPanel->Alpha);
    }
    ASSERT_GT(Time::Now() - start, flicker->FlickerDuration);
    EXPECT_FALSE(flicker->IsFlickering());
    EXPECT_LT(faintest, 0.9f) << "the target panel did not flicker";
    EXPECT_EQ(targetPanel->Alpha, 1);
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
