/*
 * Exercises manual saves, autosaves and loads through EngineIO against files in a save folder. A
 * test sets preferences, the world and the pilot, saves, then checks file names, parsed headers,
 * stored counts and messages to the player. To tell which save ended up in which file,
 * MarkedSaveWriter::NextMark is set before a save and the number is read back with markOf, or from
 * MarkedSaveReader::LastMark after a load. Disk errors come from FailingFileLayer, which counts
 * file operations and fails the one whose number is in FailAt.
 */
#include "game/savegame/SaveGameFolder.h"

#include "platform/host/Preferences.h"
#include "support/FailingFileLayer.h"

#include <climits>

namespace gatewake {
namespace {

using EngineIOTest = SaveGameFolder;

// Both counts go up by one, and the new values make the name: the preference goes from 6 to 7 and
// the world's count from 2 to 3, so the file is 007_Kira_003.dat, each count padded to three
// digits.
TEST_F(EngineIOTest, AManualSaveIsCountedAndNamedByTheCountsAndThePilot) {
    Preferences::SetInt("save_count", 6);
    world->SaveGameCount = 2;
    person->Name = "Kira";
    MarkedSaveWriter::NextMark = 11;

    EXPECT_TRUE(EngineIO::Save(*engine));

    EXPECT_EQ(Preferences::GetInt("save_count"), 7);
    EXPECT_EQ(world->SaveGameCount, 3);
    EXPECT_TRUE(world->CanLoadLastSave);
    EXPECT_EQ(markOf(savePath("007_Kira_003.dat")), 11);
    const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(savePath("007_Kira_003.dat"));
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->IsAutoSave);
    EXPECT_EQ(header->GlobalSaveNumber, 7);
    EXPECT_EQ(header->SaveNumber, 3);
    EXPECT_EQ(header->ScenarioInfoId, ScenarioId);
    EXPECT_EQ(header->PilotName, "Kira");
}

// Slashes, backslashes, newlines and NUL bytes each become an underscore, so a pilot's name can't
// lead out of the save folder or end the file name early.
TEST_F(EngineIOTest, AFileNameStaysOneNameInTheSaveFolder) {
    std::string longName;
    // In UTF-8 this letter takes two bytes, so the name has 400. The cut at 246 bytes keeps 123
    // whole letters, and ".dat" brings the file name to 250 bytes.
    for (int i = 0; i < 200; ++i)
        longName += "é";
    struct Case {
        std::string name;
        std::string fileName;
    };
    // The second name is given with its length of 7 because it holds a NUL, at which a plain
    // literal would end and lose the D.
    const Case cases[] = {
        {"../../etc/passwd", ".._.._etc_passwd.dat"},
        {std::string("A\\B\nC\0D", 7), "A_B_C_D.dat"},
        {longName, longName.substr(0, 246) + ".dat"},
    };
    for (const Case& test : cases) {
        const std::filesystem::path path = SaveGameUtilities::GetSavePath(test.name);
        EXPECT_EQ(path.parent_path(), SaveGameUtilities::GetSaveDirectory()) << test.name;
        EXPECT_EQ(path.filename().string(), test.fileName) << test.name;
    }
    person->Name = longName;
    EXPECT_TRUE(EngineIO::SaveWithValidation(*engine, longName, 1, false));
    EXPECT_EQ(SaveGameUtilities::LoadHeader(savePath(longName.substr(0, 246) + ".dat"))->PilotName, longName)
        << "the header keeps the whole name";
}

// The global count is raised even though validation then refuses the save, so it reads 1 here. The
// refusal comes before the save folder is made.
TEST_F(EngineIOTest, AGameThatCannotBeSavedIsCountedAndWritesNothing) {
    world->scenarioInfo = nullptr;
    {
        const ExpectedError expected("Cannot save game. Validation failed: Cannot save without world scenario info");
        EXPECT_FALSE(EngineIO::Save(*engine));
    }
    EXPECT_EQ(Preferences::GetInt("save_count"), 1);
    EXPECT_FALSE(world->CanLoadLastSave);
    EXPECT_FALSE(std::filesystem::exists(SaveGameUtilities::GetSaveDirectory()));

    // The scenario had to be tested first, while the engine still had a world; from here on the
    // missing world is what validation reports.
    engine->world = nullptr;
    const ExpectedError expected("Cannot save game. Validation failed: No world assigned");
    EXPECT_FALSE(EngineIO::Save(*engine));
}

// Four saves go into three slots. Marks 1, 2 and 3 fill slots 0, 1 and 2; the fourth comes back to
// slot 0, and the file with mark 1 that stood there becomes backup.bak. The preference holds the
// slot to use next, so it ends at 1.
TEST_F(EngineIOTest, AutosavesGoRoundTheSlotsAndBackUpTheFileTheyReplace) {
    world->SaveGameCount = 5;
    for (int mark = 1; mark <= 4; ++mark) {
        MarkedSaveWriter::NextMark = mark;
        EngineIO::AutoSave(*engine);
    }
    EXPECT_EQ(listFolder(),
              (std::vector<std::string>{"AutoSave0.dat", "AutoSave1.dat", "AutoSave2.dat", "backup.bak"}));
    EXPECT_EQ(markOf(savePath("AutoSave0.dat")), 4);
    EXPECT_EQ(markOf(savePath("AutoSave2.dat")), 3);
    EXPECT_EQ(markOf(savePath("backup.bak")), 1);
    EXPECT_EQ(Preferences::GetInt("autosave_num"), 1);
    EXPECT_EQ(world->SaveGameCount, 5) << "an autosave is not one of the game's saves";
    const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(savePath("AutoSave1.dat"));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->IsAutoSave);
    // An autosave takes no global number and stores -1 instead, while SaveNumber records the
    // world's count without raising it.
    EXPECT_EQ(header->GlobalSaveNumber, -1);
    EXPECT_EQ(header->SaveNumber, 5);
}

// A negative slot is replaced by 0, but one past the cycle is still used for this save and only
// the next is brought back: after 7 comes 8 modulo 3, which is 2. For INT_MAX the answer is also
// 2, though INT_MAX + 1 doesn't fit an int.
TEST_F(EngineIOTest, AStoredSlotOrCountOutOfTheCycleIsMendedWithoutOverflow) {
    struct Case {
        int stored;
        std::string written;
        int next;
    };
    const Case cases[] = {
        {-5, "AutoSave0.dat", 1},
        {7, "AutoSave7.dat", 2},
        {INT_MAX, "AutoSave2147483647.dat", 2},
    };
    for (const Case& test : cases) {
        Preferences::SetInt("autosave_num", test.stored);
        EngineIO::AutoSave(*engine);
        EXPECT_TRUE(std::filesystem::exists(savePath(test.written))) << test.stored;
        EXPECT_EQ(Preferences::GetInt("autosave_num"), test.next) << test.stored;
    }

    // Counts that are already at the largest int stay there, and the save still succeeds.
    Preferences::SetInt("save_count", INT_MAX);
    world->SaveGameCount = INT_MAX;
    EXPECT_TRUE(EngineIO::Save(*engine));
    EXPECT_EQ(Preferences::GetInt("save_count"), INT_MAX);
    EXPECT_EQ(world->SaveGameCount, INT_MAX);
}

// Whichever file operation fails, the player is told, the save and the backup from before are whole and the game is
// not taken to be loaded from the new file. Only a failure to sync the folder comes after the new file is in place.
TEST_F(EngineIOTest, AFailedWriteLeavesThePreviousSaveAndBackupLoadable) {
    // The file name is the same on each call, so each save replaces game.dat and moves the one
    // before it to backup.bak.
    auto saveMark = [this](int mark) {
        MarkedSaveWriter::NextMark = mark;
        return EngineIO::SaveWithValidation(*engine, "game", mark, false);
    };
    ASSERT_TRUE(saveMark(1));
    ASSERT_TRUE(saveMark(2));
    int steps = 0;
    {
        // FailAt is left alone, so this save succeeds and the layer only counts its file
        // operations. That count is how many steps the loop below has to fail in turn.
        FailingFileLayer counter;
        ASSERT_TRUE(saveMark(3));
        steps = counter.Count;
    }
    EXPECT_EQ(steps, 7) << "the folder, then the file's six steps";
    // Two good saves restore the starting point in each round, with mark 2 in game.dat and mark 1
    // in the backup, whatever the round before left. The failing layer is created after them, so
    // that its count starts with the third save.
    for (int step = 1; step <= steps; ++step) {
        ASSERT_TRUE(saveMark(1));
        ASSERT_TRUE(saveMark(2));
        world->CanLoadLastSave = false;
        FailingFileLayer layer;
        layer.FailAt = step;
        {
            const ExpectedError expected("Cannot save game. Validation failed: No space left on device");
            EXPECT_FALSE(saveMark(3)) << step;
        }
        EXPECT_FALSE(world->CanLoadLastSave) << step;
        // If game.dat already has mark 3, the failure came after the replacement and the backup
        // must have mark 2. Otherwise game.dat must still have mark 2, and the backup has 1 or 2
        // depending on whether it had been renewed by then.
        const std::optional<int> kept = markOf(savePath("backup.bak"));
        if (markOf(savePath("game.dat")) == 3)
            EXPECT_EQ(kept, 2) << step;
        else
            EXPECT_EQ(markOf(savePath("game.dat")), 2) << step;
        EXPECT_TRUE(kept == 1 || kept == 2) << step;
        // The exact listing also shows that no half-written temporary file stays behind.
        EXPECT_EQ(listFolder(), (std::vector<std::string>{"backup.bak", "game.dat"})) << step;
    }
}

TEST_F(EngineIOTest, AnAutosaveThatFailsTellsThePlayer) {
    FailingFileLayer layer;
    // Step 1 makes the folder, so failing step 2 stops the save at the first step of the file
    // itself. The folder then exists but is empty.
    layer.FailAt = 2;
    {
        const ExpectedError expected("Cannot save game. Validation failed: No space left on device");
        engine->AutoSaveIfPossible();
    }
    std::vector<std::string> shown;
    for (const HeadlessQuickMsg::Message& message : quickMsg().Messages)
        shown.push_back(message.Text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Autosaving...", "Game save failed"}));
    EXPECT_EQ(listFolder(), std::vector<std::string>{}) << "nothing but the folder";
}

// Without a data folder the autosave is skipped before its message is shown and before the slot
// moves on, and looking for saves finds none.
TEST_F(EngineIOTest, ARunThatKeepsNoFilesDoesNotAutosaveNorSayThatItDoes) {
    Host::SetDataFolder({});
    engine->AutoSaveIfPossible();
    EXPECT_TRUE(quickMsg().Messages.empty());
    EXPECT_EQ(Preferences::GetInt("autosave_num"), 0);
    EXPECT_TRUE(SaveGameUtilities::GetOrderedSaveGames().empty());
    EXPECT_FALSE(SaveGameUtilities::CanFindHeaders());
}

// The accepted range runs from 1.3.9 to 1.6.0, both included; 1.3.8 and 1.6.1 lie just outside.
// The compatibility check and the choice of reader must agree, or a save offered as loadable would
// find no reader.
TEST_F(EngineIOTest, EachVersionGoesToItsReaderOrToNone) {
    struct Case {
        Version version;
        bool compatible;
        bool read;
    };
    const Case cases[] = {
        {{1, 3, 8}, false, false}, {{1, 3, 9}, true, true}, {{1, 4, 4}, true, true},   {{1, 5, 5}, true, true},
        {{1, 5, 9}, true, true},   {{1, 6, 0}, true, true}, {{1, 6, 1}, false, false}, {{2, 0, 0}, false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(EngineIO::IsSaveVersionCompatible(test.version), test.compatible) << test.version.ToString();
        EXPECT_EQ(EngineIO::GetReader(test.version) != nullptr, test.read) << test.version.ToString();
    }
}

TEST_F(EngineIOTest, ALoadReadsTheWholeFileThroughTheReaderOfItsVersion) {
    MarkedSaveWriter::NextMark = 9;
    ASSERT_TRUE(EngineIO::SaveWithValidation(*engine, "game", 1, false));
    EngineIO::Load(savePath("game.dat").string(), *engine);
    EXPECT_EQ(MarkedSaveReader::LastMark, 9);

    const std::filesystem::path newer = savePath("newer.dat");
    BinaryWriter writer;
    // A file starts with its version as three integers. This one says 1.6.1 and holds nothing
    // more, as the load has to stop before it reads any further.
    for (const int part : {1, 6, 1})
        writer.WriteInt32(part);
    ASSERT_EQ(AtomicFile::Replace(newer, writer.GetBytes()), std::nullopt);
    // EXPECT_THROW checks only the type, so the inner catch compares the message and throws again
    // to let the outer check see the exception.
    EXPECT_THROW(
        {
            try {
                EngineIO::Load(newer.string(), *engine);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Unable to load save game. No compatible reader found");
                throw;
            }
        },
        std::runtime_error);
    // With only the first of the three version numbers in the file, the load runs out of bytes
    // before it can look for a reader, hence the different exception.
    writer.Clear();
    writer.WriteInt32(1);
    ASSERT_EQ(AtomicFile::Replace(newer, writer.GetBytes()), std::nullopt);
    EXPECT_THROW(EngineIO::Load(newer.string(), *engine), BinaryReadError);
    EXPECT_THROW(EngineIO::Load(savePath("missing.dat").string(), *engine), std::runtime_error);
}

} // namespace
} // namespace gatewake
