/*
 * Checks that AtomicFile::Replace keeps whole files on disk at every point where it can fail, and
 * that FileLayer reports what the file system did. The fixture names a file and its backup in a
 * temporary folder, and neither exists at first. The central test fails one step of a replacement
 * after another through FailingFileLayer, then reads back both files and lists the folder to see
 * what is left.
 */
#include "support/FailingFileLayer.h"
#include "support/TestSupport.h"

#include "platform/host/FileLayer.h"

#include <fstream>

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Nothing stands for a file that could not be read, which keeps it apart from an empty one. The
// reason is dropped.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::string error;
    const std::optional<Bytes> bytes = FileLayer::Get().ReadAll(path, error);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> listNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder();
        file = folder / "game.dat";
        backup = folder / "backup.bak";
    }

    // ASSERT_EQ needs a function that returns void, and a failure ends only this helper, not the
    // test that calls it.
    void replace(const std::string& text) { ASSERT_EQ(AtomicFile::Replace(file, bytesOf(text), backup), std::nullopt); }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::filesystem::path backup;
};

TEST_F(AtomicFileTest, ANewFileReplacesTheOldWhichBecomesTheBackup) {
    replace("first");
    EXPECT_EQ(readText(file), "first");
    EXPECT_FALSE(std::filesystem::exists(backup)) << "nothing was replaced";
    replace("second");
    replace("third");
    EXPECT_EQ(readText(file), "third");
    EXPECT_EQ(readText(backup), "second") << "only the last replaced file is kept";
    EXPECT_EQ(listNames(folder), (std::vector<std::string>{"backup.bak", "game.dat"}));
}

// Whichever step fails, the file and the backup hold a whole earlier file each and no temporary file is left. Only a
// failure after the rename, when syncing the folder, leaves the new file in place.
TEST_F(AtomicFileTest, AFailureAtAnyStepLeavesWholeFilesBehind) {
    // Counts the steps that can fail, so a step added to Replace or taken out of it shows up in
    // the total checked after the loop.
    int failures = 0;
    // Each round fails one step later. Once the number lies past the last step, Replace succeeds
    // and the loop ends.
    for (int step = 1;; ++step) {
        ASSERT_EQ(AtomicFile::Replace(file, bytesOf("old save")), std::nullopt);
        ASSERT_EQ(AtomicFile::Replace(backup, bytesOf("old backup")), std::nullopt);
        // Made only after both old files are written and gone at the end of the round, so the
        // failure strikes the replacement under test and not the preparation. Replace is not
        // handed the layer: its existence is enough to put it in the way.
        FailingFileLayer layer;
        layer.FailAt = step;
        const std::optional<std::string> error = AtomicFile::Replace(file, bytesOf("new save"), backup);
        if (!error)
            break;
        ++failures;
        // The injected failure is a full disk, and its reason must reach the caller unchanged.
        EXPECT_EQ(*error, std::strerror(ENOSPC)) << step;
        const std::optional<std::string> saved = readText(file);
        const std::optional<std::string> kept = readText(backup);
        if (saved == "new save")
            EXPECT_EQ(kept, "old save") << step;
        else
            EXPECT_EQ(saved, "old save") << step;
        // Either content is right: the backup is renamed into place before the file is, so a
        // failure between the two leaves the old save in both.
        EXPECT_TRUE(kept == "old backup" || kept == "old save") << step;
        EXPECT_EQ(listNames(folder), (std::vector<std::string>{"backup.bak", "game.dat"})) << step;
    }
    // Write, read the old file, write and rename its copy, rename, sync the folder.
    EXPECT_EQ(failures, 6);
    EXPECT_EQ(readText(file), "new save");
    EXPECT_EQ(readText(backup), "old save");
}

TEST_F(AtomicFileTest, ItsTemporaryFileIsNoSave) {
    // The temporary file lies in the same folder because a rename is atomic only within one file
    // system, and its added ending keeps it out of a search for names ending in .dat.
    EXPECT_EQ(AtomicFile::GetTemporaryPath(file), folder / "game.dat.tmp");
}

TEST(FileLayerTest, AListingNamesRegularFilesAndFoldersInNameOrder) {
    const std::filesystem::path folder = MakeTempFolder();
    // Written in reverse, so that the order of the listing comes from the names and not from the
    // order of creation.
    std::ofstream(folder / "b.dat") << "b";
    std::ofstream(folder / "a.dat") << "a";
    // A folder is listed even with the name of a data file, and only IsRegularFile tells it apart.
    std::filesystem::create_directory(folder / "c.dat");
    std::string error;
    const std::vector<FileEntry> entries = FileLayer::Get().List(folder, error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Path, folder / "a.dat");
    EXPECT_TRUE(entries[0].IsRegularFile);
    EXPECT_GT(entries[0].CreationTime, 0);
    EXPECT_FALSE(entries[2].IsRegularFile);
}

TEST(FileLayerTest, FailuresGiveTheSystemsReason) {
    // The parent folder is missing as well, so writing fails and not just reading.
    const std::filesystem::path missing = MakeTempFolder() / "none" / "x.dat";
    FileLayer& files = FileLayer::Get();
    std::string error;
    EXPECT_FALSE(files.ReadAll(missing, error));
    EXPECT_THAT(error, testing::HasSubstr("No such file or directory"));
    error.clear();
    EXPECT_FALSE(files.WriteAndSync(missing, bytesOf("x"), error));
    EXPECT_THAT(error, testing::HasSubstr("No such file or directory"));
    error.clear();
    // Removing counts as done when the file is already gone.
    EXPECT_TRUE(files.Remove(missing, error)) << "nothing there to remove";
}

} // namespace
} // namespace gatewake
