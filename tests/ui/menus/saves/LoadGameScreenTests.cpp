/*
 * Checks the load screen against save files written to disk: the order of the list, the details of
 * the chosen save, which saves may be loaded, and what loading and deleting do. The fixture's
 * tests write their files first and then call open(), so that the list has them to find. They act
 * through button clicks or the screen's own methods, and answer() replies to the message box that
 * a deletion brings up. The sorting test needs no screen and works on bare headers.
 */
#include "ui/menus/saves/SavedGamesMenu.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "support/FailingFileLayer.h"
#include "ui/framework/MessageBoxScreen.h"
#include "ui/menus/saves/LoadGameItemsUI.h"
#include "ui/menus/saves/LoadGameUI.h"

#include <cmath>
#include <limits>

namespace gatewake {
namespace {

// The save folder and the format come from SavedGamesMenu, so a test sees the files it wrote and
// no others.
class LoadGameScreen : public SavedGamesMenu {
protected:
    // The result can be null when the screen does not come up, so callers assert it before use.
    Ref<LoadGameUI> open() {
        menu->LoadGame();
        const Ref<LoadGameUI> screen = waitForScreen<LoadGameUI>();
        // The buttons and the message boxes wait for the screen to have faded in.
        RunSeconds(1);
        return screen;
    }

    /// The rows in use, top to bottom.
    static std::vector<Ref<LoadGameItemUI>> rowsOf(const LoadGameUI& screen) {
        std::vector<Ref<LoadGameItemUI>> rows;
        // The count comes from the active items and not from the row objects, so a row object
        // beyond the last save is left out.
        const int shown = static_cast<int>(screen.ItemsList->GetActiveItems().size());
        rows.reserve(static_cast<std::size_t>(shown));
        for (int i = 0; i < shown; ++i)
            rows.push_back(screen.ItemsList->GetUIItems().at(i).As<LoadGameItemUI>());
        return rows;
    }

    // The pointer to member picks the label to read from each row, so one helper serves every
    // column; &LoadGameItemUI::DateLabel, for example, gives the dates from top to bottom.
    static std::vector<std::string> column(const LoadGameUI& screen, Ref<Label> LoadGameItemUI::* label) {
        std::vector<std::string> texts;
        for (const Ref<LoadGameItemUI>& row : rowsOf(screen))
            texts.push_back((*row.*label)->Text);
        return texts;
    }

    // A missing object counts as not shown, so an EXPECT_FALSE on it passes for a null reference
    // too.
    static bool isShown(const Ref<GameObject>& object) { return object && object->IsActiveSelf(); }

    /// Answers the message box that the screen has just asked.
    void answer(MessageBoxResult result) {
        const Ref<MessageBoxScreen> box = waitForScreen<MessageBoxScreen>();
        // This assertion leaves only the helper. The calling test goes on, and its own checks then
        // run without an answer having been given.
        ASSERT_TRUE(box);
        RunSeconds(1);
        result == MessageBoxResult::Ok ? box->Ok() : box->Cancel();
        // The caller checks files and rows right after this returns, so the answer is given two
        // frames to take effect.
        RunFrames(2);
    }
};

TEST_F(LoadGameScreen, ListsTheSavesNewestFirstByTheirStampsWithTheirNumbersAndDates) {
    // The files are written in the order 10:00, 12:05, 11:00. Sorted by the time of writing the
    // list would begin with 1234; sorted by stamp it begins with the autosave.
    writeSave({.fileName = "001_Ann_001.dat", .timeStamp = at(10), .globalSaveNumber = 7});
    writeSave({.fileName = "AutoSave0.dat", .timeStamp = at(12, 5), .isAutoSave = true, .globalSaveNumber = -1});
    writeSave({.fileName = "1234_Ann_002.dat", .timeStamp = at(11), .globalSaveNumber = 1234});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    // Numbers are padded to three digits and longer ones stay whole: 7 reads "007" and 1234 reads
    // "1234". The autosave shows "Auto" in place of its -1.
    EXPECT_EQ(column(*screen, &LoadGameItemUI::SaveCountLabel), (std::vector<std::string>{"Auto", "1234", "007"}));
    EXPECT_EQ(column(*screen, &LoadGameItemUI::DateLabel),
              (std::vector<std::string>{"30-Dec-2026 12:05", "30-Dec-2026 11:00", "30-Dec-2026 10:00"}));
    EXPECT_EQ(column(*screen, &LoadGameItemUI::ScenarioNameLabel),
              std::vector<std::string>(3, std::string(ScenarioTitle)));
    EXPECT_EQ(screen->GetCurrentItem(), screen->ItemsList->GetActiveItems().front()) << "the newest is chosen";
    EXPECT_EQ(screen->SaveGameNameLabel->Text, "\"Open Universe\" Auto");
}

TEST(LoadGameSorting, AStampThatIsNoDateGoesLastAndEqualStampsKeepTheirOrder) {
    // NaN compares false with everything, so a plain comparison of stamps would break the strict
    // weak ordering that the standard sorts require.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double stamps[] = {2, nan, 5, 1e300, 5, -1e300, 3};
    std::vector<SaveGameItem> saves;
    for (int i = 0; i < static_cast<int>(std::size(stamps)); ++i) {
        saves.push_back(std::make_shared<EngineSaveGameHeader>());
        saves.back()->TimeStamp = stamps[i];
        // The save number records the starting position, so the sorted list can be read back as a
        // list of indices.
        saves.back()->SaveNumber = i;
    }
    LoadGameItemsUI::SortNewestFirst(saves);
    std::vector<int> order;
    order.reserve(saves.size());
    for (const SaveGameItem& save : saves)
        order.push_back(save->SaveNumber);
    // The two fives come first in their old order (2, 4), then 3 (index 6) and 2 (index 0). NaN,
    // 1e300 and -1e300 are no dates and follow in their old order (1, 3, 5), although 1e300 is the
    // largest number of them all.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 6, 0, 1, 3, 5}));
    EXPECT_EQ(LoadGameItemUI::FormatDate(nan), "-");
    EXPECT_EQ(LoadGameItemUI::FormatDate(1e300), "-");
}

TEST_F(LoadGameScreen, ShowsTheChosenSavesDetailsWithItsOwnCountAndADashForNoSector) {
    // The global number (12) and the save's own number (3) differ on purpose: the row shows the
    // first as "012", the details show the second as "003".
    writeSave({.fileName = "012_Ann_003.dat",
               .timeStamp = at(9, 30),
               .globalSaveNumber = 12,
               .saveNumber = 3,
               .sceneName = "",
               .pilotName = "Ann Vell",
               .credits = 1234567});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen && screen->GetCurrentItem());
    EXPECT_TRUE(isShown(screen->GameInfoRoot));
    EXPECT_EQ(rowsOf(*screen).front()->SaveCountLabel->Text, "012");
    EXPECT_EQ(screen->SaveGameNameLabel->Text, "\"Open Universe\" 003");
    EXPECT_EQ(screen->SaveGamePilotLabel->Text, "Ann Vell");
    EXPECT_EQ(screen->SaveGameCreditsLabel->Text, "1,234,567");
    // The hour has no leading zero, so 9:30 does not read 09:30.
    EXPECT_EQ(screen->SaveGameDateLabel->Text, "30-Dec-2026 9:30");
    EXPECT_EQ(screen->SaveGameVersion->Text, "1.6.0");
    // The header holds an empty scene name, which the details show as a dash.
    EXPECT_EQ(screen->SaveGameSectorLabel->Text, "-");
    EXPECT_FALSE(isShown(screen->IncompatibleSaveIndicator));
    EXPECT_TRUE(screen->LoadGameButton->Interactable);
}

TEST_F(LoadGameScreen, OffersTheSavesOfTheOlderVersionsThatTheGameReads) {
    // 1.3.9 is the oldest version tried here that loads; the next test shows 1.3.8 refused, so the
    // two hold the lower limit between them.
    writeSave({.fileName = "oldest.dat", .timeStamp = at(8), .version = {1, 3, 9}});
    writeSave({.fileName = "older.dat", .timeStamp = at(9), .version = {1, 4, 5}});
    writeSave({.fileName = "old.dat", .timeStamp = at(10), .version = {1, 5, 4}});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    const std::vector<Ref<LoadGameItemUI>> rows = rowsOf(*screen);
    ASSERT_EQ(rows.size(), 3u);
    for (const Ref<LoadGameItemUI>& row : rows)
        EXPECT_FALSE(isShown(row->DisabledIndicator));
    // The rows run newest first, so index 0 is version 1.5.4 and index 2 is 1.3.9. Going to index
    // 2 last leaves 1.3.9 in the details for the check after the loop.
    for (const int index : {0, 2}) {
        screen->SetCurrentItem(screen->ItemsList->GetActiveItems().at(index));
        EXPECT_FALSE(isShown(screen->IncompatibleSaveIndicator)) << index;
        EXPECT_TRUE(screen->LoadGameButton->Interactable) << index;
    }
    EXPECT_EQ(screen->SaveGameVersion->Text, "1.3.9");
}

TEST_F(LoadGameScreen, ASaveThatCannotBeLoadedIsMarkedAndKeepsNoOtherSavesTexts) {
    // Three different reasons for refusal: a version just below the oldest that is read, a version
    // above the current one, and a scenario id that the game does not have.
    writeSave({.fileName = "old.dat", .timeStamp = at(8), .version = {1, 3, 8}});
    writeSave({.fileName = "newer.dat", .timeStamp = at(9), .version = {1, 6, 1}});
    writeSave({.fileName = "gone.dat", .timeStamp = at(10), .scenarioId = 9999});
    writeSave({.fileName = "good.dat", .timeStamp = at(11), .pilotName = "Bea"});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    const std::vector<Ref<LoadGameItemUI>> rows = rowsOf(*screen);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<bool> disabled;
    disabled.reserve(rows.size());
    for (const Ref<LoadGameItemUI>& row : rows)
        disabled.push_back(isShown(row->DisabledIndicator));
    // Newest first the rows are good, gone, newer and old, so only the first is free of the mark.
    EXPECT_EQ(disabled, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(rows[1]->ScenarioNameLabel->Text, "") << "a scenario the game does not have has no title";
    EXPECT_EQ(screen->SaveGamePilotLabel->Text, "Bea");

    // Indices 3 and 2 are the two refused for their version, where the indicator must show. The
    // save without a scenario, index 1, is looked at separately below.
    for (const int index : {3, 2}) {
        screen->SetCurrentItem(screen->ItemsList->GetActiveItems().at(index));
        EXPECT_TRUE(isShown(screen->IncompatibleSaveIndicator)) << index;
        EXPECT_FALSE(screen->LoadGameButton->Interactable) << index;
    }
    screen->SetCurrentItem(screen->ItemsList->GetActiveItems().at(1));
    EXPECT_FALSE(screen->LoadGameButton->Interactable);
    // The saves chosen before it had pilot names, so an empty label here means that the text was
    // cleared and not merely left unfilled.
    EXPECT_EQ(screen->SaveGamePilotLabel->Text, "") << "the details of the save chosen before are gone";
    EXPECT_EQ(screen->SaveGameNameLabel->Text, "");

    // Asked to load it all the same, the screen keeps the running world and starts nothing.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // This goes past the disabled button, so the refusal has to come from the screen's own loading
    // code.
    screen->LoadCurrentItem();
    RunFrames(2);
    EXPECT_TRUE(engine) << "the running world was ended for a save that cannot load";
    EXPECT_TRUE(queued.empty());
}

TEST_F(LoadGameScreen, LoadingHandsTheSaveToTheLoaderAndTheRunningWorldEndsWithoutErrors) {
    const std::string path = writeSave({.fileName = "004_Ann_002.dat", .saveNumber = 2});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    // Kept to watch the world end: the reference tests false once the engine is gone.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    ASSERT_TRUE(engine);
    std::shared_ptr<ScenarioLoadData> loaded;
    // The handler copies the data so that it can be examined after the event has returned. The
    // pointer stays null if the event was not raised, which is the first thing checked.
    loader->LoadingScenario.Subscribe(
        *screen, [&](UIScenarioLoader&, ScenarioLoadData& data) { loaded = std::make_shared<ScenarioLoadData>(data); });
    screen->LoadGameButton->Clicked.Raise(MouseButton::Left);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->scenarioInfo);
    // 3 is the scenario id that SaveFileSpec writes by default.
    EXPECT_EQ(loaded->scenarioInfo->UniqueId, 3);
    EXPECT_EQ(loaded->FullSaveGamePath, path);
    EXPECT_EQ(loaded->SaveVersion, EngineIO::SaveVersion);
    // The world need not be gone when the click returns, so its end is polled for up to 5 seconds.
    ASSERT_TRUE(RunUntil([&] { return !engine; }, 5)) << "the running world did not end";
}

TEST_F(LoadGameScreen, DeletingAfterTheQuestionRemovesTheFileAndChoosesTheNewestLeft) {
    const std::string oldest = writeSave({.fileName = "a.dat", .timeStamp = at(9)});
    const std::string middle = writeSave({.fileName = "b.dat", .timeStamp = at(10)});
    const std::string newest = writeSave({.fileName = "c.dat", .timeStamp = at(11)});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    // The middle save is chosen so that the outcome is telling. Once it is deleted, staying at
    // index 1 would choose a.dat, while choosing the newest gives c.dat.
    screen->SetCurrentItem(screen->ItemsList->GetActiveItems().at(1));

    // The click only asks the question; the file has to stay until the box is answered with Ok.
    screen->DeleteGameConfirmButton->Clicked.Raise(MouseButton::Left);
    answer(MessageBoxResult::Cancel);
    EXPECT_TRUE(std::filesystem::exists(middle)) << "cancelled";
    EXPECT_EQ(screen->GetCurrentItem()->FullPath, middle) << "a refresh keeps the chosen file";

    screen->DeleteGameConfirmButton->Clicked.Raise(MouseButton::Left);
    answer(MessageBoxResult::Ok);
    EXPECT_FALSE(std::filesystem::exists(middle));
    ASSERT_EQ(screen->ItemsList->GetActiveItems().size(), 2u);
    EXPECT_EQ(screen->GetCurrentItem()->FullPath, newest);
    EXPECT_TRUE(std::filesystem::exists(oldest));
}

TEST_F(LoadGameScreen, AFileThatWillNotGoIsReportedAndTheListShowsWhatIsLeft) {
    const std::string kept = writeSave({.fileName = "a.dat", .timeStamp = at(9)});
    // Despite its name this is the file that stays: as the newest it is first in the list, so its
    // deletion is the one that fails.
    const std::string deleted = writeSave({.fileName = "b.dat", .timeStamp = at(10)});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    std::vector<std::string> warnings;
    // The sink collects the warnings in place of the log and refers to a local vector, so it must
    // be taken out again before the test returns.
    const Log::Sink previous = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
    });
    {
        FailingFileLayer files;
        // The first deletion fails; the second goes on without it.
        files.FailAt = 1;
        // Called directly, the deletion asks no question, so there is no box to answer while the
        // file layer is failing.
        screen->DeleteAllGames();
    }
    // Put back before the first assertion that follows, since a failing assertion returns at once
    // and would leave a sink pointing at a dead vector.
    Log::SetSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find(deleted), std::string::npos) << warnings.front();
    EXPECT_TRUE(std::filesystem::exists(deleted));
    EXPECT_FALSE(std::filesystem::exists(kept));
    ASSERT_EQ(screen->ItemsList->GetActiveItems().size(), 1u) << "the list was read again";
    EXPECT_EQ(screen->GetCurrentItem()->FullPath, deleted);
}

TEST_F(LoadGameScreen, DeletingAllLeavesTheBackupAndEmptiesTheList) {
    writeSave({.fileName = "a.dat"});
    writeSave({.fileName = "AutoSave1.dat", .isAutoSave = true});
    const std::string backup = writeSave({.fileName = "backup.bak"});
    const Ref<LoadGameUI> screen = open();
    ASSERT_TRUE(screen);
    // Three files were written but two are listed: the .bak file is not offered as a save, and
    // deleting all must leave it alone too.
    ASSERT_EQ(screen->ItemsList->GetActiveItems().size(), 2u);
    screen->DeleteAllButton->Clicked.Raise(MouseButton::Left);
    answer(MessageBoxResult::Ok);
    EXPECT_TRUE(screen->ItemsList->GetActiveItems().empty());
    EXPECT_TRUE(std::filesystem::exists(backup));
    // With nothing left to choose, the details are hidden and Load is disabled.
    EXPECT_FALSE(isShown(screen->GameInfoRoot));
    EXPECT_FALSE(screen->LoadGameButton->Interactable);
}

} // namespace
} // namespace gatewake
