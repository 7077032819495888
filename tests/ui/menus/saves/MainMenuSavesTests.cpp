/*
 * Checks what the main menu does with saves without going through the load screen: continuing the
 * newest file, refusing one whose scenario is gone, reloading from inside a running world, and
 * hiding its buttons when saving is off. Files are written through writeSave, and then the menu or
 * SaveGameUtilities is asked directly. The outcome is read from the loader's LoadingScenario event
 * and from the queued scenarios.
 */
#include "ui/menus/saves/SavedGamesMenu.h"

#include "platform/widgets/Button.h"
#include "ui/framework/MessageBoxScreen.h"

namespace gatewake {
namespace {

// Adds nothing to its base; it only gives these tests a suite name of their own.
class MainMenuSaves : public SavedGamesMenu {};

TEST_F(MainMenuSaves, ContinuePicksTheNewestFileWhateverItsStampAfterTheQuestion) {
    // Stamped 23:00 but written first, so it would win by stamp and loses by file time to the one
    // stamped 8:00. The pause in writeSave keeps the two file times apart.
    writeSave({.fileName = "later-stamp.dat", .timeStamp = at(23)});
    // Unreadable files are passed over; the newest readable one is continued even at a version that cannot load.
    const std::string newest = writeSave({.fileName = "newest.dat", .timeStamp = at(8), .version = {1, 7, 0}});
    ASSERT_TRUE(AtomicFile::Replace(SaveGameUtilities::GetSaveDirectory() / "broken.dat",
                                    std::vector<std::uint8_t>{1}) == std::nullopt);
    // The files were written after the menu came up, so it has to look again before its buttons
    // can reflect them.
    menu->Refresh();
    EXPECT_TRUE(menu->ContinueGameButton->Interactable);
    EXPECT_TRUE(menu->LoadGameButton->Interactable);

    std::string continued;
    loader->LoadingScenario.Subscribe(
        *menu, [&](UIScenarioLoader&, ScenarioLoadData& data) { continued = data.FullSaveGamePath; });
    menu->PromptForContinueGame();
    const Ref<MessageBoxScreen> box = waitForScreen<MessageBoxScreen>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetText(), "Continue last saved game?");
    RunSeconds(1);
    box->Cancel();
    RunFrames(2);
    EXPECT_TRUE(queued.empty()) << "cancelled";

    // The Ok is handed straight to the handler of the box's result, which spares opening the box a
    // second time.
    menu->MessageBoxScreen_Dismissed(MessageBoxResult::Ok);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front()->UniqueId, 3);
    EXPECT_EQ(continued, newest);
    EXPECT_EQ(controller->LaunchOrigin, EngineLaunchSource::Unspecified);
}

TEST_F(MainMenuSaves, ASaveOfAScenarioTheGameNoLongerHasIsRefusedAndTheMenuStays) {
    writeSave({.fileName = "gone.dat", .scenarioId = 9999});
    {
        // The refusal is logged as an error, so the error is announced for this block alone; one
        // logged later would still count.
        const ExpectedError refused("Unable to LoadScenario. Null ScenarioInfo specified");
        menu->ContinueGame();
    }
    RunFrames(2);
    EXPECT_TRUE(queued.empty());
    EXPECT_TRUE(menu->IsCurrentScreen());
}

TEST_F(MainMenuSaves, ReloadingTheLastSaveEndsTheRunningWorldWithoutErrors) {
    const std::string path = writeSave({.fileName = "AutoSave0.dat", .isAutoSave = true});
    // The reference tests false once the engine is gone, which is what the wait at the end polls
    // for.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    ASSERT_TRUE(engine);
    std::string reloaded;
    loader->LoadingScenario.Subscribe(
        *menu, [&](UIScenarioLoader&, ScenarioLoadData& data) { reloaded = data.FullSaveGamePath; });
    // Asked from inside the running world, as a respawn asks: its groups and units must not outlive its engine.
    EXPECT_TRUE(SaveGameUtilities::TryLoadLastSavedGame(*loader));
    EXPECT_EQ(reloaded, path);
    ASSERT_TRUE(RunUntil([&] { return !engine; }, 5)) << "the running world did not end";
}

TEST_F(MainMenuSaves, WithSavingSwitchedOffContinueAndLoadAreHidden) {
    writeSave({.fileName = "a.dat"});
    controller->GameSaveEnabled = false;
    menu->Refresh();
    EXPECT_FALSE(menu->ContinueGameButton->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(menu->LoadGameButton->GetGameObject().IsActiveSelf());
    // The flag sits on the controller and not on the fixture, so it is switched back on before the
    // test ends.
    controller->GameSaveEnabled = true;
}

} // namespace
} // namespace gatewake
