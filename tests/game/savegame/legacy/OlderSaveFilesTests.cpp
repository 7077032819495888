// The games of the older formats as files on disk: the seeds of the save fuzzer, and the saves that the older
// saves' play-through finds on the load screen. tools/write-older-saves writes both again from the test writer.

#include "game/savegame/legacy/writers/OlderSaveGames.h"
#include "game/savegame/legacy/writers/OlderSaveWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace gatewake::oldsaves {
namespace {

void writeFile(const std::filesystem::path& path, const OldSave& save, OldFormat format) {
    const std::vector<std::uint8_t> bytes = OldSaveWriter(format).Write(save);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(file.good()) << path;
}

/// A seed loads into the fuzzer's small world, which has no random events to take the file's next one.
OldSave seedOf(OldSave save) {
    save.nextRandomEventTime.reset();
    return save;
}

std::string digitsOf(OldFormat format) {
    std::string digits = NameOf(format);
    std::erase(digits, '.');
    return digits;
}

TEST(OlderSaveFiles, AreWrittenIntoTheFoldersThatTheEnvironmentNames) {
    const char* seeds = std::getenv("GATEWAKE_OLDER_SAVE_SEEDS");
    const char* saves = std::getenv("GATEWAKE_OLDER_SAVE_FOLDER");
    if (!seeds && !saves)
        GTEST_SKIP() << "tools/write-older-saves names the folders";
    for (const OldFormat format : {OldFormat::V139, OldFormat::V145, OldFormat::V146, OldFormat::V155}) {
        if (seeds) {
            writeFile(std::filesystem::path(seeds) / ("written-" + digitsOf(format) + "-small.dat"),
                      seedOf(SmallGame(format)), format);
            writeFile(std::filesystem::path(seeds) / ("written-" + digitsOf(format) + "-large.dat"),
                      seedOf(LargeGame(format)), format);
        }
        if (saves)
            writeFile(std::filesystem::path(saves) / ("older-" + digitsOf(format) + ".dat"), PlayersGame(format),
                      format);
    }
}

} // namespace
} // namespace gatewake::oldsaves
