#include "support/TestSupport.h"

#include "platform/host/Preferences.h"

#include <fstream>
#include <sstream>

namespace gatewake {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteAll(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

class PreferencesTest : public testing::Test {
protected:
    std::filesystem::path folder = MakeTempFolder();
    std::filesystem::path file = folder / "preferences.txt";

    /// Reads the file afresh, as the next run of the game would.
    void Reopen() {
        Preferences::Open(folder / "elsewhere.txt");
        Preferences::Open(file);
    }
};

TEST_F(PreferencesTest, ValuesOfEachTypeSurviveTheFile) {
    Preferences::Open(file);
    Preferences::SetInt("volume", -2147483647 - 1);
    Preferences::SetFloat("sensitivity", 0.1f);
    Preferences::SetString("pilot name", "Ada\tof \\ \"Wren\"\nline two é");
    Preferences::SetString("", "");
    ASSERT_TRUE(Preferences::Flush());

    Reopen();
    EXPECT_EQ(Preferences::GetInt("volume"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("sensitivity"), 0.1f);
    EXPECT_EQ(Preferences::GetString("pilot name"), "Ada\tof \\ \"Wren\"\nline two é");
    EXPECT_TRUE(Preferences::HasKey(""));
}

TEST_F(PreferencesTest, AKeyAskedForAsAnotherTypeGivesTheFallback) {
    Preferences::SetInt("quality", 2);
    EXPECT_TRUE(Preferences::HasKey("quality"));
    EXPECT_EQ(Preferences::GetFloat("quality", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("quality", "High"), "High");
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);

    Preferences::SetString("quality", "Low");
    EXPECT_EQ(Preferences::GetInt("quality", -1), -1);
    EXPECT_EQ(Preferences::GetString("quality"), "Low");
}

TEST_F(PreferencesTest, DeletionsReachTheFile) {
    Preferences::Open(file);
    Preferences::SetInt("first_run", 1);
    Preferences::SetInt("kept", 1);
    Preferences::SetInt("dropped", 1);
    ASSERT_TRUE(Preferences::Flush());

    Preferences::DeleteKey("dropped");
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_TRUE(Preferences::HasKey("kept"));
    EXPECT_FALSE(Preferences::HasKey("dropped"));

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("kept"));
    EXPECT_FALSE(Preferences::HasKey("first_run"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string_view broken[] = {
        "",
        "volume=3\n",
        "gatewake preferences 1\nint\tvolume\tloud\n",
        "gatewake preferences 1\nint\tvolume\n",
        "gatewake preferences 1\nstring\tname\tends in \\\n",
        "gatewake preferences 1\ncolour\tsky\tblue\n",
    };
    for (const std::string_view text : broken) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        std::filesystem::remove(folder / "preferences.txt.bad");
        WriteAll(file, text);

        Preferences::Open(file);
        EXPECT_FALSE(Preferences::HasKey("volume"));
        EXPECT_EQ(ReadAll(folder / "preferences.txt.bad"), text);

        Preferences::SetInt("volume", 5);
        ASSERT_TRUE(Preferences::Flush());
        Reopen();
        EXPECT_EQ(Preferences::GetInt("volume"), 5);
    }
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileWhole) {
    Preferences::Open(file);
    Preferences::SetInt("volume", 3);
    ASSERT_TRUE(Preferences::Flush());
    const std::string before = ReadAll(file);

    // The next version is written beside the file first; a folder in that place makes the write fail.
    std::filesystem::create_directory(folder / "preferences.txt.new");
    Preferences::SetInt("volume", 4);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(ReadAll(file), before);

    std::filesystem::remove(folder / "preferences.txt.new");
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("volume"), 4);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.txt.new"));
}

TEST_F(PreferencesTest, OpeningAnotherFileFirstWritesPendingChanges) {
    Preferences::Open(file);
    Preferences::SetInt("first_run", 0);
    Preferences::Open(folder / "other.txt");
    Preferences::Open(file);
    EXPECT_TRUE(Preferences::HasKey("first_run"));
}

} // namespace
} // namespace gatewake
