/*
 * Runs the preferences store against real files in a temporary folder and checks what survives on
 * disk, what is set aside and what is reported. Tests set values through the static Preferences
 * calls or put raw text into the file, then open the file and ask for the values again. The
 * fixture collects the log's warnings so that their wording can be checked too. The store is
 * shared by the whole process, so a test that checks the file opens its own path before it sets
 * anything.
 */
#include "support/TestSupport.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/Preferences.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gatewake {
namespace {

// Reads in binary, so that line ends compare byte for byte. A file that does not open gives an
// empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteAll(const std::filesystem::path& file, std::string_view text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a following Open reads it.
    std::ofstream(file, std::ios::binary) << text;
}

class PreferencesTest : public testing::Test {
protected:
    /// What the player is told of a file that cannot be read is kept, and not printed.
    void SetUp() override {
        // SetSink hands back the sink it replaces, and messages of other levels go on to that one
        // if there is one. The lambda holds this, so TearDown has to put the old sink back before
        // the fixture is gone.
        outerSink = Log::SetSink([this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Warning)
                warnings.push_back(message);
            else if (outerSink)
                outerSink(level, message);
        });
    }

    void TearDown() override { Log::SetSink(outerSink); }

    std::filesystem::path folder = MakeTempFolder();
    // Built from folder, so it must be declared after it: members are initialised in the order of
    // their declaration.
    std::filesystem::path file = folder / "preferences.txt";
    std::vector<std::string> warnings;
    Log::Sink outerSink;

    /// Reads the file afresh, as the next run of the game would.
    void Reopen() {
        // The detour through another path makes the store leave the file, so that what the checks
        // see next was read back from disk.
        Preferences::Open(folder / "elsewhere.txt");
        Preferences::Open(file);
    }
};

TEST_F(PreferencesTest, ValuesOfEachTypeSurviveTheFile) {
    Preferences::Open(file);
    // The smallest 32-bit int, written as a difference because 2147483648 does not fit an int.
    Preferences::SetInt("volume", -2147483647 - 1);
    // 0.1 has no exact binary form, so the exact comparison below holds only if the file carries
    // enough digits to give the same float back.
    Preferences::SetFloat("sensitivity", 0.1f);
    // Tabs part the fields of a line and newlines end it, so both must be escaped in the file, and
    // the backslash with them.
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

    // A key holds one value of one type: the string takes the place of the int, which then can no
    // longer be read.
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

    // The store has just been read back from the file, so this clears loaded values and not only
    // ones set by this test.
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("kept"));
    EXPECT_FALSE(Preferences::HasKey("first_run"));
}

TEST_F(PreferencesTest, AFileThatIsNoPreferencesFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const std::string_view text : {"", "volume=3\n", "gatewake preferences 2\nint\tvolume\t3\n"}) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        // Without this the next copy would get a numbered name, as preferences.txt.bad would still
        // be taken.
        std::filesystem::remove(folder / "preferences.txt.bad");
        WriteAll(file, text);

        // From the second round on, the store already has this path open with volume at 5, so Open
        // must read the file anew and drop that value.
        Preferences::Open(file);
        EXPECT_FALSE(Preferences::HasKey("volume"));
        EXPECT_EQ(ReadAll(folder / "preferences.txt.bad"), text);

        Preferences::SetInt("volume", 5);
        ASSERT_TRUE(Preferences::Flush());
        Reopen();
        EXPECT_EQ(Preferences::GetInt("volume"), 5);
    }
}

TEST_F(PreferencesTest, ALineThatCannotBeReadCostsOnlyItsOwnSettingAndTheFileAsItWasIsKept) {
    // The numbers lie just outside their types: 4294967296 is 2 to the 32nd and would wrap to 0,
    // -2147483649 is one below the smallest int, and 1e39 is above the largest float, about
    // 3.4e38.
    const std::string_view unreadable[] = {
        "int\tvolume\tloud",          "int\tvolume",
        "string\tvolume\tends in \\", "colour\tvolume\tblue",
        "int\tvolume\t4294967296",    "int\tvolume\t-2147483649",
        "float\tvolume\tnan",         "float\tvolume\t-inf",
        "float\tvolume\t1e39",
    };
    for (const std::string_view line : unreadable) {
        SCOPED_TRACE(line);
        std::filesystem::remove(folder / "preferences.txt.bad");
        const std::string text =
            "gatewake preferences 1\nint\tbefore\t1\n" + std::string(line) + "\nstring\tafter\tx\n";
        WriteAll(file, text);

        Preferences::Open(file);
        EXPECT_FALSE(Preferences::HasKey("volume"));
        EXPECT_EQ(Preferences::GetInt("before"), 1);
        EXPECT_EQ(Preferences::GetString("after"), "x");
        EXPECT_EQ(ReadAll(folder / "preferences.txt.bad"), text);
        EXPECT_EQ(ReadAll(file), text) << "nothing changed, so nothing is written";
        EXPECT_THAT(warnings,
                    testing::Contains(testing::AllOf(testing::HasSubstr("at line 3"), testing::HasSubstr("kept as"))));
        // Cleared so that each line has to bring its own warning and cannot pass on that of the
        // round before.
        warnings.clear();
    }
}

TEST_F(PreferencesTest, LinesEndingInCarriageReturnsAndAWholeLastLineWithoutAnEndAreRead) {
    struct Case {
        std::string_view text;
        bool keepsTheName;
    };
    // A carriage return left in place would give the name as "Ada\r" and spoil the 3. The empty
    // line in the second text is no error either: a copy is set aside only for the third.
    const Case cases[] = {
        {"gatewake preferences 1\r\nint\tvolume\t3\r\nstring\tname\tAda\r\n", true},
        {"gatewake preferences 1\nint\tvolume\t3\n\nstring\tname\tAda", true},
        // A write cut short in its last line: the lines before it are whole.
        {"gatewake preferences 1\nint\tvolume\t3\nstring\tna", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove(folder / "preferences.txt.bad");
        WriteAll(file, c.text);

        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("volume"), 3);
        EXPECT_EQ(Preferences::GetString("name", "none"), c.keepsTheName ? "Ada" : "none");
        EXPECT_EQ(std::filesystem::exists(folder / "preferences.txt.bad"), !c.keepsTheName);
    }
}

TEST_F(PreferencesTest, EveryCopySetAsideIsKeptAndPastTheirBoundTheFileIsLeftAlone) {
    // Copy 0 has no number and copy 9 ends in .bad.9, so copy(10) would be the eleventh.
    const auto copy = [&](int i) {
        return folder / (i == 0 ? "preferences.txt.bad" : Format("preferences.txt.bad.{0}", i));
    };
    for (int i = 0; i < 10; ++i) {
        WriteAll(file, Format("unreadable {0}\n", i));
        Preferences::Open(file);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ReadAll(copy(i)), Format("unreadable {0}\n", i));

    WriteAll(file, "unreadable 10\n");
    Preferences::Open(file);
    Preferences::SetInt("volume", 5);
    // Flush reports success although the file keeps its unreadable text; the new value lives in
    // memory alone.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetInt("volume"), 5);
    EXPECT_EQ(ReadAll(file), "unreadable 10\n");
    EXPECT_THAT(warnings.back(), testing::HasSubstr("left as it is"));
    EXPECT_FALSE(std::filesystem::exists(copy(10)));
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
    // Nothing was set since the failed write, so the change to 4 must still have been pending for
    // this Flush to write it.
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("volume"), 4);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.txt.new"));
}

TEST_F(PreferencesTest, OpeningAnotherFileFirstWritesPendingChanges) {
    Preferences::Open(file);
    Preferences::SetInt("first_run", 0);
    // There is no Flush before this line, so first_run can reach the file only through Open.
    Preferences::Open(folder / "other.txt");
    Preferences::Open(file);
    EXPECT_TRUE(Preferences::HasKey("first_run"));
}

} // namespace
} // namespace gatewake
