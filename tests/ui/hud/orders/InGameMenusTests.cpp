/*
 * Drives the in-game menus, mostly with pointer and key input, and checks which panel is open and
 * what the buttons do to the waypoint, the clock, the pause and the ship's name. The fixture
 * spawns its own set of menus and counts their change events; panels are told apart by the names
 * of their objects. The last test works on the HUD's own menus instead, as it checks their effect
 * on the HUD's speech box.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextField.h"
#include "ui/hud/orders/InGameMenuBase.h"
#include "ui/hud/orders/InGameMenuControllerUI.h"
#include "ui/menus/RenameUnitScreen.h"

#include <string>

namespace gatewake {

namespace {

/// The HUD's menus on a canvas of their own over the HUD's world.
class InGameMenus_ : public OrdersWorld {
protected:
    void SetUp() override {
        OrdersWorld::SetUp();
        if (HasFatalFailure())
            return;
        const Ref<GameObject> canvas = SpawnYaml("base: Widgets/Canvas\nCanvas: {Order: 50}\n"
                                                 "children: [{name: Menus, base: Widgets/Hud/Menus}]");
        menus = canvas->GetComponentInChildren<InGameMenuControllerUI>();
        ASSERT_TRUE(menus);
        menus->MenuChanged.Subscribe(*menus, [this](InGameMenuController&) { ++changes; });
        RunFrames(1);
    }

    Ref<Button> buttonNamed(const std::string& path) const {
        const Ref<GameObject> found = menus->GetGameObject().Find(path);
        return found ? found->GetComponent<Button>() : nullptr;
    }

    // Gives a word instead of null when no panel is open, so that a failed check prints a readable
    // name.
    std::string openMenu() const {
        const Ref<InGameMenuBase> open = menus->GetCurrentGameMenu();
        return open ? open->GetGameObject().GetName() : "none";
    }

    Ref<InGameMenuControllerUI> menus;
    int changes = 0;
};

// One button both opens and goes back. The four changes are ShipMenu opened, NavigationMenu in its
// place, back to ShipMenu, and closed.
TEST_F(InGameMenus_, TheMenuButtonOpensTheFirstPanelAndStepsBackThroughThoseOpenedFromIt) {
    ClickCentreOf(*buttonNamed("Bar/Menu"));
    EXPECT_EQ(openMenu(), "ShipMenu");
    ClickCentreOf(*buttonNamed("ShipMenu/Navigation"));
    EXPECT_EQ(openMenu(), "NavigationMenu");
    EXPECT_FALSE(menus->GetGameObject().Find("ShipMenu")->IsActiveSelf()) << "one panel at a time";
    ClickCentreOf(*buttonNamed("Bar/Menu"));
    EXPECT_EQ(openMenu(), "ShipMenu");
    ClickCentreOf(*buttonNamed("Bar/Menu"));
    EXPECT_EQ(openMenu(), "none");
    EXPECT_EQ(changes, 4);
}

TEST_F(InGameMenus_, TheTargetPanelSetsTheWaypointOnTheTargetAndClearsItOnASecondPress) {
    const Ref<GamePlayer> local = engine->GetLocalPlayer();
    hud->SetCurrentTarget(station.Get());
    ClickCentreOf(*buttonNamed("Bar/Menu"));
    ClickCentreOf(*buttonNamed("ShipMenu/Target"));
    ASSERT_EQ(openMenu(), "TargetMenu");
    const Ref<Button> waypoint = buttonNamed("TargetMenu/Waypoint");
    ASSERT_TRUE(waypoint && waypoint->IsInteractable());
    ClickCentreOf(*waypoint);
    EXPECT_EQ(local->GetCustomUnitWaypoint(), station);
    EXPECT_TRUE(menus->GetGameObject().Find("TargetMenu/Waypoint/On")->IsActiveSelf());
    ClickCentreOf(*waypoint);
    EXPECT_FALSE(local->HasCustomWaypoint());

    hud->SetCurrentTarget(nullptr);
    // A frame is run so that the open panel can see that the target is gone.
    RunFrames(1);
    EXPECT_FALSE(waypoint->IsInteractable()) << "no target";
}

// With a timeout of T, the panel is still open at T - 1. The press on Navigation starts the count
// again, so another T - 1 leaves it open although about 2T - 2 have passed since the menu was
// opened; 2 seconds more make T + 1 since the last press, and it closes.
TEST_F(InGameMenus_, APanelLeftAloneClosesAfterTheTimeoutOnTheRealClockUnlessItMayNot) {
    // At scale 0 game time stands still, so only a timeout counted on the real clock can run out.
    Time::SetScale(0);
    ClickCentreOf(*buttonNamed("Bar/Menu"));
    RunSeconds(InGameMenuControllerUI::DefaultMenuTimeout - 1);
    EXPECT_EQ(openMenu(), "ShipMenu");
    ClickCentreOf(*buttonNamed("ShipMenu/Navigation"));
    RunSeconds(InGameMenuControllerUI::DefaultMenuTimeout - 1);
    EXPECT_EQ(openMenu(), "NavigationMenu") << "a press inside the menus restarts the timeout";
    RunSeconds(2);
    EXPECT_EQ(openMenu(), "none") << "the timeout runs on while the game is paused";

    ClickCentreOf(*buttonNamed("Bar/Menu"));
    // The flag sits on the open panel and not on the controller, so it can be set only after the
    // menu is opened.
    menus->GetCurrentGameMenu()->AllowAutoClose = false;
    RunSeconds(InGameMenuControllerUI::DefaultMenuTimeout + 1);
    EXPECT_EQ(openMenu(), "ShipMenu");
}

TEST_F(InGameMenus_, TimeRunsFasterWhileTheButtonIsHeldAndPauseResumesAtNormalSpeed) {
    const Ref<Button> faster = buttonNamed("Bar/Time");
    const Vec2 centre = faster->GetWidget().GetScreenRect().Centre();
    // The press is pushed by hand because it has to be held: the move puts the pointer on the
    // button, and the release comes only after 30 frames.
    Input::Push(PointerEvent{PointerEvent::Kind::Move, centre});
    Input::Push(PointerEvent{PointerEvent::Kind::Down, centre});
    RunFrames(30);
    EXPECT_GT(Time::GetScale(), 1) << "held down, the button compresses time every frame";
    Input::Push(PointerEvent{PointerEvent::Kind::Up, centre});
    RunFrames(1);

    ClickCentreOf(*buttonNamed("Bar/Pause"));
    EXPECT_TRUE(engine->IsPaused());
    ClickCentreOf(*buttonNamed("Bar/Pause"));
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_F(InGameMenus_, LeavingTheRenameScreenByGoingBackResumesTheGameAndKeepsTheName) {
    const std::string name = player->GetComponents()->GetShipName();
    ClickCentreOf(*buttonNamed("Bar/Menu"));
    ClickCentreOf(*buttonNamed("ShipMenu/Rename"));
    const Ref<RenameUnitScreen> rename = waitForCurrent<RenameUnitScreen>();
    ASSERT_TRUE(rename);
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_EQ(rename->InputField->GetText(), name);
    // The new text is entered but not confirmed, so going back has to drop it.
    rename->InputField->SetText("Other");
    // The back key waits for the screen to have faded in.
    RunSeconds(1);

    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::Escape, false});
    RunFrames(2);
    EXPECT_FALSE(rename->IsCurrentScreen());
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_EQ(player->GetComponents()->GetShipName(), name);
}

TEST_F(InGameMenus_, TheHudsSpeechBoxMakesWayForAnOpenPanel) {
    const Ref<SpeechModel> speech = hud->SpeechModel;
    const Ref<InGameMenuControllerUI> hudMenus = hud->InGameMenuController;
    ASSERT_TRUE(speech && speech->DialogRoot && hudMenus);
    const Ref<SpeechRequest> request = speech->AddRequest(nullptr, "Wing", "Closing on the target.", 0);
    ASSERT_TRUE(request);
    // The request was made with a null source, so it is marked to play without one before the wait
    // below.
    request->PlayWhenSourceNull = true;
    ASSERT_TRUE(RunUntil([&] { return speech->IsShowingSpeech(); }, 5));
    RunFrames(1);
    EXPECT_TRUE(speech->DialogRoot->IsActiveSelf());

    // The box has to hide and come back within these calls, since no frame runs before either
    // check.
    hudMenus->MenuButtonOpenClick();
    EXPECT_FALSE(speech->DialogRoot->IsActiveSelf());
    hudMenus->Close();
    EXPECT_TRUE(speech->DialogRoot->IsActiveSelf());
}

} // namespace

} // namespace gatewake
