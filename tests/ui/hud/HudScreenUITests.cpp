/*
 * Drives the flight HUD in a live world and checks targets, steering and throttle input, tilt,
 * auto-turn, docking, warnings and panel layout. A test changes the HUD, the ship or the simulated
 * input, runs frames or seconds where the screen needs them to react, then reads back ship
 * controls, buttons and messages. The fixture records the previous target of each change, which
 * the target tests compare with what they expect. The mobile flag, the acceleration, the time
 * scale and the display size reach beyond a single object, so the test or fixture that changes one
 * of them also sets it back.
 */
#include "ui/hud/HudWorld.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/economy/cargo/Cargo.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Sprite.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/MessageBoxScreen.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/menus/PauseMenuUI.h"

#include <typeindex>

#include <vector>

namespace gatewake {

namespace {

class HudScreen_ : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so its outcome has
        // to be asked for here before hud is used.
        if (HasFatalFailure())
            return;
        // The event carries the target that was replaced, so the first entry is null when there
        // was none before. The handler captures this fixture and must not outlive it.
        hud->CurrentTargetChanged.Subscribe(*hud, [this](HudScreen&, Ref<Unit> old) { changes.push_back(old); });
    }

    // The scene outlives the test, and its end may still change the target.
    void TearDown() override {
        // The reference can be empty when the set-up stopped early. Unsubscribing has to come
        // before the base tear-down, where a late change of target would otherwise still reach the
        // handler.
        if (hud)
            hud->CurrentTargetChanged.UnsubscribeAll(*hud);
        HudWorld::TearDown();
    }

    // Goes from the player's unit through its active unit to the ship without a check, so call it
    // only while both exist.
    ActiveUnitShip& ship() const { return *player->GetActiveUnit()->GetActiveUnitShip(); }

    /// Parks the player's ship at that place, still and unturned.
    void placePlayer(const Vec3& position) const {
        player->GetTransform().SetPosition(position);
        // Both values are cleared, so that neither a leftover command nor a turn already under way
        // rotates the ship after the move.
        ship().SetDesiredTurn(0);
        ship().SetCurrentTurn(0);
    }

    std::vector<Ref<Unit>> changes;
};

} // namespace

// ---- The target ----

TEST_F(HudScreen_, ChangingTheTargetTellsOnceWithThePreviousTargetAndAimsTheTurrets) {
    hud->SetCurrentTarget(hostile.Get());
    // Setting the same target again must raise no event, so changes holds a single entry: null,
    // the target before the first call.
    hud->SetCurrentTarget(hostile.Get());
    EXPECT_EQ(changes, std::vector<Ref<Unit>>{nullptr});
    EXPECT_EQ(player->GetComponents()->PreferredTurretTarget, hostile);
    // The hostile unit stands about 400 away, and the distance is already known although no frame
    // has run since the target was set.
    EXPECT_NEAR(hud->GetLastDistToTarget(), 400, 1);

    hud->ClearTarget();
    EXPECT_EQ(changes, (std::vector<Ref<Unit>>{nullptr, hostile}));
    EXPECT_FALSE(player->GetComponents()->PreferredTurretTarget);
}

TEST_F(HudScreen_, AKilledTargetIsCleared) {
    hud->SetCurrentTarget(hostile.Get());
    // Two changes are expected without a frame in between: from none to the hostile unit, then
    // from the hostile unit to none. The second entry therefore names the unit that was killed.
    hostile->RaiseKilled(DestroyedUnitArgs{});
    EXPECT_FALSE(hud->GetCurrentTarget());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], hostile);
}

// Without a ship there is nothing to measure the target's distance from, and nothing to claim it with.
TEST_F(HudScreen_, WithoutAShipATargetIsNotMeasuredAndCannotBeClaimed) {
    const Ref<Person> me = engine->GetLocalPlayer()->GetPerson();
    // Taking the unit from the person is enough for the engine to report no player unit. The
    // target is still kept afterwards, but its distance stays at 0.
    me->SetCurrentUnit(nullptr);
    ASSERT_FALSE(engine->GetPlayerUnit());

    hud->SetCurrentTarget(hostile.Get());
    RunFrames(2);
    EXPECT_EQ(hud->GetCurrentTarget(), hostile);
    EXPECT_EQ(hud->GetLastDistToTarget(), 0);
    EXPECT_FALSE(hud->CanClaimUnit(hostile.Get(), 0));
    ASSERT_TRUE(hud->ClaimShipButton);
    EXPECT_FALSE(hud->ClaimShipButton->Interactable);
}

// A destroyed ship leaves the HUD up for a moment with no sector to map: the button is off rather than pressed to an
// error.
TEST_F(HudScreen_, TheSectorMapButtonIsOnlyOnWhileTheShipIsInASector) {
    ASSERT_TRUE(hud->SectorMapButton);
    RunFrames(1);
    EXPECT_TRUE(hud->SectorMapButton->Interactable);
    // The button follows the unit while frames run, so each change needs a frame before its check.
    // Giving the unit back turns the button on again without any call to the HUD.
    engine->GetLocalPlayer()->GetPerson()->SetCurrentUnit(nullptr);
    RunFrames(1);
    EXPECT_FALSE(hud->SectorMapButton->Interactable);
    engine->GetLocalPlayer()->GetPerson()->SetCurrentUnit(player.Get());
    RunFrames(1);
    EXPECT_TRUE(hud->SectorMapButton->Interactable);
}

TEST_F(HudScreen_, TargetButtonsFollowTheTarget) {
    RunFrames(1);
    EXPECT_FALSE(hud->MatchTargetSpeedButton->Interactable);
    EXPECT_FALSE(hud->TargetOrdersButton->Interactable);
    ASSERT_TRUE(hud->TargetMenuButton) << "the ship panel's way to the target menu";
    EXPECT_FALSE(hud->TargetMenuButton->Interactable);
    hud->SetCurrentTarget(station.Get());
    RunFrames(1);
    EXPECT_TRUE(hud->MatchTargetSpeedButton->Interactable);
    EXPECT_TRUE(hud->TargetMenuButton->Interactable);
    // A station of the Union is neither the player's to order nor to enter, and it has a faction, so no claim.
    EXPECT_FALSE(hud->TargetOrdersButton->Interactable);
    EXPECT_FALSE(hud->EnterShipButton->Interactable);
    EXPECT_FALSE(hud->ClaimShipButton->Interactable);
}

// ---- Keys ----

TEST_F(HudScreen_, TurnKeysTurnAgainstTheRelaxingAndTheTurnComesBackOnRelease) {
    // A held key gains 0.5 net in 60 frames, as it adds 1 while the relaxing takes 0.5 away. So A
    // brings 0 to -0.5, Left goes on to -1, and 60 frames without a key come back to -0.5.
    holdKey(Key::A, 60);
    EXPECT_NEAR(ship().GetDesiredTurn(), -0.5, 0.03);
    holdKey(Key::Left, 60);
    EXPECT_NEAR(ship().GetDesiredTurn(), -1, 0.03);
    RunFrames(60);
    EXPECT_NEAR(ship().GetDesiredTurn(), -0.5, 0.03);

    // A and D together cancel out; only the relaxing is left.
    Input::Push(KeyEvent{Key::A, true});
    Input::Push(KeyEvent{Key::D, true});
    // Half as many frames relax half as much, which takes -0.5 to -0.25.
    RunFrames(30);
    EXPECT_NEAR(ship().GetDesiredTurn(), -0.25, 0.03);
}

TEST_F(HudScreen_, ThrottleKeysFillAndEmptyTheThrottleWithinItsBounds) {
    const Ref<UnitComponentHolder> holder = player->GetComponents();
    // The throttle moves by 0.5 in 60 frames and, unlike the turn, stays where it is left. W gives
    // 0.5, 120 frames of Up would add a full 1 but stop at the upper bound of 1, and 30 frames of
    // S take off 0.25.
    holder->SetEngineThrottle(0);
    holdKey(Key::W, 60);
    EXPECT_NEAR(holder->GetEngineThrottle(), 0.5, 0.03);
    holdKey(Key::Up, 120);
    EXPECT_FLOAT_EQ(holder->GetEngineThrottle(), 1);
    holdKey(Key::S, 30);
    EXPECT_NEAR(holder->GetEngineThrottle(), 0.75, 0.03);

    hud->AllowPlayerThrottle = false;
    // With the throttle keys allowed, 60 frames of Down would have brought 0.75 to 0.25.
    holdKey(Key::Down, 60);
    EXPECT_NEAR(holder->GetEngineThrottle(), 0.75, 0.03);
}

TEST_F(HudScreen_, TheVKeyTogglesTheCameraLock) {
    const bool before = hud->LockCameraToTarget;
    pressKey(Key::V);
    EXPECT_NE(hud->LockCameraToTarget, before);
    pressKey(Key::V);
    EXPECT_EQ(hud->LockCameraToTarget, before);
}

TEST_F(HudScreen_, SteeringSwitchedOffIgnoresTheTurnKeysAndClicks) {
    // Covers both ways to steer: the key must leave the desired turn at exactly 0, and the click
    // must start no auto-turn, which shows as still having arrived.
    hud->AllowPlayerSteering = false;
    holdKey(Key::D, 30);
    EXPECT_EQ(ship().GetDesiredTurn(), 0);
    hud->TargetSelectLeftButton();
    EXPECT_TRUE(hud->GetAutoTurnAngularArrived());
}

// ---- Touch devices ----

class HudOnTouch : public HudScreen_ {
protected:
    void SetUp() override {
        // Set before the base set-up, so that the HUD already finds a mobile device when it is
        // built.
        Host::SetMobile(true);
        HudScreen_::SetUp();
    }
    void TearDown() override {
        // These resets come before the base tear-down, while the controller's scene still exists,
        // so that tilt and the mobile flag do not carry over into the next test.
        controller->TiltControlEnabled = false;
        Input::SetAcceleration(Vec3());
        Host::SetMobile(false);
        HudScreen_::TearDown();
    }
};

TEST_F(HudOnTouch, WithoutTiltTheTurnButtonsShowAndAnUntouchedTurnRelaxesInTwoSeconds) {
    RunFrames(1);
    EXPECT_TRUE(hud->TurnButtonsRoot->IsActiveSelf());
    ship().SetDesiredTurn(1);
    // The turn relaxes by 0.5 a second, so 1 becomes 0.5 here and needs one more second to reach
    // 0. The additional 0.05 seconds cover frame rounding, and the exact 0 shows that the relaxing
    // stops there without overshooting.
    RunSeconds(1);
    EXPECT_NEAR(ship().GetDesiredTurn(), 0.5, 0.03);
    RunSeconds(1.05);
    EXPECT_EQ(ship().GetDesiredTurn(), 0);
    // Keys are the desktop's.
    holdKey(Key::D, 30);
    EXPECT_EQ(ship().GetDesiredTurn(), 0);
}

TEST_F(HudOnTouch, TiltSteersInsteadOfTheButtonsAndNothingElseRelaxesTheTurn) {
    controller->TiltControlEnabled = true;
    RunFrames(1);
    EXPECT_FALSE(hud->TurnButtonsRoot->IsActiveSelf());
    ship().SetDesiredTurn(0.6f);
    // Tilt is counted from this default reading, so a device held at it asks for no turn and the
    // 0.6 has to shrink.
    Input::SetAcceleration(Vec3(controller->TiltControlDefaultAccelerationX, 0, -1));
    RunFrames(1);
    EXPECT_LT(ship().GetDesiredTurn(), 0.6f) << "a level device eases the turn toward none";

    // Tipped to the right, the ship turns right, toward |a|^power × sensitivity: 0.5^6 × 18.
    Input::SetAcceleration(Vec3(controller->TiltControlDefaultAccelerationX + 0.5, 0, -1));
    // 0.5^6 is 0.015625, and times 18 that makes 0.28125. The turn eases toward this value, so
    // four seconds are given for it to settle within 0.005.
    RunSeconds(4);
    EXPECT_NEAR(ship().GetDesiredTurn(), 0.28125, 0.005);
    // Tipped far to the left, as far as the ship turns.
    Input::SetAcceleration(Vec3(controller->TiltControlDefaultAccelerationX - 0.8, 0, -1));
    // By the same formula 0.8^6 × 18 is about 4.72, far past the full turn, so the result is held
    // at 1, negative for left.
    RunSeconds(4);
    EXPECT_NEAR(ship().GetDesiredTurn(), -1, 0.005);
}

// ---- Auto-turn ----

TEST_F(HudScreen_, AutoTurnStartsBeyondATenthOfADegreeAndArrivesLevel) {
    placePlayer(Vec3());
    const float yaw = Unit::GetYBearing(player->GetTransform().GetForward());
    // An angle of 0.05 degrees is too small to start a turn, while 0.2 starts one that stays below
    // the 5 degrees needed for the arc.
    hud->SetAutoTurnDesiredAngleY(yaw + 0.05f);
    EXPECT_TRUE(hud->GetAutoTurnAngularArrived());
    hud->SetAutoTurnDesiredAngleY(yaw + 0.2f);
    EXPECT_FALSE(hud->GetAutoTurnAngularArrived());
    RunFrames(1);
    EXPECT_FALSE(hud->TurnSpriteRoot->IsActiveSelf()) << "the arc shows only beyond 5 degrees";

    // This overload takes a point in the world. A point 100 along +x from the ship has a bearing
    // of 90 degrees, to the right of the ship's present heading, so only the right-hand sprite may
    // show.
    hud->SetAutoTurnDesiredAngleY(player->GetTransform().GetPosition() + Vec3(100, 0, 0));
    RunFrames(1);
    EXPECT_TRUE(hud->TurnSpriteRoot->IsActiveSelf());
    EXPECT_TRUE(hud->ShipTurnSpriteR->IsActiveSelf());
    EXPECT_FALSE(hud->ShipTurnSpriteL->IsActiveSelf());
    // A ring cut to the quarter turn still to go: without its picture painted the cut leaves a solid wedge.
    const Material& arc = *hud->ShipTurnSpriteR->GetComponent<Sprite>()->look.material;
    ASSERT_TRUE(arc.texture);
    EXPECT_GT(arc.texture->GetWidth(), 0);
    // A quarter turn is 90 / 360 = 0.25 of the ring, so 0.75 of it is cut away. The tolerance
    // covers the little that the ship has turned in the frame before.
    EXPECT_NEAR(arc.Cutoff, 0.75f, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return hud->GetAutoTurnAngularArrived(); }, 20));
    EXPECT_NEAR(Unit::GetYBearing(player->GetTransform().GetForward()), 90, 0.5);
    // The ship must arrive without any pitch or roll left over, and with the desired turn back at
    // 0 so that it does not swing past the bearing.
    const Vec3 euler = player->GetTransform().GetLocalRotation().ToEuler();
    EXPECT_NEAR(euler.x, 0, 1e-3);
    EXPECT_NEAR(euler.z, 0, 1e-3);
    EXPECT_EQ(ship().GetDesiredTurn(), 0);
}

TEST_F(HudScreen_, ATurnKeyEndsAutoTurn) {
    hud->SetAutoTurnDesiredAngleY(player->GetTransform().GetPosition() + Vec3(-100, 0, 0));
    ASSERT_FALSE(hud->GetAutoTurnAngularArrived());
    // One short press is enough. The arrived flag also stands for no auto-turn running, so it
    // becomes true although the ship has not reached the bearing.
    pressKey(Key::D);
    EXPECT_TRUE(hud->GetAutoTurnAngularArrived());
}

// ---- Going back ----

TEST_F(HudScreen_, EscapeInFlightOpensThePauseMenuAndKeepsTheHud) {
    // A screen answers the back key once it has faded in.
    ASSERT_TRUE(RunUntil([&] { return hud->GetFadingState() == ScreenFadeState::None; }, 3));
    pressKey(Key::Escape);
    const Ref<UIScreenNavigator> screens = ui->screenNavigator;
    // Asks the navigator anew on each call, because the current screen changes while frames run.
    // The wait below also allows for there being no current screen for a while.
    const auto current = [&] { return screens->GetCurrentScreen().Get(); };
    ASSERT_TRUE(RunUntil([&] { return current() && current() != static_cast<ScreenBase*>(hud.Get()); }, 3));
    EXPECT_EQ(current()->GetScreenType(), std::type_index(typeid(PauseMenuUI)));
    // The pause menu goes on top of the HUD and does not replace it: the HUD stays the root of the
    // navigation.
    EXPECT_EQ(screens->GetRootScreen().Get(), static_cast<ScreenBase*>(hud.Get()));
    EXPECT_TRUE(hud->IsInNavigationStack());
}

// A turret bought or sold at a station changes the ship while another screen covers the HUD.
TEST_F(HudScreen_, ComingBackToFlightFindsATractorBeamFittedMeanwhile) {
    ASSERT_FALSE(hud->GetPlayerTractorTurret());
    // A message box is enough to make the HUD stop being the current screen, which is the
    // condition this test needs.
    ui->ShowMessageBox("A station's shop");
    ASSERT_TRUE(RunUntil([&] { return ui->GetMessageBoxScreen() && ui->GetMessageBoxScreen()->IsCurrentScreen(); }, 3));
    const Ref<MessageBoxScreen> box = ui->GetMessageBoxScreen();
    const Ref<ComponentBay> bay = player->GetGameObject().Find("TractorBay")->GetComponent<ComponentBay>();
    const Ref<ComponentClass> tractor = Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/TractorS1");
    ASSERT_TRUE(bay && tractor);
    bay->InstallComponent(*tractor);
    // Installing the turret changes nothing for the HUD while it is covered; it looks for the
    // turret again when it becomes the current screen.
    EXPECT_FALSE(hud->GetPlayerTractorTurret());

    box->Ok();
    ASSERT_TRUE(RunUntil([&] { return hud->IsCurrentScreen(); }, 3));
    EXPECT_EQ(hud->GetPlayerTractorTurret(), bay->GetInstalledComponent());

    bay->DestroyInstalledComponent();
    // The second message box is the same screen as the first, so the earlier reference serves for
    // the wait and for Ok().
    ui->ShowMessageBox("Sold again");
    ASSERT_TRUE(RunUntil([&] { return box->IsCurrentScreen(); }, 3));
    box->Ok();
    ASSERT_TRUE(RunUntil([&] { return hud->IsCurrentScreen(); }, 3));
    EXPECT_FALSE(hud->GetPlayerTractorTurret());
}

// ---- Docking ----

TEST_F(HudScreen_, TheDockButtonShowsAtAFriendlyStationInRangeAndNotAtAHostileOne) {
    hud->SetCurrentTarget(station.Get());
    // CanRequestDockAtUnit answers at once, but the button gets 1.2 seconds to follow after each
    // change before its state is read.
    RunSeconds(1.2);
    EXPECT_FALSE(hud->DockButton->GetGameObject().IsActiveSelf()) << "300 away is out of range";

    placePlayer(station->GetTransform().GetPosition() - Vec3(0, 0, 100));
    EXPECT_TRUE(hud->CanRequestDockAtUnit(player.Get(), station.Get()));
    RunSeconds(1.2);
    EXPECT_TRUE(hud->DockButton->GetGameObject().IsActiveSelf());

    // The distance stays as it was, so only the hostility can be what hides the button.
    station->GetFaction()->SetAsHostileToTwoWay(*player->GetFaction(), 0, true);
    EXPECT_FALSE(hud->CanRequestDockAtUnit(player.Get(), station.Get()));
    RunSeconds(1.2);
    EXPECT_FALSE(hud->DockButton->GetGameObject().IsActiveSelf());
}

// A station that thinks too little of the player to let it in, though not at war with it.
TEST_F(HudScreen_, ARefusedDockRequestIsSentAgainOnlyAfterThreeSeconds) {
    placePlayer(station->GetTransform().GetPosition() - Vec3(0, 0, 100));
    // An opinion 0.05 below the minimum still lets the request be made but gets it refused. The
    // test needs that difference: a refusal leaves a message to count and the ship undocked.
    station->GetFaction()->SetOpinionWith(*player->GetFaction(), Faction::MinOpinionForOtherFactionToDock - 0.05f);
    ASSERT_TRUE(hud->CanRequestDockAtUnit(player.Get(), station.Get())) << "no longer friendly enough to dock";
    const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
    messages->ClearMessages();
    // Adds shown and queued messages, since a new one may have to wait behind another.
    const auto said = [&] { return messages->GetShownMessageCount() + messages->GetQueuedMessageCount(); };
    hud->SetCurrentTarget(station.Get());

    hud->TryDockAtTarget();
    EXPECT_EQ(said(), 1);
    RunSeconds(2);
    hud->TryDockAtTarget();
    EXPECT_EQ(said(), 1) << "the same station within 3 s";
    // That makes 3.2 seconds since the first request but only 1.2 since the ignored one. The
    // request goes out, so an ignored attempt must not start the wait over.
    RunSeconds(1.2);
    hud->TryDockAtTarget();
    EXPECT_EQ(said(), 2);
    EXPECT_FALSE(player->IsDocked());
}

TEST_F(HudScreen_, AUnitWithoutAFactionCannotBeDockedAt) {
    placePlayer(station->GetTransform().GetPosition() - Vec3(0, 0, 100));
    // The ship is within docking range here, so it is the empty faction that has to give a plain
    // false.
    station->SetFaction(nullptr);
    EXPECT_FALSE(hud->CanRequestDockAtUnit(player.Get(), station.Get()));
}

// ---- Speed ----

TEST_F(HudScreen_, MatchingAFasterTargetGivesFullThrottle) {
    const Ref<UnitComponentHolder> holder = player->GetComponents();
    holder->SetEngineThrottle(0.2f);
    hud->SetCurrentTarget(hostile.Get());
    // Matching this speed would take more than the ship can give, so the throttle goes from 0.2 to
    // its upper bound of 1.
    hostile->GetActiveUnit()->GetUnitRigidBody()->SetVelocity(Vec3(0, 0, 10000));
    hud->MatchTargetSpeed();
    EXPECT_FLOAT_EQ(holder->GetEngineThrottle(), 1);
}

// ---- The targetted warning ----

TEST_F(HudScreen_, TwoPilotsTargettingThePlayerWithinTheIntervalGiveOneWarning) {
    const Ref<QuickMsgDisplay> messages = ui->GetQuickMsg().As<QuickMsgDisplay>();
    ASSERT_TRUE(messages);
    messages->ClearMessages();
    const int before = messages->GetShownMessageCount() + messages->GetQueuedMessageCount();
    hud->NotifyPlayerTargettedByAI(*hostile);
    const float first = hud->GetLastTargettedByTime();
    EXPECT_EQ(hud->GetLastTargettedByFaction(), hostile->GetFaction());
    RunSeconds(0.2);
    // At four times the speed, 1.25 seconds count as 5 of game time, or 5.2 with the 0.2 before,
    // which is why the second notice comes later than first + 4. It updates the time but adds no
    // message. The scale has to go back to 1, as it would hold for whatever runs next.
    Time::SetScale(4);
    RunSeconds(1.25);
    Time::SetScale(1);
    hud->NotifyPlayerTargettedByAI(*hostile);
    EXPECT_GT(hud->GetLastTargettedByTime(), first + 4);
    EXPECT_EQ(messages->GetShownMessageCount() + messages->GetQueuedMessageCount(), before + 1);
}

// ---- HUD elements ----

TEST_F(HudScreen_, ElementsWithAnObjectHideAndShowAndTheOthersDoNothing) {
    const Ref<GameObject> tractor = hud->GetHudComponent(HudComponent::TractorLoot);
    ASSERT_TRUE(tractor);
    hud->SetHudComponentVisible(HudComponent::TractorLoot, false);
    EXPECT_FALSE(tractor->IsActiveSelf());
    hud->SetHudComponentVisible(HudComponent::TractorLoot, true);
    EXPECT_TRUE(tractor->IsActiveSelf());
    // None of these values has an object, including the raw 99 cast to the type. Asking for one
    // gives an empty reference and hiding one does nothing, so callers need no check first.
    for (const HudComponent none : {HudComponent::TargetSprites, HudComponent::ControlsBg, HudComponent(99)}) {
        EXPECT_FALSE(hud->GetHudComponent(none));
        hud->SetHudComponentVisible(none, false);
    }
}

TEST_F(HudScreen_, ANarrowDisplayKeepsTheMiddleOfTheViewAsClearAsASixteenByNineOne) {
    const Ref<GameObject> left = hud->GetGameObject().Find("FlightBackdrop");
    const Ref<GameObject> right = hud->GetGameObject().Find("TargetPanel");
    ASSERT_TRUE(left && right);
    const Display before = Host::GetDisplay();
    // The share of the display's width between the flight controls at the left and the target panel at the right.
    const auto clearShare = [&](int width, int height) {
        Host::SetDisplay({width, height, 0});
        // The frames and the refresh let the layout follow the new display before the rectangles
        // are read. Dividing the gap by the width makes displays of different sizes comparable.
        RunFrames(2);
        Widgets::Refresh();
        const double from = left->GetComponent<Widget>()->GetScreenRect().Max().x;
        const double to = right->GetComponent<Widget>()->GetScreenRect().x;
        return (to - from) / width;
    };
    const double wide = clearShare(1280, 720);
    const double narrow = clearShare(1024, 768);
    const double wider = clearShare(2520, 1080);
    // Put back before the expectations, so the display is restored whatever they find.
    Host::SetDisplay(before);
    EXPECT_GT(wide, 0.35);
    EXPECT_NEAR(narrow, wide, 0.01) << "4:3 crowds the panels into the middle";
    // At 21:9 the panels must leave a larger share free than at 16:9, whereas 4:3 only has to keep
    // the same share within 0.01.
    EXPECT_GT(wider, wide);
}

TEST(HudScreenUI, AViewportPointIsOnScreenWithinTheUnitSquareInFront) {
    struct Case {
        Vec3 point;
        bool inScreen;
    };
    // The left and lower edges at 0 belong to the screen, but x = 1 does not. Depth must be above
    // 0, so a point at depth 0 fails just like one behind the camera, even in the middle of the
    // view.
    for (const Case& c : {Case{{0, 0, 1}, true}, Case{{0.999, 0.5, 0.1}, true}, Case{{1, 0.5, 1}, false},
                          Case{{0.5, -0.01, 1}, false}, Case{{0.5, 0.5, 0}, false}, Case{{0.5, 0.5, -1}, false}})
        EXPECT_EQ(HudScreenUI::IsViewportPositionInScreen(c.point), c.inScreen) << c.point.x << " " << c.point.y;
}

} // namespace gatewake
