/*
 * Writes small hand-made save files, a header and nothing after it, into the save folder and
 * checks which of them the game lists, in what order, and which one it picks to reload. Two orders
 * are at play: files are listed by when they were written, while the most recent save is chosen by
 * the stamp inside the header. The helpers therefore control the two separately, writeFile spacing
 * the file times and header setting the stamp. The later tests add a game controller, because
 * reloading and autosaving depend on its scenarios and settings.
 */
#include "game/savegame/SaveGameFolder.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/core/DateTime.h"
#include "platform/host/Preferences.h"
#include "platform/render/Camera.h"
#include "support/FailingFileLayer.h"

#include <thread>

namespace gatewake {
namespace {

/// Keeps the games it was asked to start.
class RecordingLoader : public ScenarioLoaderUI {
public:
    std::vector<std::shared_ptr<ScenarioLoadData>> Loads;

    void LoadScenario(std::shared_ptr<ScenarioLoadData> loadData) override { Loads.push_back(std::move(loadData)); }
    // Starting a scenario without a save leaves no trace, so Loads counts saved games alone.
    void LoadScenario(ScenarioInfo&) override {}
};

class SaveListingTest : public SaveGameFolder {
protected:
    void SetUp() override {
        SaveGameFolder::SetUp();
        std::string error;
        // The tests write straight into this folder, so it has to exist before the first
        // writeFile.
        ASSERT_TRUE(FileLayer::Get().CreateFolders(SaveGameUtilities::GetSaveDirectory(), error)) << error;
    }

    /// Files are made one after another, so that each is newer than the one before by more than the coarsest clock
    /// that file systems stamp with.
    static void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        // A failed assertion leaves this helper but not the test that called it, which goes on
        // without the file.
        ASSERT_EQ(AtomicFile::Replace(savePath(name), bytes), std::nullopt);
    }

    // The fields must stay in the order and widths the header reader expects. The version takes 12
    // bytes and the flag one, which puts the stamp at byte 13.
    static std::vector<std::uint8_t> header(Version version, double stamp, int scenarioId = ScenarioId) {
        BinaryWriter writer;
        BinaryWriterExtensions::WriteVersion(writer, version);
        writer.WriteBool(false);
        writer.WriteFloat64(stamp);
        for (const int number : {scenarioId, 1, 1})
            writer.WriteInt32(number);
        writer.WriteBool(false);
        return writer.TakeBytes();
    }

    // Bare file names keep the expected lists independent of where the save folder lies.
    static std::vector<std::string> namesOf(const std::vector<EngineSaveGameHeader>& headers) {
        std::vector<std::string> names;
        names.reserve(headers.size());
        for (const EngineSaveGameHeader& header : headers)
            names.push_back(std::filesystem::path(header.FullPath).filename().string());
        return names;
    }

    static constexpr Version Current{1, 6, 0};
    // Stamps count in days, so day + 1 is one day later, whatever the clock says when the file is
    // written.
    const double day = DateTime(2026, 12, 30).GetDaysSince1899();
};

TEST_F(SaveListingTest, OnlyRegularSaveFilesAreListedNewestFirst) {
    writeFile("older.dat", header(Current, day));
    // The extension is matched by case, so this one is left out.
    writeFile("game.DAT", header(Current, day));
    writeFile("backup.bak", header(Current, day));
    writeFile("noextension", header(Current, day));
    writeFile("newer.dat", header(Current, day));
    std::filesystem::create_directory(savePath("folder.dat"));
    // Listed all the same, and first as the last .dat written: this listing goes by name and file
    // time, not by content.
    writeFile("empty.dat", {});
    // What a save cut off by the end of the program leaves behind.
    writeFile("AutoSave0.dat.tmp", header(Current, day));

    std::vector<std::string> names;
    for (const std::filesystem::path& path : SaveGameUtilities::GetOrderedSaveGames())
        names.push_back(path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"empty.dat", "newer.dat", "older.dat"}));
}

TEST_F(SaveListingTest, FilesWhoseHeaderCannotBeReadAreSkippedAndTheRestListed) {
    writeFile("current.dat", header(Current, day));
    writeFile("future.dat", header(Version{2, 0, 0}, day + 1));
    writeFile("empty.dat", {});
    // Eleven bytes end inside the 12-byte version.
    writeFile("short.dat", std::vector<std::uint8_t>(11, 1));
    writeFile("unreadable.dat", header(Current, day + 2));

    {
        // The listing itself, then the newest file, which cannot be read.
        FailingFileLayer layer;
        layer.FailAt = 2;
        EXPECT_EQ(namesOf(SaveGameUtilities::FindSavedGameHeaders(true)),
                  (std::vector<std::string>{"future.dat", "current.dat"}));
    }
    // With the failing layer gone, unreadable.dat is read again. Passing false drops future.dat,
    // whose version 2.0.0 is beyond the current one.
    EXPECT_EQ(namesOf(SaveGameUtilities::FindSavedGameHeaders(false)),
              (std::vector<std::string>{"unreadable.dat", "current.dat"}));
    EXPECT_EQ(SaveGameUtilities::FindFirstValidGameHeader()->FullPath, savePath("unreadable.dat").string());
    std::filesystem::remove(savePath("unreadable.dat"));
    EngineSaveGameHeader first;
    EXPECT_TRUE(SaveGameUtilities::CanFindHeaders(first));
    EXPECT_EQ(first.FullPath, savePath("future.dat").string()) << "whatever its version";
    // future.dat has the later stamp, day + 1 against day, yet loses because of its version.
    EXPECT_EQ(SaveGameUtilities::GetMostRecentSaveGame()->FullPath, savePath("current.dat").string());
}

// Newest first, the files are listed as d, c, b, a. The stamp of c beats that of d, and b with the
// same day + 3 does not displace it.
TEST_F(SaveListingTest, TheMostRecentSaveIsTheLatestStampTheFirstListedAmongEquals) {
    writeFile("a.dat", header(Current, day + 1));
    writeFile("b.dat", header(Current, day + 3));
    writeFile("c.dat", header(Current, day + 3));
    writeFile("d.dat", header(Current, day + 2));
    EXPECT_EQ(SaveGameUtilities::GetMostRecentSaveGame()->FullPath, savePath("c.dat").string());
}

TEST_F(SaveListingTest, WithoutASaveFolderNothingIsListedOrReloaded) {
    // This call removes a directory only when it is empty, so no file may be written before it.
    std::filesystem::remove(SaveGameUtilities::GetSaveDirectory());
    RecordingLoader loader;
    EXPECT_TRUE(SaveGameUtilities::FindSavedGameHeaders(true).empty());
    EXPECT_FALSE(SaveGameUtilities::CanFindHeaders());
    EXPECT_FALSE(SaveGameUtilities::GetMostRecentSaveGame());
    EXPECT_FALSE(SaveGameUtilities::TryLoadLastSavedGame(loader));
    EXPECT_TRUE(loader.Loads.empty());
}

/// With the game controller, which knows the scenarios of the game's content and its settings.
class SaveListingWithControllerTest : public SaveListingTest {
protected:
    void SetUp() override {
        SaveListingTest::SetUp();
        MountContent();
        MountTestContent("Sectors");
        const Ref<GameObject> object = GameObject::Create("Controller");
        // The object stays inactive until the controller's fields are filled in, so that it does
        // not start without them.
        object->SetActive(false);
        controller = object->AddComponent<GameController>();
        controller->gameSettings = GameObject::CreateTemplate("Bare")->AddComponent<GameSettings>();
        controller->UIControllerScene = "SectorsEmpty";
        controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
        object->SetActive(true);
    }

    Ref<GameController> controller;
};

TEST_F(SaveListingWithControllerTest, TheLastSaveIsReloadedOnlyForAKnownScenario) {
    const int known = 1;
    ASSERT_TRUE(controller->GetScenarioInfoById(known));
    writeFile("known.dat", header(Current, day, known));
    writeFile("unknown.dat", header(Current, day + 1, 999999));
    RecordingLoader loader;
    // There is no falling back to known.dat, although it could be loaded: the newest save alone
    // decides.
    EXPECT_FALSE(SaveGameUtilities::TryLoadLastSavedGame(loader)) << "the newest names no scenario of the game";
    EXPECT_TRUE(loader.Loads.empty());

    std::filesystem::remove(savePath("unknown.dat"));
    EXPECT_TRUE(SaveGameUtilities::TryLoadLastSavedGame(loader));
    ASSERT_EQ(loader.Loads.size(), 1u);
    EXPECT_EQ(loader.Loads[0]->scenarioInfo, controller->GetScenarioInfoById(known));
    EXPECT_EQ(loader.Loads[0]->FullSaveGamePath, savePath("known.dat").string());
    EXPECT_EQ(loader.Loads[0]->SaveVersion, Current);
}

TEST_F(SaveListingWithControllerTest, NoAutosaveSlotsStillMeansOne) {
    controller->gameSettings->NumAutosaves = 0;
    EngineIO::AutoSave(*engine);
    EngineIO::AutoSave(*engine);
    EXPECT_TRUE(std::filesystem::exists(savePath("AutoSave0.dat")));
    EXPECT_FALSE(std::filesystem::exists(savePath("AutoSave1.dat")));
    EXPECT_EQ(Preferences::GetInt("autosave_num"), 0);
}

} // namespace
} // namespace gatewake
