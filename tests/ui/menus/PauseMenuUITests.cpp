/*
 * Checks the pause menu over a running world: how opening it pauses the game, what speed comes
 * back when it or a message box closes, and what quitting, saving and loading do to the screens.
 * The fixture's tests drive the navigator, engine, hud and ui that they inherit from OrdersWorld.
 * Most open the menu through openMenu, then call a button's handler or click its centre and wait
 * for the next screen to become current. The preload test does without the fixture and boots the
 * game itself, as it must see the menu before anything has opened it.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "ui/framework/MessageBoxScreen.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/PauseMenuUI.h"
#include "ui/menus/saves/HeaderOnlySaveFormat.h"
#include "ui/menus/saves/LoadGameUI.h"

#include <fstream>

namespace gatewake {

namespace {

class PauseMenu_ : public OrdersWorld {
protected:
    // The pause state is read before the menu opens, so it tells whether the game had already been
    // paused: false for a running game, true when a test has paused the engine first.
    Ref<PauseMenuUI> openMenu() {
        ScreenNavigatorExtensions::ShowPauseMenu(*navigator, engine->IsPaused());
        const Ref<PauseMenuUI> menu = waitForCurrent<PauseMenuUI>();
        // The back key and the buttons wait for the menu to have faded in.
        RunSeconds(1);
        return menu;
    }
};

TEST(PauseMenuPreload, TheGameLoadsTheMenuHiddenAtStartAndOutOfTheStack) {
    MountContent();
    SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
    RunFrames(3);
    const Ref<UIRoot> root = UIRoot::GetInstance();
    ASSERT_TRUE(root && root->screenNavigator);
    // GetLoadedScreen is asked without any earlier call to show the menu, so a menu found here was
    // loaded by the start alone.
    const Ref<PauseMenuUI> loaded = root->screenNavigator->GetLoadedScreen<PauseMenuUI>();
    ASSERT_TRUE(loaded) << "the menu is loaded before it is first asked for";
    EXPECT_FALSE(loaded->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(loaded->IsInNavigationStack());
    EXPECT_EQ(Time::GetScale(), 1) << "loading it pauses nothing";
}

TEST_F(PauseMenu_, ItPausesAndResumingRestoresWhatItFound) {
    // Starting at 2 keeps the later check honest: had the speed been 1 from the beginning, an
    // expected 1 could not tell a reset from a restored value.
    Time::SetScale(2);
    const Ref<PauseMenuUI> menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(engine->IsPaused());
    menu->ResumeButton_Activated();
    RunFrames(2);
    EXPECT_TRUE(hud->IsCurrentScreen());
    EXPECT_EQ(Time::GetScale(), 1) << "a running game resumes at normal speed";

    // The engine is paused before openMenu runs, which therefore passes true, and resuming must
    // leave a pause that the menu did not cause.
    engine->SetPaused(true);
    openMenu()->ResumeButton_Activated();
    RunFrames(2);
    EXPECT_TRUE(engine->IsPaused()) << "a game that was paused stays paused";
}

TEST_F(PauseMenu_, AMessageThatPausesASpedUpGameGivesTheSpeedBackToEaseDownOnceTheControlIsLetGo) {
    // Held for a second of frames, the control speeds the game up.
    for (int frame = 0; frame < 60; ++frame) {
        // One call in each frame plays the held control. When the loop ends the calls stop, and
        // that is the letting go.
        engine->AddPlayerTimeCompression();
        RunFrames(1);
    }
    const float raised = Time::GetScale();
    // The check after the answer has a tolerance of 0.1, so a raised speed close to 1 would let it
    // pass even if the speed had been reset to 1.
    ASSERT_GT(raised, 1.5f);
    ui->ShowMessageBox("Incoming hail");
    ASSERT_TRUE(RunUntil([&] { return ui->GetMessageBoxScreen() && ui->GetMessageBoxScreen()->IsCurrentScreen(); }, 3));
    EXPECT_TRUE(engine->IsPaused());
    // This second passes while the game is paused, so the check below also shows that the raised
    // speed does not ease down behind the message.
    RunSeconds(1);
    ui->GetMessageBoxScreen()->Ok();
    // No frame runs between the answer and this check, so easing down has had no time to lower the
    // speed.
    EXPECT_NEAR(Time::GetScale(), raised, 0.1f) << "the answer gives back the speed the message found";
    RunSeconds(4);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(engine->PlayerTimeCompression());
}

TEST_F(PauseMenu_, TheBackKeyOnTheHudOpensTheMenuAndOnTheMenuResumes) {
    RunSeconds(1);
    // The press and the release are pushed with a frame between them, so that the press is handled
    // before the release arrives.
    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::Escape, false});
    const Ref<PauseMenuUI> menu = waitForCurrent<PauseMenuUI>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(engine->IsPaused());
    // The menu was not opened through openMenu here, so the wait for its fade has to be made
    // before the second press.
    RunSeconds(1);
    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::Escape, false});
    RunFrames(2);
    EXPECT_TRUE(hud->IsCurrentScreen());
    EXPECT_FALSE(engine->IsPaused());
}

TEST_F(PauseMenu_, QuitThenCancelLeavesTheMenuOpenAndTheGamePaused) {
    const Ref<PauseMenuUI> menu = openMenu();
    ASSERT_TRUE(menu);
    menu->QuitButton_Activated();
    const Ref<MessageBoxScreen> box = waitForCurrent<MessageBoxScreen>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetText(), "Are you sure you want to quit?");
    box->Cancel();
    RunFrames(2);
    EXPECT_TRUE(menu->IsCurrentScreen());
    EXPECT_TRUE(engine->IsPaused());
}

TEST_F(PauseMenu_, SavingFollowsTheWorldsPermissionAndTheDockRule) {
    const Ref<PauseMenuUI> menu = openMenu();
    ASSERT_TRUE(menu);
    GameSettings& settings = engine->GetGameSettings();
    const bool dockRule = settings.SaveOnlyWhenDocked;
    // Each rule is tried alone: with the dock rule off saving is allowed, with it on saving is
    // refused in flight, and with it off again the world's permission refuses by itself.
    settings.SaveOnlyWhenDocked = false;
    EXPECT_TRUE(menu->AllowSave());
    settings.SaveOnlyWhenDocked = true;
    EXPECT_FALSE(menu->AllowSave()) << "flying in space";
    settings.SaveOnlyWhenDocked = false;
    const Ref<WorldPlayerPermissions> permissions = engine->world->GetPermissions();
    ASSERT_TRUE(permissions);
    const bool allowed = permissions->AllowSaving;
    permissions->AllowSaving = false;
    EXPECT_FALSE(menu->AllowSave());
    // AllowSave is asked straight after each change, but the button is read only after a Refresh
    // has passed the answer on to it.
    menu->Refresh();
    EXPECT_FALSE(menu->SaveGameButton->Interactable);
    permissions->AllowSaving = allowed;
    menu->Refresh();
    EXPECT_TRUE(menu->SaveGameButton->Interactable);
    settings.SaveOnlyWhenDocked = dockRule;
}

TEST_F(PauseMenu_, SavingSaysWhetherTheFileWasWrittenAndLeavesTheMenuOpenOverThePausedGame) {
    const std::filesystem::path data = MakeTempFolder();
    Host::SetDataFolder(data);
    const HeaderOnlySaveFormat format;
    // A name typed by the player stays in the save, but its separators never reach the file's name.
    engine->GetLocalPlayer()->GetPerson()->Name = "Ann/../Bee";
    const Ref<PauseMenuUI> menu = openMenu();
    ASSERT_TRUE(menu);
    ClickCentreOf(*menu->SaveGameButton);
    Ref<MessageBoxScreen> box = waitForCurrent<MessageBoxScreen>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetText(), "Game saved OK");
    // Both slashes of "Ann/../Bee" become underscores and the dots stay, giving "Ann_.._Bee", so
    // the name remains one file inside SaveGames and not a path that climbs out of it.
    const std::filesystem::path saved = data / "SaveGames" / "001_Ann_.._Bee_001.dat";
    EXPECT_TRUE(std::filesystem::exists(saved)) << saved;
    RunSeconds(1);
    box->Ok();
    RunFrames(2);
    EXPECT_TRUE(menu->IsCurrentScreen());
    EXPECT_TRUE(engine->IsPaused());

    // A file where the save folder would go fails the save, and the player is told.
    std::filesystem::remove_all(data / "SaveGames");
    // The temporary stream closes at the end of this statement, so a plain file named SaveGames is
    // on disk before the next save needs a folder of that name.
    std::ofstream(data / "SaveGames") << "in the way";
    {
        // The block keeps the expected error to this one save.
        const ExpectedError failed("Cannot save game. Validation failed");
        menu->SaveGameButton_Activated();
    }
    box = waitForCurrent<MessageBoxScreen>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetText(), "Game save failed");
}

TEST_F(PauseMenu_, LoadOpensTheSavedGamesOverTheMenu) {
    const Ref<PauseMenuUI> menu = openMenu();
    ASSERT_TRUE(menu);
    ClickCentreOf(*menu->LoadGameButton);
    EXPECT_TRUE(waitForCurrent<LoadGameUI>());
    // Opening another screen over the menu must not count as leaving it, so the pause holds.
    EXPECT_TRUE(engine->IsPaused());
}

} // namespace

} // namespace gatewake
