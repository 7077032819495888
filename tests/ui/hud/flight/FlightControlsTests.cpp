// The HUD's flight controls on the player's Kestrel: throttle slider and buttons, turn buttons, the capacitor's bar
// and low warning, and the cloak button. They are taken from the HUD, or laid on it from their template until the HUD
// carries them.

#include "ui/hud/HudWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/RepeatableButton.h"
#include "ui/hud/flight/CapacitorControlUI.h"
#include "ui/hud/flight/CapacitorSliderUI.h"
#include "ui/hud/flight/CloakButtonUI.h"
#include "ui/hud/flight/ThrottleButtonUI.h"
#include "ui/hud/flight/ThrottleProgressBarUI.h"
#include "ui/hud/flight/TurnButtonUI.h"

#include <cmath>

namespace gatewake {

namespace {

// Finds the flight controls, or spawns them, and gives the tests short ways to hold a button, hold
// a charge and fit a cloak.
class FlightControls : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        if (HasFatalFailure())
            return;
        throttle = Scenes::FindComponent<ThrottleProgressBarUI>();
        if (!throttle) {
            const Ref<GameObject> flight = spawnInView("base: Widgets/Hud/Flight");
            root = flight;
            throttle = flight->GetComponentInChildren<ThrottleProgressBarUI>();
        }
        ASSERT_TRUE(throttle);
        root = throttle->GetGameObject().GetParent();
        // These searches come after the spawn above because the template may be what brings the
        // controls into the scene. The assertion below then lets the tests use them without
        // checking for null.
        faster = buttonOf(1);
        slower = buttonOf(-1);
        warning = Scenes::FindComponent<CapacitorControlUI>();
        cloakButton = Scenes::FindComponent<CloakButtonUI>();
        ASSERT_TRUE(faster && slower && warning && cloakButton);
        RunFrames(2);
    }

    // A button matches when its multiplier has the same sign as the argument: a multiplier of -2
    // with sign -1 gives 2 and matches, with sign 1 it gives -2 and does not. A multiplier of zero
    // matches neither, and null comes back when nothing fits.
    Ref<ThrottleButtonUI> buttonOf(float sign) const {
        for (const Ref<ThrottleButtonUI>& each : Scenes::FindComponents<ThrottleButtonUI>())
            if (each->ThrottleMultiplier * sign > 0)
                return each;
        return nullptr;
    }

    /// Holds the button's object down for that many frames, as a finger would.
    static void hold(Component& control, int frames) {
        // The assertion below leaves this helper but not the test that called it, so after a
        // failure here the test's later expectations still run, without the press.
        const Ref<RepeatableButton> repeat = control.GetComponent<RepeatableButton>();
        ASSERT_TRUE(repeat);
        repeat->OnPointerDown(0, {});
        RunFrames(frames);
        // The release ends the repeating, so frames run after this call no longer count as holding
        // the button.
        repeat->OnPointerUp(0, {});
    }

    UnitComponentHolder& holder() const { return *player->GetComponents(); }
    CapacitorComponent& capacitor() const { return *holder().Capacitor; }
    ActiveUnitShip& ship() const { return *player->GetActiveUnit()->GetActiveUnitShip(); }

    /// Keeps the capacitor at that charge, against the generator and every consumer, for that long.
    void holdCharge(float charge, double seconds) const {
        // The charge is set again before every frame, so it can drift for one frame at most. The
        // loop runs for at least the time asked and overshoots by less than a frame: with frames
        // of 0.25 seconds, 0.5 seconds takes two. Tests that time something should leave a margin
        // for this.
        for (double elapsed = 0; elapsed < seconds; elapsed += TestFrameSeconds) {
            capacitor().SetChargeNormalized(charge);
            RunFrames(1);
        }
    }

    // The order matters: the bay joins the ship first, is then initialised, and takes the
    // component last. Callers check the result before they use it.
    Ref<CloakComponent> fitCloak() const {
        const Ref<GameObject> object =
            SpawnYaml("base: Prefabs/WorldData/Units/Templates/ElectronicsBay\nComponentBay: {Id: 40}");
        object->SetParent(Ref<GameObject>(player->GetGameObject()), Keep::LocalPose);
        const Ref<ComponentBay> bay = object->GetComponent<ComponentBay>();
        bay->Init();
        const Ref<ComponentClass> cloak = Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/CloakS1");
        return bay->InstallComponent(*cloak).As<CloakComponent>();
    }

    Ref<GameObject> root;
    Ref<ThrottleProgressBarUI> throttle;
    Ref<ThrottleButtonUI> faster;
    Ref<ThrottleButtonUI> slower;
    Ref<CapacitorControlUI> warning;
    Ref<CloakButtonUI> cloakButton;
};

} // namespace

// ---- Throttle ----

TEST_F(FlightControls, HeldThrottleButtonsMoveTheThrottleAsTheKeysDoWithinItsBounds) {
    // Sixty frames move the throttle by about a half, so the next 120 would carry it to 1.5 if it
    // were not held at 1. Thirty frames down from there take off a quarter. The tolerance of 0.03
    // allows for a few frames more or less at the press and release.
    holder().SetEngineThrottle(0);
    hold(*faster, 60);
    EXPECT_NEAR(holder().GetEngineThrottle(), 0.5, 0.03);
    hold(*faster, 120);
    EXPECT_FLOAT_EQ(holder().GetEngineThrottle(), 1);
    hold(*slower, 30);
    EXPECT_NEAR(holder().GetEngineThrottle(), 0.75, 0.03);

    hud->AllowPlayerThrottle = false;
    // Sixty frames would bring the throttle down to about 0.25 if the HUD still allowed it.
    hold(*slower, 60);
    EXPECT_NEAR(holder().GetEngineThrottle(), 0.75, 0.03);
}

TEST_F(FlightControls, UnderAutopilotNeitherButtonsNorThumbTouchTheThrottle) {
    OrdersHelper::OrderDockAtTarget(*player, *station);
    RunFrames(2);
    ASSERT_TRUE(engine->PlayerUnitAutoPilotEnabled());
    // No frame runs between this reading and the two checks that follow, so the autopilot cannot
    // change the throttle meanwhile and a difference would come from the button or the thumb.
    const float flown = holder().GetEngineThrottle();
    faster->OnButtonPressed();
    EXPECT_FLOAT_EQ(holder().GetEngineThrottle(), flown);
    // Picks the far end of the slider, at least a half away from the present value: 0.7 goes to 0
    // and 0.3 goes to 1. A thumb that did reach the throttle could not pass unnoticed.
    throttle->ThumbSlider->SetValue(flown > 0.5f ? 0 : 1);
    EXPECT_FLOAT_EQ(holder().GetEngineThrottle(), flown);
    // After a frame the thumb is back at the real throttle, so the refused value does not stay on
    // display.
    RunFrames(1);
    EXPECT_FLOAT_EQ(throttle->ThumbSlider->GetValue(), holder().GetEngineThrottle());
}

TEST_F(FlightControls, TheThumbSetsTheThrottleAndTheTrackShowsTheSpeed) {
    // On a canvas of its own, which lays itself out in a test as the HUD's does on a display.
    const Ref<GameObject> canvas =
        SpawnYaml("base: Widgets/Canvas\nchildren: [{name: Flight, base: Widgets/Hud/Flight}]");
    // Replaces the fixture's throttle for this test. The frame that follows gives the new canvas
    // time to lay itself out, without which the width read later would mean nothing.
    throttle = canvas->GetComponentInChildren<ThrottleProgressBarUI>();
    RunFrames(1);
    throttle->ThumbSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(holder().GetEngineThrottle(), 0.25f);
    EXPECT_FALSE(throttle->AutoHide) << "the throttle stays in sight";

    const float top = holder().EngineComponent->EngineClass->GetDefaultMaxSpeed(*player->GetUnitClass());
    const Ref<Rigidbody> body = player->GetActiveUnit()->GetUnitRigidBody();
    struct Case {
        double share;
        double expected;
    };
    RunFrames(1);
    const double width = throttle->SliderRect->GetRect().width;
    ASSERT_GT(width, 100);
    // Half of top speed fills half the track, rounded to a whole unit: a width of 305 gives 152.5,
    // which nearbyint takes to the even 152. Twice the top speed must stop at the full width.
    for (const Case each : {Case{0.5, std::nearbyint(width / 2)}, Case{2, width}}) {
        body->SetVelocity(Vec3(0, 0, top * each.share));
        // Setting the state redraws the bar at once. No frame comes between the velocity and the
        // reading, so physics cannot alter the speed first.
        throttle->SetState(ThrottleProgressBarUI::ThrottleState::Solid);
        EXPECT_TRUE(throttle->ProgressBar->GetGameObject().IsActiveSelf());
        EXPECT_DOUBLE_EQ(throttle->ProgressBar->Size.x, each.expected) << each.share;
    }
    // Picks the speed whose bar comes out one unit wide: on a track of 200 units that is 1/200 of
    // top speed, and 200 * 1/200 = 1.
    body->SetVelocity(Vec3(0, 0, top * 1.0 / width));
    throttle->SetState(ThrottleProgressBarUI::ThrottleState::Solid);
    EXPECT_FALSE(throttle->ProgressBar->GetGameObject().IsActiveSelf()) << "a bar one unit wide is hidden";
}

// ---- Turning ----

TEST_F(FlightControls, TurnButtonsTurnByTheirSignAtTheHudsRateAndNoFurtherThanFullLock) {
    const Ref<GameObject> left = spawnInView(
        "Widget: {Size: [44, 44]}\nImage: {}\nButton: {}\nRepeatableButton: {}\nTurnButtonUI: {TurnMultiplier: -1}");
    RunFrames(1);
    const Ref<TurnButtonUI> button = left->GetComponent<TurnButtonUI>();
    ship().SetDesiredTurn(0);
    // The handler is called directly instead of through a held pointer, so the presses can be
    // counted and no frame passes in which the ship might change its turn.
    button->OnButtonPressed();
    // One press adds one frame's time multiplied by the button's sign, which amounts to full lock
    // after a second of holding. The 120 further presses below must stop at -1 however far their
    // sum goes.
    EXPECT_NEAR(ship().GetDesiredTurn(), -TestFrameSeconds, 1e-4);
    for (int i = 0; i < 120; ++i)
        button->OnButtonPressed();
    EXPECT_FLOAT_EQ(ship().GetDesiredTurn(), -1);

    // Back to zero first: at full lock a press that wrongly got through would change nothing and
    // the check would miss it.
    ship().SetDesiredTurn(0);
    hud->AllowPlayerSteering = false;
    button->OnButtonPressed();
    EXPECT_FLOAT_EQ(ship().GetDesiredTurn(), 0);
}

// ---- Capacitor ----

TEST_F(FlightControls, TheLowWarningShowsAsTheChargeFallsAndHidesAfterTwoSecondsAtFull) {
    ASSERT_FALSE(warning->IsVisible()) << "the warning starts hidden";
    for (const Ref<GameObject>& each : warning->HideableObjects)
        EXPECT_FALSE(each->IsActiveSelf());
    const Ref<Slider> bar = Scenes::FindComponent<CapacitorSliderUI>()->GetComponent<Slider>();

    // Held still, so that only the test moves the charge; under the quarter at which the warning shows.
    capacitor().SetChargeNormalized(0.2f);
    RunFrames(1);
    EXPECT_TRUE(warning->IsVisible());
    EXPECT_TRUE(warning->HideableObjects.front()->IsActiveSelf());
    // The frame may have added or drained a little charge, so the bar is compared with the present
    // charge and not with 0.2.
    EXPECT_NEAR(bar->GetValue(), capacitor().GetChargeNormalized(), 0.01);

    // The charge is now well above the quarter at which the warning appears, yet the warning
    // stays: rising past that mark is not enough to hide it.
    holdCharge(0.8f, 0.5);
    EXPECT_TRUE(warning->IsVisible()) << "recharging";
    // The time at full adds up over both calls: 1.9 seconds is just short of two, and 0.2 more
    // makes 2.1.
    holdCharge(1, 1.9);
    EXPECT_TRUE(warning->IsVisible()) << "not yet two seconds at full";
    holdCharge(1, 0.2);
    EXPECT_FALSE(warning->IsVisible());
}

TEST_F(FlightControls, AChargeStandingBelowFullNeverHidesTheWarning) {
    capacitor().SetChargeNormalized(0.2f);
    RunFrames(1);
    ASSERT_TRUE(warning->IsVisible());
    // Four seconds is twice the delay for hiding, so a timer that ran on a steady charge instead
    // of a full one would have hidden the warning by now.
    holdCharge(0.2f, 4);
    EXPECT_TRUE(warning->IsVisible());
}

// ---- Cloak ----

TEST_F(FlightControls, TheCloakButtonNeedsACloakAndIsDarkWhileTheCloakChangesState) {
    const Ref<Button> button = cloakButton->GetComponent<Button>();
    // The button gets a moment to take up the state of the ship before it is read; the same wait
    // follows each later change that is expected to light it.
    RunSeconds(0.3);
    EXPECT_FALSE(button->Interactable) << "no cloak";

    const Ref<CloakComponent> cloak = fitCloak();
    ASSERT_TRUE(cloak);
    // Filled up so that a lack of charge cannot be what keeps the button dark.
    capacitor().SetChargeNormalized(1);
    RunSeconds(0.3);
    ASSERT_TRUE(button->Interactable);

    // The same call works both ways: from the uncloaked state it starts cloaking, and from
    // Cloaked, at the end of the test, it starts decloaking. No frame runs before the next check,
    // so the button must go dark within the call itself.
    cloakButton->Cloak();
    EXPECT_EQ(cloak->GetState(), CloakState::Cloaking);
    EXPECT_FALSE(button->Interactable);
    // Waits for the state instead of a fixed time, and fails if the ship is not cloaked within six
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return cloak->GetState() == CloakState::Cloaked; }, 6));
    RunSeconds(0.3);
    EXPECT_TRUE(button->Interactable) << "a cloaked ship may decloak";
    cloakButton->Cloak();
    EXPECT_EQ(cloak->GetState(), CloakState::Decloaking);
}

} // namespace gatewake
